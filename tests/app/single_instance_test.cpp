#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/app_options.h"
#include "app/single_instance.h"
#include "host_events/external_service.h"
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
  for (const QStringList& bad :
       {QStringList{"--profile"}, QStringList{"--name="}, QStringList{"--frobnicate"}}) {
    EXPECT_FALSE(AppOptions::parse(bad).options) << bad.join(' ').toStdString();
  }
}

// What the file managers run: every path after --send, whatever it looks like, becomes an absolute
// "/waitfile:" argument, since the instance that takes it may run in another folder.
TEST(AppOptionsTest, SendTurnsTheRestOfTheLineIntoAbsoluteWaitFiles) {
  const QString here = QDir::currentPath();
  const struct {
    QStringList arguments;
    QStringList hostArguments;
  } cases[] = {
      {{"--send", "/a b/c.txt", "rel/d", "--name", "-x", "/installation"},
       {"/waitfile:/a b/c.txt", "/waitfile:" + here + "/rel/d", "/waitfile:" + here + "/--name",
        "/waitfile:" + here + "/-x", "/waitfile:/installation"}},
      // Nemo hands in URIs; only local ones name a file here.
      {{"--send", "file:///tmp/it%27s%20%22q%22.txt", "sftp://host/x", "file:///tmp/d/"},
       {"/waitfile:/tmp/it's \"q\".txt", "/waitfile:/tmp/d"}},
      {{"--profile", "/p", "--send"}, {}},
      {{"/waitfile:x/../y", "/waitfile:", "/installation"},
       {"/waitfile:" + here + "/y", "/waitfile:", "/installation"}},
  };
  for (const auto& c : cases) {
    const auto parsed = AppOptions::parse(c.arguments);
    ASSERT_TRUE(parsed.options) << parsed.error.toStdString();
    EXPECT_EQ(parsed.options->hostArguments, c.hostArguments)
        << c.arguments.join(' ').toStdString();
  }
}

// "alreadyRunning" takes one file from the first argument: a start that names several files and
// folders hands them over one request each, and every file below a folder reaches the queue.
TEST(AppOptionsTest, EveryFileNamedOrBelowANamedFolderIsQueued) {
  QTemporaryDir dir;
  const auto make = [&dir](const QString& name) {
    QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path());
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  };
  for (const char* name :
       {"one.txt", "folder/b.txt", "folder/a.txt", "folder/deep/.hidden", "other/c.txt"}) {
    make(QString::fromLatin1(name));
  }
  QDir(dir.path()).mkpath("empty");
  // A link back up must not run forever.
  ASSERT_TRUE(QFile::link(dir.filePath("folder"), dir.filePath("folder/deep/loop")));

  const QStringList arguments = {"/installation", "/waitfile:" + dir.filePath("one.txt"),
                                 "/waitfile:" + dir.filePath("folder"),
                                 "/waitfile:" + dir.filePath("empty"),
                                 "/waitfile:" + dir.filePath("missing.txt")};
  const QList<QStringList> requests = AppOptions::waitFileRequests(arguments);
  QStringList firsts;
  for (const QStringList& request : requests) {
    ASSERT_EQ(request.size(), 1);
    firsts << request.first();
  }
  EXPECT_EQ(firsts, (QStringList{"/waitfile:" + dir.filePath("one.txt"),
                                 "/waitfile:" + dir.filePath("folder/a.txt"),
                                 "/waitfile:" + dir.filePath("folder/b.txt"),
                                 "/waitfile:" + dir.filePath("folder/deep/.hidden"),
                                 "/waitfile:" + dir.filePath("missing.txt")}));

  ExternalService::resetForTesting();
  for (const QStringList& request : requests) ExternalService::shared().alreadyRunning(request);
  EXPECT_EQ(ExternalService::shared().pending(),
            (QStringList{dir.filePath("one.txt"), dir.filePath("folder/a.txt"),
                         dir.filePath("folder/b.txt"), dir.filePath("folder/deep/.hidden")}));
  ExternalService::resetForTesting();

  // Without a file to send the arguments go on as they came, as one request.
  EXPECT_EQ(AppOptions::waitFileRequests({"/installation", "x"}),
            (QList<QStringList>{{"/installation", "x"}}));
  EXPECT_EQ(AppOptions::waitFileRequests({}), QList<QStringList>{QStringList{}});
}

}  // namespace
}  // namespace zelvo
