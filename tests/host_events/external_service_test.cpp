#include "host_events/external_service.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "common/channel_names.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using test::runAwait;
using test::waitUntil;

class ExternalServiceTest : public test::FakeHostTest {
 protected:
  ExternalServiceTest() {
    ExternalService::resetForTesting();
    ExternalService::shared().registerHost();
  }
  ~ExternalServiceTest() override { ExternalService::resetForTesting(); }

  QString makeFile(const QString& name) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }
  void secondStart(QStringList arguments) {
    QVariantList texts;
    for (const QString& argument : arguments) texts.append(argument);
    const auto result = runAwait(messenger.callProgram(
        channel_names::kBusiness, QStringLiteral("alreadyRunning"), QVariantList{QVariant(texts)}));
    ASSERT_TRUE(result.ok());
  }

  QTemporaryDir dir;
  ExternalService& service() { return ExternalService::shared(); }
};

TEST_F(ExternalServiceTest, ABurstOfRequestsGivesOneNotificationToTheLastOwner) {
  int earlier = 0;
  QList<QStringList> taken;
  QElapsedTimer clock;
  qint64 notifiedAt = -1;
  QObject home;
  QObject transfer;
  service().own(&home, [&] { ++earlier; });
  service().own(&transfer, [&] {
    notifiedAt = clock.elapsed();
    taken << service().take();
  });
  const QStringList files{makeFile("a.txt"), makeFile("b.txt"), makeFile("c.txt")};

  clock.start();
  for (const QString& file : files) secondStart({"/waitfile:" + file});
  ASSERT_TRUE(waitUntil([&] { return !taken.isEmpty(); }));
  test::spin(std::chrono::milliseconds(700));

  ASSERT_EQ(taken.size(), 1);
  EXPECT_EQ(taken.front(), files);
  EXPECT_EQ(earlier, 0);
  EXPECT_GE(notifiedAt, 450);
  EXPECT_TRUE(service().take().isEmpty());
}

TEST_F(ExternalServiceTest, OnlyAnExistingFileAfterTheExactPrefixIsQueued) {
  const QString file = makeFile("x.bin");
  const QStringList ignored[] = {
      {},
      {"/waitfile" + file},                      // no colon
      {"-v", "/waitfile:" + file},               // not the first argument
      {"/waitfile:" + dir.filePath("missing")},  // no such file
      {"/waitfile:" + dir.path()},               // a folder
  };
  for (const QStringList& arguments : ignored) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    secondStart(arguments);
    EXPECT_TRUE(service().pending().isEmpty());
  }
  secondStart({"/waitfile:" + file, "--ignored"});
  EXPECT_EQ(service().pending(), QStringList{file});
}

TEST_F(ExternalServiceTest, PathsWaitWithoutListenerUntilTaken) {
  const QString file = makeFile("late.txt");
  secondStart({"/waitfile:" + file});
  test::spin(std::chrono::milliseconds(650));
  // Nobody listened; a page opened later takes them.
  EXPECT_EQ(service().take(), QStringList{file});
  EXPECT_TRUE(service().take().isEmpty());
}

// "Open with Zelvo" on a program that was not running: the file is handed in before any page
// listens. The first page to own the files hears of them; the queue's changes are signalled.
TEST_F(ExternalServiceTest, FilesHandedInBeforeAnyOwnerReachTheFirstOwner) {
  int changes = 0;
  QObject::connect(&service(), &ExternalService::pendingChanged, [&] { ++changes; });
  const QString file = makeFile("early.txt");
  secondStart({"/waitfile:" + file});
  test::spin(std::chrono::milliseconds(650));
  EXPECT_EQ(changes, 1);

  int told = 0;
  QObject home;
  service().own(&home, [&] { ++told; });
  EXPECT_EQ(told, 0);  // from the event loop, not inside own()
  ASSERT_TRUE(waitUntil([&] { return told == 1; }));
  service().own(&home, [&] { ++told; });  // owning again tells nobody again
  test::spin(std::chrono::milliseconds(50));
  EXPECT_EQ(told, 1);

  EXPECT_EQ(service().take(), QStringList{file});
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(service().take().isEmpty());
  EXPECT_EQ(changes, 2);  // nothing was taken
  // With nothing waiting, a new owner hears nothing.
  QObject page;
  service().own(&page, [&] { ++told; });
  test::spin(std::chrono::milliseconds(50));
  EXPECT_EQ(told, 1);
}

TEST_F(ExternalServiceTest, AnOwnerThatLetGoOrIsGoneIsNotCalled) {
  int calls = 0;
  QObject released;
  service().own(&released, [&] { ++calls; });
  EXPECT_TRUE(service().release(&released));
  EXPECT_FALSE(service().release(&released));
  {
    QObject gone;
    service().own(&gone, [&] { ++calls; });
  }
  secondStart({"/waitfile:" + makeFile("f")});
  test::spin(std::chrono::milliseconds(650));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(service().pending().size(), 1);
}

}  // namespace
}  // namespace zelvo
