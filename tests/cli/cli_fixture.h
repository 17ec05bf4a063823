// The two-namespace fixture of the zelvo-cli tests: a `serve` in the peer's namespace, runs of
// zelvo-cli here.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>

#include "common/json.h"
#include "support/await.h"
#include "support/netns.h"

namespace zelvo::test {

using namespace std::chrono_literals;

// The test aid that paces or damages what a zelvo-cli sends with sendfile(2); empty when it
// was not built.
inline QString sendfilePreload() {
  const QDir here(QCoreApplication::applicationDirPath());
  for (const QString& candidate : {here.filePath(QStringLiteral("libsendfile_preload.so")),
                                   here.filePath(QStringLiteral("../libsendfile_preload.so"))}) {
    if (QFileInfo::exists(candidate)) return candidate;
  }
  return {};
}

// This environment with the aid preloaded. A sanitizer build's runtime would refuse to start
// behind a preloaded library unless told the order is meant.
inline QProcessEnvironment withSendfilePreload(const QString& preload) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LD_PRELOAD"), preload);
  const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
  environment.insert(
      QStringLiteral("ASAN_OPTIONS"),
      asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0"));
  return environment;
}

// Makes `process` send file bodies at most `mebibytesPerSecond` fast, so a test can stop it
// half-way on any machine; false when the aid is missing.
inline bool paceSendfile(QProcess& process, int mebibytesPerSecond) {
  const QString preload = sendfilePreload();
  if (preload.isEmpty()) return false;
  QProcessEnvironment environment = withSendfilePreload(preload);
  environment.insert(QStringLiteral("ZELVO_PACE_MIB_PER_S"), QString::number(mebibytesPerSecond));
  process.setProcessEnvironment(environment);
  return true;
}

inline QString cliPath() {
  const QString fromEnvironment = qEnvironmentVariable("ZELVO_CLI");
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  return QDir(QCoreApplication::applicationDirPath())
      .absoluteFilePath(QStringLiteral("../zelvo-cli"));
}

inline QByteArray sha(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(&f);
  return hash.result().toHex();
}

// The events a --json run printed so far.
inline std::vector<Json> events(const QByteArray& output) {
  std::vector<Json> out;
  for (const QByteArray& line : output.split('\n')) {
    if (auto parsed = json::parse(line.toStdString())) out.push_back(*parsed);
  }
  return out;
}

inline bool hasEvent(const QByteArray& output, const std::string& name) {
  for (const Json& e : events(output))
    if (e.value("event", "") == name) return true;
  return false;
}

// A zelvo-cli run on the profile `profile` with --json: its exit code and what it printed.
inline std::pair<int, QByteArray> runJson(const QString& profile, const QStringList& arguments) {
  QProcess p;
  p.start(cliPath(),
          QStringList{QStringLiteral("--profile"), profile, QStringLiteral("--json")} + arguments);
  p.waitForFinished(20000);
  return std::make_pair(p.exitCode(), p.readAllStandardOutput());
}

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZELVO_REQUIRE_PRIVATE_NETWORK();
    if (!QFileInfo(cliPath()).isExecutable())
      GTEST_SKIP() << "zelvo-cli not built at " << cliPath().toStdString();
    peer_ = std::make_unique<test::PeerNamespace>();
    ASSERT_TRUE(peer_->ok()) << peer_->problem();
  }
  void TearDown() override {
    if (serve_.state() != QProcess::NotRunning) {
      serve_.kill();
      serve_.waitForFinished();
    }
  }

  QString path(const QString& name) const { return dir_.filePath(name); }

  // `serve` in the peer's namespace, its own profile; returns once it listens.
  void startServe(QStringList arguments) {
    serve_.setProgram(cliPath());
    serve_.setArguments(QStringList{QStringLiteral("--profile"), path(QStringLiteral("rx-profile")),
                                    QStringLiteral("--receive-dir"), path(QStringLiteral("rx")),
                                    QStringLiteral("--json"), QStringLiteral("serve")} +
                        arguments);
    serve_.setStandardInputFile(QProcess::nullDevice());
    // The child inherits the namespace of the thread that starts it.
    peer_->inPeer([&] {
      serve_.start();
      serve_.waitForStarted();
    });
    ASSERT_TRUE(waitUntil(
        [&] {
          serveOut_ += serve_.readAllStandardOutput();
          return hasEvent(serveOut_, "serving") || serve_.state() == QProcess::NotRunning;
        },
        20s));
    ASSERT_TRUE(hasEvent(serveOut_, "serving")) << serve_.readAllStandardError().toStdString();
  }

  // A zelvo-cli run here; its exit code, stdout and stderr. With a pace, what it sends goes no
  // faster (see paceSendfile).
  struct Run {
    int code = -1;
    QByteArray out;
    QByteArray err;
  };
  Run run(QStringList arguments, std::chrono::milliseconds limit = 60s,
          int paceMebibytesPerSecond = 0) {
    QProcess p;
    if (paceMebibytesPerSecond > 0) {
      EXPECT_TRUE(paceSendfile(p, paceMebibytesPerSecond));
    }
    p.setProgram(cliPath());
    p.setArguments(QStringList{QStringLiteral("--profile"), path(QStringLiteral("tx-profile")),
                               QStringLiteral("--name"), QStringLiteral("Sender")} +
                   arguments);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    // Keep the event loop turning: nothing here needs it, but a blocked loop hides nothing.
    waitUntil([&] { return p.state() == QProcess::NotRunning; }, limit);
    if (p.state() != QProcess::NotRunning) {
      p.kill();
      p.waitForFinished();
      return {-1, p.readAllStandardOutput(), p.readAllStandardError()};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
  }

  int stopServe() {
    ::kill(static_cast<pid_t>(serve_.processId()), SIGTERM);
    if (!waitUntil([&] { return serve_.state() == QProcess::NotRunning; }, 20s)) return -1;
    serveOut_ += serve_.readAllStandardOutput();
    if (serve_.exitStatus() != QProcess::NormalExit || serve_.exitCode() != 0)
      std::fprintf(stderr, "serve ended badly:\n%s\n", serve_.readAllStandardError().constData());
    return serve_.exitStatus() == QProcess::NormalExit ? serve_.exitCode() : -1;
  }

  void write(const QString& name, const QByteArray& bytes) {
    const QString file = path(name);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // A file of `mebibytes` MiB of `fill`.
  void writeBig(const QString& name, int mebibytes, char fill) {
    QFile big(path(name));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    const QByteArray block(1 << 20, fill);
    for (int i = 0; i < mebibytes; ++i) big.write(block);
  }

  // "name:state" of every history row of a profile, as `history --json` prints them.
  QStringList historyOf(const QString& profile) {
    QProcess history;
    history.start(cliPath(),
                  {QStringLiteral("--profile"), path(profile), QStringLiteral("--json"),
                   QStringLiteral("history"), QStringLiteral("--limit"), QStringLiteral("100000")});
    EXPECT_TRUE(history.waitForFinished(120000));
    QStringList rows;
    for (const Json& e : events(history.readAllStandardOutput()))
      rows << QString::fromStdString(e.value("name", "") + ":" + e.value("state", ""));
    return rows;
  }

  QString peerAddress() const { return peer_->peerAddress().toString(); }

  QTemporaryDir dir_;
  std::unique_ptr<test::PeerNamespace> peer_;
  QProcess serve_;
  QByteArray serveOut_;
};

}  // namespace zelvo::test
