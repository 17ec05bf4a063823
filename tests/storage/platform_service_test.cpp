#include "storage/platform_service.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "file_system/storage_folder_error.h"
#include "storage/network_utility.h"
#include "storage/user_directory.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using test::runAwait;
using test::runCatching;

class PlatformServiceTest : public test::FakeHostTest {
 protected:
  PlatformService& service = platformService();
};

TEST_F(PlatformServiceTest, OperationsMapToTheirHostMethods) {
  host.fake.adapters.answer(QVariantMap{{"a", QVariantMap{}}});
  host.fake.startHotspot.answer(std::optional<QVariantMap>(QVariantMap{}));
  host.fake.stopHotspot.answer();
  host.fake.joinWifi.answer(true);
  host.fake.connectedSsids.answer(QStringList{"home"});
  host.fake.storedValue.answer(QVariant(3));
  host.fake.setStoredValue.answer(true);
  host.fake.openFiles.answer(std::optional<QStringList>(QStringList{"/x"}));
  host.fake.folder.answer(std::optional<QString>(QStringLiteral("/shared")));
  host.fake.confirm.answer(ConfirmAnswer{ConfirmChoice::Second, false});

  EXPECT_EQ(runAwait(service.getAdapters()).size(), 1);
  EXPECT_EQ(runAwait(service.startWifi("n", "p")), QVariantMap{});
  runAwait(service.stopWifi());
  EXPECT_TRUE(runAwait(service.joinWifi("a", "s", "p")));
  EXPECT_EQ(runAwait(service.getConnectedSsids()), QStringList{"home"});
  EXPECT_EQ(runAwait(service.getStorageValue("launch.count")), QVariant(3));
  EXPECT_TRUE(runAwait(service.setStorageValue("launch.count", 4)));
  service.setWindowSize(400, 640);
  EXPECT_EQ(runAwait(service.openFileDialog({"All Files", "*.*"}, false, "/start")),
            QStringList{"/x"});
  EXPECT_EQ(runAwait(service.getPicturePath()), QStringLiteral("/shared"));
  EXPECT_EQ(runAwait(service.getDocumentPath()), QStringLiteral("/shared"));
  EXPECT_EQ(runAwait(service.showConfirmAlert("t", "m", "ok", "no")), ConfirmChoice::Second);

  EXPECT_EQ(host.callNames(),
            (QStringList{"adapters", "startHotspot", "stopHotspot", "joinWifi", "connectedSsids",
                         "storedValue", "setStoredValue", "setContentSize", "openFiles", "folder",
                         "folder", "confirm"}));
  EXPECT_EQ(host.fake.startHotspot.arguments(), (std::tuple<QString, QString>{"n", "p"}));
  EXPECT_EQ(host.fake.joinWifi.arguments(), (std::tuple<QString, QString, QString>{"a", "s", "p"}));
  EXPECT_EQ(host.fake.storedValue.argument(), QStringLiteral("launch.count"));
  EXPECT_EQ(host.fake.setStoredValue.arguments(),
            (std::tuple<QString, QVariant>{"launch.count", 4}));
  EXPECT_EQ(host.fake.setContentSize.argument(), QSize(400, 640));
  // The dialog always allows several files, whatever the flag said.
  const auto& [filters, firstFolder, multiple] = host.fake.openFiles.arguments();
  ASSERT_EQ(filters.size(), 1);
  EXPECT_EQ(filters[0].description, QStringLiteral("All Files"));
  EXPECT_EQ(filters[0].pattern, QStringLiteral("*.*"));
  EXPECT_EQ(firstFolder, QStringLiteral("/start"));
  EXPECT_TRUE(multiple);
  EXPECT_EQ(host.fake.folder.argument(0), Folder::SharedPictures);
  EXPECT_EQ(host.fake.folder.argument(1), Folder::SharedDocuments);
  const ConfirmRequest asked = host.fake.confirm.argument();
  EXPECT_EQ(asked.title, "t");
  EXPECT_EQ(asked.message, "m");
  EXPECT_EQ(asked.firstButton, "ok");
  EXPECT_EQ(asked.secondButton, "no");
  EXPECT_EQ(asked.tickBoxText, "");
  EXPECT_EQ(asked.name, "");
}

