#include "app/app_root.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "connecting/transfer_connect_service.h"
#include "database/database_controller.h"
#include "host/host.h"
#include "support/await.h"
#include "support/netns.h"
#include "transfer/webserver/web_file_server.h"

// The root's listener stays in here.
ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using test::runAwait;

// Made in order, taken down in reverse: the history is open between start() and stop(), and
// nothing of it is left for the next front end.
TEST(AppRootTest, StartOpensTheHistoryInTheProfileAndStopClosesItOnce) {
  QTemporaryDir dir;
  {
    AppRoot root(HostPaths::forProfile(dir.filePath(QStringLiteral("profile"))));
    EXPECT_EQ(runAwait(root.start(/*asClient=*/false)), std::nullopt);
    ASSERT_NE(DatabaseController::shared(), nullptr);
    EXPECT_TRUE(root.dataFolder().startsWith(dir.path())) << root.dataFolder().toStdString();
    EXPECT_TRUE(QFileInfo::exists(root.dataFolder() + QStringLiteral("/zelvo.db")));
    runAwait(root.stop());
    EXPECT_EQ(DatabaseController::shared(), nullptr);
    runAwait(root.stop());  // a second stop changes nothing
  }
  // A later root on the same profile opens the same history again.
  AppRoot again(HostPaths::forProfile(dir.filePath(QStringLiteral("profile"))));
  EXPECT_EQ(runAwait(again.start(false)), std::nullopt);
  EXPECT_NE(DatabaseController::shared(), nullptr);
  runAwait(again.stop());
}

TEST(AppRootTest, AHistoryThatCannotBeOpenedIsSaidInWords) {
  QTemporaryDir dir;
  const QString profile = dir.filePath(QStringLiteral("profile"));
  AppRoot root(HostPaths::forProfile(profile));
  // A file where the data folder must go.
  QDir().mkpath(profile + QStringLiteral("/AppData/Zelvo Technologies"));
  QFile blocker(profile + QStringLiteral("/AppData/Zelvo Technologies/Zelvo"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const std::optional<QString> problem = runAwait(root.start(false));
  ASSERT_TRUE(problem.has_value());
  EXPECT_TRUE(problem->startsWith(QStringLiteral("cannot open the history")))
      << problem->toStdString();
  EXPECT_EQ(DatabaseController::shared(), nullptr);
  runAwait(root.stop());
}

// The listener and the file server run between their start and the root's stop().
TEST(AppRootTest, StopEndsTheListenerAndFileServerItStarted) {
  QTemporaryDir dir;
  AppRoot root(HostPaths::forProfile(dir.filePath(QStringLiteral("profile"))));
  ASSERT_EQ(runAwait(root.start(false)), std::nullopt);
  root.startListening();
  EXPECT_NE(TransferConnectService::shared().server, nullptr);
  EXPECT_GT(root.startFileServer(), 0);
  runAwait(root.stop());
  EXPECT_EQ(TransferConnectService::shared().server, nullptr);
  EXPECT_EQ(WebFileServer::shared().port(), 0);
}

}  // namespace
}  // namespace zelvo
