#include <QFile>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/app_options.h"
#include "app/single_instance.h"
#include "support/await.h"

namespace zelvo {
namespace {

TEST(SingleInstanceTest, ASecondStartHandsItsArgumentsOver) {
  QTemporaryDir profile;
  SingleInstance first(profile.path());
  ASSERT_TRUE(first.listen());
  QSignalSpy received(&first, &SingleInstance::argumentsReceived);

  // Another profile has its own instance: nobody takes the arguments.
  QTemporaryDir other;
  EXPECT_FALSE(SingleInstance(other.path()).forward({"/waitfile:/x"}, 300));

  // The kernel queues the connection and the bytes, so the blocking side may run on the
  // listener's own thread; its wait for the close just times out.
  EXPECT_TRUE(SingleInstance(profile.path()).forward({"/waitfile:/tmp/a b.txt", "x"}, 50));
  ASSERT_TRUE(test::waitUntil([&] { return received.size() == 1; }));
  EXPECT_EQ(received.first().first().toStringList(), (QStringList{"/waitfile:/tmp/a b.txt", "x"}));
}

TEST(SingleInstanceTest, AStaleSocketIsTakenOver) {
  QTemporaryDir profile;
  const QString name = SingleInstance::socketName(profile.path());
  // What a crashed instance leaves: the socket file, nobody listening.
  {
    QLocalServer crashed;
    crashed.setSocketOptions(QLocalServer::UserAccessOption);
    ASSERT_TRUE(crashed.listen(name));
    const QString path = crashed.fullServerName();
    crashed.close();
    QFile leftover(path);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
  }
  SingleInstance instance(profile.path());
  EXPECT_FALSE(instance.forward({"/x"}, 300));
  EXPECT_TRUE(instance.listen());
}

TEST(AppOptionsTest, GlobalOptionsAndHostArguments) {
  const auto parsed = AppOptions::parse(
      {"--profile", "/p", "/installation", "--name=Desk", "--receive-dir", "/r", "/waitfile:/f"});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->profile, "/p");
  EXPECT_EQ(parsed.options->name, "Desk");
  EXPECT_EQ(parsed.options->receiveDir, "/r");
  EXPECT_EQ(parsed.options->hostArguments, (QStringList{"/installation", "/waitfile:/f"}));
  for (const QStringList& bad : {QStringList{"--profile"}, QStringList{"--name="},
                                 QStringList{"--frobnicate"}}) {
    EXPECT_FALSE(AppOptions::parse(bad).options) << bad.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace zelvo
