// The windowed client as a process: one instance per profile.
#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "support/await.h"
#include "support/fake_phone.h"
#include "support/netns.h"
#include "transfer/socket/socket_connection.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

// The path is built from the test executable's own directory, one level up, so it holds whatever
// the working directory is. From /b/tests it gives /b/tests/../zelvo. applicationDirPath() needs
// the QCoreApplication object to exist already.
QString zelvoPath() {
  return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../zelvo"));
}

QString cliPath() {
  return QDir(QCoreApplication::applicationDirPath())
      .absoluteFilePath(QStringLiteral("../zelvo-cli"));
}

// Starts from the inherited environment so that settings such as library paths still reach the
// child, then overrides single entries. The offscreen platform lets a GUI program run without a
// display.
QProcessEnvironment offscreen() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  // The tests follow the child's progress by reading its output, so info messages of this category
  // are switched on.
  env.insert("QT_LOGGING_RULES", "zelvo.pages.info=true");
  // The machine's own buses are never asked (NetworkManager, the desktop's services).
  env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/zelvo-test-system-bus");
  env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelvo-test-session-bus");
  return env;
}

TEST(ZelvoWindowTest, ASecondStartForwardsAFileAndLeavesNoWindow) {
  if (!QFileInfo::exists(zelvoPath())) GTEST_SKIP() << "zelvo not built";
  QTemporaryDir profile;
  const QString file = profile.filePath("to send.txt");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("hello");
  }
  // The first process must hold the profile before the second one starts; otherwise the second
  // could become the running instance itself and open a window instead of handing its file over.
  QProcess first;
  first.setProcessEnvironment(offscreen());
  // readAll() reads only the current channel, standard output by default. Merging also brings in
  // what is written to standard error.
  first.setProcessChannelMode(QProcess::MergedChannels);
  first.start(zelvoPath(), {"--profile", profile.path()});
  QByteArray firstOutput;
  // Each readAll() drains the pipe and may end in the middle of a phrase, so the output is
  // collected and the whole of it searched.
  ASSERT_TRUE(test::waitUntil(
      [&] {
        firstOutput += first.readAll();
        return firstOutput.contains("waiting for a second start");
      },
      std::chrono::seconds(20)))
      << firstOutput.toStdString();

  QProcess second;
  second.setProcessEnvironment(offscreen());
  second.setProcessChannelMode(QProcess::MergedChannels);
  second.start(zelvoPath(), {"--profile", profile.path(), "/waitfile:" + file});
  ASSERT_TRUE(second.waitForFinished(10000));
  // An exit code means something only after a normal exit, so the status is checked alongside it.
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  // It never got as far as a window.
  EXPECT_FALSE(second.readAll().contains("waiting for a second start"));

  // The count is 1 because --profile and its value are not handed over, and the path with its
  // space travels as one list element, with no shell to split it.
  ASSERT_TRUE(test::waitUntil(
      [&] {
        firstOutput += first.readAll();
        return firstOutput.contains("second start with 1 arguments");
      },
      std::chrono::seconds(10)))
      << firstOutput.toStdString();
  EXPECT_EQ(first.state(), QProcess::Running);
  first.terminate();
  first.waitForFinished(5000);
}

// A desktop session's logout sends SIGTERM, Ctrl-C in a terminal SIGINT: a connected phone is
// told goodbye ("user_ack" and the offline presence) before the program ends.
TEST(ZelvoWindowTest, ASignalEndsTheProgramWithAGoodbyeToTheConnectedPhone) {
  ZELVO_REQUIRE_PRIVATE_NETWORK();
  if (!QFileInfo::exists(zelvoPath()) || !QFileInfo::exists(cliPath()))
    GTEST_SKIP() << "zelvo or zelvo-cli not built";
  test::PeerNamespace peer;
  if (!peer.ok()) GTEST_SKIP() << peer.problem();

  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    QTemporaryDir profile;
    const QString phoneId = QStringLiteral("PHONE-T");
    QProcess trust;
    trust.start(cliPath(), {"--profile", profile.path(), "trust", "add", phoneId, "Tess"});
    ASSERT_TRUE(trust.waitForFinished(20000));
    ASSERT_EQ(trust.exitCode(), 0) << trust.readAllStandardError().toStdString();

    QProcess zelvo;
    zelvo.setProcessEnvironment(offscreen());
    zelvo.setProcessChannelMode(QProcess::MergedChannels);
    zelvo.start(zelvoPath(), {"--profile", profile.path()});
    ASSERT_TRUE(zelvo.waitForStarted());

    // The listener comes up once the home page's set-up is done.
    std::unique_ptr<test::FakePhone> phone;
    ASSERT_TRUE(test::waitUntil(
        [&] {
          phone = test::FakePhone::connectTo(peer.localAddress(), kControlPort, &peer);
          return phone->waitConnected(std::chrono::milliseconds(300));
        },
        std::chrono::seconds(30)))
        << zelvo.readAll().toStdString();
    UserPresenceFields fields = test::FakePhone::phoneFields(peer.peerAddress().toString());
    fields.userName = QStringLiteral("Tess");
    phone->sendPresence(phoneId, QString(), fields);
    bool welcomed = false;
    for (std::optional<Json> m; !welcomed && (m = phone->nextMessage(std::chrono::seconds(10)));)
      welcomed = m->value("msg_type", std::string()) == "user_presence";
    ASSERT_TRUE(welcomed) << zelvo.readAll().toStdString();

    ::kill(static_cast<pid_t>(zelvo.processId()), signal);
    bool acked = false;
    bool offline = false;
    for (std::optional<Json> m;
         !(acked && offline) && (m = phone->nextMessage(std::chrono::seconds(5)));) {
      const std::string type = m->value("msg_type", std::string());
      if (type == "user_ack") acked = true;
      if (type == "user_presence" && m->value("presence", Json(true)) == Json(false))
        offline = true;
    }
    EXPECT_TRUE(acked) << "no user_ack";
    EXPECT_TRUE(offline) << "no offline presence";
    const bool ended = zelvo.waitForFinished(10000);
    if (!ended) zelvo.kill();
    ASSERT_TRUE(ended) << "still running after the signal\n" << zelvo.readAll().toStdString();
    EXPECT_EQ(zelvo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zelvo.exitCode(), 0);
  }
}

}  // namespace
}  // namespace zelvo
