/*
 * Starts other programs through QProcess and, in run(), collects what they print. Both ways of
 * starting first have resolve() turn the name into the path of an executable file, using the
 * runner's own findExecutable(). run() is a coroutine that awaits the start and the end under one
 * shared time limit and kills a program that exceeds it or prints too much; startDetached() lets
 * the program go at once.
 */
#include "host/command_runner.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

#include <qcoro/qcoroprocess.h>
#include <qcoro/qcorosignal.h>

#include "base/logging.h"

namespace zelvo {

namespace {

// An absolute path as given, a bare name through the search path; empty unless it names an
// executable file (QProcess would only report that after its start timeout).
QString resolve(const CommandRunner& runner, const QString& program) {
  if (program.isEmpty()) return {};
  const QString path = QDir::isAbsolutePath(program) ? program : runner.findExecutable(program);
  const QFileInfo info(path);
  // Directories can carry the execute permission too, so isExecutable() alone would let one
  // through.
  return !path.isEmpty() && info.isFile() && info.isExecutable() ? path : QString();
}

// Messages in the C locale, but the character set of the user's locale, so that network names
// keep their characters.
QProcessEnvironment parsingEnvironment() {
  // LC_ALL overrides the other LC_ variables, so it must go before LC_MESSAGES can take effect.
  // With only LC_ALL=de_DE.UTF-8 set, the program gets LC_CTYPE=de_DE.UTF-8 and LC_MESSAGES=C.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  const QString all = env.value(QStringLiteral("LC_ALL"));
  if (!all.isEmpty()) {
    env.remove(QStringLiteral("LC_ALL"));
    if (!env.contains(QStringLiteral("LC_CTYPE"))) env.insert(QStringLiteral("LC_CTYPE"), all);
  }
  env.remove(QStringLiteral("LANGUAGE"));
  env.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("C"));
  return env;
}

}  // namespace

QString CommandRunner::findExecutable(const QString& name) const {
  return QStandardPaths::findExecutable(name);
}

QCoro::Task<CommandResult> ProcessCommandRunner::run(QString program, QStringList arguments,
                                                     std::chrono::milliseconds timeout) {
  CommandResult result;
  const QString path = resolve(*this, program);
  if (path.isEmpty()) {
    qCDebug(lcHost) << "program not found:" << program;
    co_return result;
  }

  // Owned by this frame; every signal awaited below belongs to it.
  auto process = std::make_unique<QProcess>();
  process->setProcessEnvironment(parsingEnvironment());
  // A program that asks for input sees the end of the file at once and does not hang until the
  // time limit.
  process->setStandardInputFile(QProcess::nullDevice());
  bool overflow = false;
  QProcess* raw = process.get();
  QObject::connect(raw, &QProcess::readyReadStandardOutput, raw, [raw, &overflow] {
    // Standard output is not read before the end, so bytesAvailable() is the total so far. Exactly
    // 4 MiB is still accepted; one byte more kills the program.
    if (!overflow && raw->bytesAvailable() > kMaxOutputBytes) {
      overflow = true;
      raw->kill();
    }
  });
  // Diagnostics only: keep a bounded tail.
  QByteArray errorTail;
  QObject::connect(raw, &QProcess::readyReadStandardError, raw, [raw, &errorTail] {
    errorTail += raw->readAllStandardError();
    if (errorTail.size() > kMaxErrorBytes) errorTail = errorTail.right(kMaxErrorBytes);
  });

  const auto started = std::chrono::steady_clock::now();
  if (!co_await qCoro(raw).start(path, arguments, QIODevice::ReadOnly, timeout)) {
    qCDebug(lcHost) << "cannot start" << path << raw->errorString();
    co_return result;
  }
  result.started = true;
  const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - started);
  // Starting counts against the limit: with 5000 ms allowed and 1200 ms spent, 3800 ms are left.
  // The floor of 1 ms keeps the wait positive when the start used up everything.
  const auto left = std::max(std::chrono::milliseconds(1), timeout - spent);
  // A short program may have ended already. It is then not waited for, and so not marked as timed
  // out.
  if (raw->state() != QProcess::NotRunning && !co_await qCoro(raw).waitForFinished(left)) {
    result.timedOut = true;
    raw->kill();
    // kill() does not wait for the exit. This call blocks the thread for up to a second so that
    // the exit state and the last output can be collected.
    raw->waitForFinished(1000);
    qCDebug(lcHost) << "killed after its time limit:" << path;
  }
  // Too much output has no flag of its own: it shows as started, not timed out and not exited
  // normally, which makes succeeded() false.
  result.exitedNormally =
      !result.timedOut && !overflow && raw->exitStatus() == QProcess::NormalExit;
  result.exitCode = raw->exitCode();
  result.standardOutput = raw->readAllStandardOutput();
  // Takes what arrived after the last signal; the tail is then cut to its limit again.
  errorTail += raw->readAllStandardError();
  result.standardError = errorTail.right(kMaxErrorBytes);
  co_return result;
}

bool ProcessCommandRunner::startDetached(const QString& program, const QStringList& arguments) {
  const QString path = resolve(*this, program);
  if (path.isEmpty()) return false;
  // The started program does not depend on this object, which is destroyed on return. Unlike
  // run(), the host's locale is left as it is, so a viewer speaks the user's language.
  QProcess process;
  process.setProgram(path);
  process.setArguments(arguments);
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  return process.startDetached();
}

}  // namespace zelvo