TEST_F(PlatformServiceTest, OpenChecksThePathBeforeAskingTheHost) {
  QTemporaryDir dir;
  const QString file = dir.filePath("a.txt");
  QFile(file).open(QIODevice::WriteOnly);
  host.fake.open.answer(true);
  host.fake.showInFolder.answer(true);

  struct Case {
    QString path;
    bool open;          // answer of open()
    bool openSelected;  // answer of openDirAndSelectedFile()
  };
  const Case cases[] = {
      {file, true, true},
      {dir.path(), true, false},  // a folder opens, but cannot be selected as a file
      {dir.filePath("missing.txt"), false, false},
      {QString(), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    host.clearCalls();
    EXPECT_EQ(runAwait(service.open(c.path)), c.open);
    EXPECT_EQ(runAwait(service.openDirAndSelectedFile(c.path)), c.openSelected);
    EXPECT_EQ(host.callNames().size(), int(c.open) + int(c.openSelected));
  }

  host.clearCalls();
  runAwait(service.open(file));
  runAwait(service.openDirAndSelectedFile(file));
  EXPECT_EQ(host.callNames(), (QStringList{"open", "showInFolder"}));
  EXPECT_EQ(host.fake.open.calls().last().arguments, std::tuple<QString>{file});
  EXPECT_EQ(host.fake.showInFolder.calls().last().arguments, std::tuple<QString>{file});

  host.fake.open.answer(false);
  EXPECT_FALSE(runAwait(service.open(file)));
}

TEST_F(PlatformServiceTest, DataFolderIsMadeBelowLocalAppData) {
  QTemporaryDir dir;
  host.fake.folder.answer(std::optional<QString>(dir.path()));
  const QString data = runAwait(UserDirectory::data());
  EXPECT_EQ(data, dir.path() + "/Zelvo Technologies/Zelvo");
  EXPECT_TRUE(QFileInfo(data).isDir());
  EXPECT_EQ(host.fake.folder.argument(0), Folder::LocalAppData);

  host.fake.folder.answer(QStringLiteral("/home/a/Documents"));
  EXPECT_EQ(runAwait(UserDirectory::fileTemp()), QStringLiteral("/home/a/Documents/Zelvo"));
}

TEST_F(PlatformServiceTest, NoDataFolderIsAClearError) {
  host.fake.folder.answer(std::optional<QString>());
  const auto missing = runCatching(UserDirectory::data()).errorAs<StorageFolderError>();
  ASSERT_TRUE(missing.has_value());
  EXPECT_TRUE(QString::fromUtf8(missing->what()).contains("Zelvo Technologies/Zelvo"));

  QTemporaryDir dir;
  QFile(dir.filePath("Zelvo Technologies")).open(QIODevice::WriteOnly);  // in the way
  host.fake.folder.answer(std::optional<QString>(dir.path()));
  const auto blocked = runCatching(UserDirectory::data()).errorAs<StorageFolderError>();
  ASSERT_TRUE(blocked.has_value());
  EXPECT_EQ(blocked->path(), dir.path() + "/Zelvo Technologies/Zelvo");
}

TEST_F(PlatformServiceTest, NetworkUtilityKeepsAdapterCountAndFirstWifi) {
  host.fake.adapters.answer(QVariantMap{{"a", QVariantMap{}}, {"b", QVariantMap{}}});
  host.fake.connectedSsids.answer(QStringList{"home", "guest"});
  runAwait(NetworkUtility::setup());
  EXPECT_EQ(NetworkUtility::adapterCount(), 2);
  EXPECT_EQ(NetworkUtility::wifiName(), QStringLiteral("home"));

  host.fake.adapters.answer(QVariantMap());
  host.fake.connectedSsids.answer(QStringList());
  runAwait(NetworkUtility::setup());
  EXPECT_EQ(NetworkUtility::adapterCount(), 0);
  EXPECT_EQ(NetworkUtility::wifiName(), std::nullopt);
}

}  // namespace
}  // namespace zelvo
