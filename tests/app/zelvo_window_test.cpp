// The windowed client as a process: one instance per profile.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/await.h"
#include "support/netns.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

QString zelvoPath() {
  return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../zelvo"));
}

QProcessEnvironment offscreen() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("QT_LOGGING_RULES", "zelvo.pages.info=true");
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
  QProcess first;
  first.setProcessEnvironment(offscreen());
  first.setProcessChannelMode(QProcess::MergedChannels);
  first.start(zelvoPath(), {"--profile", profile.path()});
  QByteArray firstOutput;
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
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  // It never got as far as a window.
  EXPECT_FALSE(second.readAll().contains("waiting for a second start"));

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

}  // namespace
}  // namespace zelvo
