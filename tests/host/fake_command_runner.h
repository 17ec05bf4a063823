#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

#include "host/command_runner.h"

namespace zelvo::test {

// Records every program the host would start and answers from a script; runs nothing.
class FakeCommandRunner : public CommandRunner {
 public:
  struct Call {
    QString program;
    QStringList arguments;
    bool detached = false;
  };

  QList<Call> calls;
  // name → full path of the programs that "are installed".
  QHash<QString, QString> installed;
  // The answer of run(); success with no output when empty.
  std::function<CommandResult(const Call&)> respond;
  bool detachedStarts = true;

  void install(const QString& name) { installed.insert(name, QStringLiteral("/usr/bin/") + name); }

  static CommandResult success(const QByteArray& output = {}) {
    CommandResult r;
    r.started = true;
    r.exitedNormally = true;
    r.exitCode = 0;
    r.standardOutput = output;
    return r;
  }
  static CommandResult failure(int code = 1) {
    CommandResult r = success();
    r.exitCode = code;
    return r;
  }

  QCoro::Task<CommandResult> run(QString program, QStringList arguments,
                                 std::chrono::milliseconds) override {
    const Call call{program, arguments, false};
    calls.append(call);
    co_return respond ? respond(call) : success();
  }
  bool startDetached(const QString& program, const QStringList& arguments) override {
    calls.append({program, arguments, true});
    return detachedStarts;
  }
  QString findExecutable(const QString& name) const override { return installed.value(name); }
};

}  // namespace zelvo::test
