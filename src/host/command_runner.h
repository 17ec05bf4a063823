#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>

#include <qcoro/qcorotask.h>

namespace zelvo {

// The outcome of one program run.
struct CommandResult {
  // The program was found and started.
  bool started = false;
  // It ran past its time limit and was killed.
  bool timedOut = false;
  // It ended on its own (not by a signal) with this code.
  bool exitedNormally = false;
  int exitCode = -1;
  QByteArray standardOutput;
  QByteArray standardError;

  bool succeeded() const { return started && !timedOut && exitedNormally && exitCode == 0; }
};

// Starts other programs for the host: always a program and a list of arguments, never a shell
// command line. An interface so tests can check the argument lists without running anything.
class CommandRunner {
 public:
  virtual ~CommandRunner() = default;

  // Runs to the end and collects the output. A program that cannot be found or started gives a
  // result with started == false; one that outlives `timeout` is killed.
  virtual QCoro::Task<CommandResult> run(QString program, QStringList arguments,
                                         std::chrono::milliseconds timeout) = 0;
  // Starts a program that outlives the call (a file manager, a document viewer); true when it
  // started.
  virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
  // The full path of a program on the search path, or the empty text.
  virtual QString findExecutable(const QString& name) const;
};

// The real runner on QProcess. Output is read with the messages of the C locale, so that
// parsers see the same words everywhere; output beyond a few MiB kills the program.
class ProcessCommandRunner : public CommandRunner {
 public:
  static constexpr qsizetype kMaxOutputBytes = 4 * 1024 * 1024;
  static constexpr qsizetype kMaxErrorBytes = 64 * 1024;

  QCoro::Task<CommandResult> run(QString program, QStringList arguments,
                                 std::chrono::milliseconds timeout) override;
  bool startDetached(const QString& program, const QStringList& arguments) override;
};

}  // namespace zelvo
