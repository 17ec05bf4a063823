/*
 * Tests the platform service against a scripted host, looking both at the values it returns and at
 * the exact method names and arguments it sends. The first test walks through the operations and
 * compares the host's call log, in order, with a table. The others cover the checks made before a
 * path is opened, and the code built on top of the service: UserDirectory, which derives folders
 * from the host's answer, and NetworkUtility, which keeps results from setup(). Null answers and
 * blocked folders are covered as well.
 */
#include "storage/platform_service.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/channel_names.h"
#include "file_system/storage_folder_error.h"
#include "storage/network_utility.h"
#include "storage/user_directory.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using test::runAwait;
using test::runCatching;

const QString& kBiz = channel_names::kBusiness;
const QString& kShell = channel_names::kShell;
// A valid QVariant that holds nullptr, which is not equal to the invalid QVariant(). The unused
// arguments of execute are expected in this form.
const QVariant kNull = QVariant::fromValue(nullptr);

class PlatformServiceTest : public test::FakeHostTest {
 protected:
  // Bound after the base class constructor has reset the channel state, as bases are constructed
  // before members.
  PlatformService& service = platformService();
};

TEST_F(PlatformServiceTest, OperationsMapToTheirHostMethods) {
  host.answer(kShell, "adapters", QVariantMap{{"a", QVariantMap{}}});
  host.answer(kShell, "startWifi", QVariantMap{});
  host.answerNull(kShell, "stopWifi");
  host.answer(kShell, "joinWifi", true);
  host.answer(kShell, "connectedWlanNetworkSSID", QVariantList{"home"});
  host.answer(kShell, "regReadKey", 3);
  host.answer(kShell, "regWriteKey", true);
  host.answerNull(kShell, "setWindowSize");
  host.answer(kShell, "showOpenFileDialog2", QVariantList{"/x"});
  host.answer(kShell, "specialFolderPath", QStringLiteral("/shared"));
  host.answer(kBiz, "confirm", 2);

  EXPECT_EQ(runAwait(service.getAdapters()).size(), 1);
  EXPECT_EQ(runAwait(service.startWifi("n", "p")), QVariantMap{});
  runAwait(service.stopWifi());
  EXPECT_TRUE(runAwait(service.joinWifi("a", "s", "p")));
  EXPECT_EQ(runAwait(service.getConnectedSsids()), QStringList{"home"});
  EXPECT_EQ(runAwait(service.getStorageValue("launch.count")), QVariant(3));
  EXPECT_TRUE(runAwait(service.setStorageValue("launch.count", 4)));
  // Not awaited, yet the log must show this call before showOpenFileDialog2, so the request may
  // not be put off until later.
  service.setWindowSize(400, 640);
  EXPECT_EQ(runAwait(service.openFileDialog({"All Files", "*.*"}, false, "/start")),
            QStringList{"/x"});
  EXPECT_EQ(runAwait(service.getPicturePath()), QStringLiteral("/shared"));
  EXPECT_EQ(runAwait(service.getDocumentPath()), QStringLiteral("/shared"));
  EXPECT_EQ(runAwait(service.showConfirmAlert("t", "m", "ok", "no")), 2);

  const QString key = QStringLiteral("SOFTWARE\\Zelvo Technologies\\Zelvo");
  // Rows stand in the order of the calls above, because the log is compared by index. The two path
  // getters share one host method and differ only in the number sent: 54 for pictures, then 46 for
  // documents.
  const std::pair<QString, QVariantList> expected[] = {
      {"adapters", {}},
      {"startWifi", {"n", "p"}},
      {"stopWifi", {}},
      {"joinWifi", {"a", "s", "p"}},
      {"connectedWlanNetworkSSID", {}},
      {"regReadKey", {key, "launch.count", true}},
      {"regWriteKey", {key, "launch.count", 4, true}},
      {"setWindowSize", {400, 640}},
      // The dialog always allows several files, whatever the flag said.
      {"showOpenFileDialog2", {QVariantList{"All Files", "*.*"}, 0, "/start", true}},
      {"specialFolderPath", {54}},
      {"specialFolderPath", {46}},
      {"confirm", {"t", "m", "ok", "no", "", ""}},
  };
  const QList<test::FakeHost::Call> calls = host.calls();
  // Must stop the test on a mismatch: with more calls than rows, the loop would read past the end
  // of expected.
  ASSERT_EQ(calls.size(), std::size(expected));
  for (qsizetype i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].method, expected[i].first);
    EXPECT_EQ(calls[i].arguments, expected[i].second) << expected[i].first.toStdString();
  }
}

TEST_F(PlatformServiceTest, OpenChecksThePathBeforeAskingTheHost) {
  QTemporaryDir dir;
  const QString file = dir.filePath("a.txt");
  // Only the file's existence matters; the temporary QFile closes it again at the end of the
  // statement.
  QFile(file).open(QIODevice::WriteOnly);
  host.answer(kShell, "execute", true);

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
    // A refused path must not reach the host at all. The expected count adds both answers: 2 for
    // the file, 1 for the folder, 0 for the missing and the empty path.
    EXPECT_EQ(host.count(kShell, "execute"), int(c.open) + int(c.openSelected));
  }

  host.clearCalls();
  runAwait(service.open(file));
  runAwait(service.openDirAndSelectedFile(file));
  const auto calls = host.calls(kShell, "execute");
  ASSERT_EQ(calls.size(), 2);
  EXPECT_EQ(calls[0].arguments, (QVariantList{"open", file, kNull, kNull}));
  EXPECT_EQ(calls[1].arguments,
            (QVariantList{"open", "explorer.exe", QString("/select,\"" + file + "\""), kNull}));

  // A null answer from the host counts as not opened, even though the file exists.
  host.answerNull(kShell, "execute");
  EXPECT_FALSE(runAwait(service.open(file)));
}

TEST_F(PlatformServiceTest, DataFolderIsMadeBelowLocalAppData) {
  QTemporaryDir dir;
  // The host gives this answer whatever folder number it is asked for, so the number has to be
  // checked separately below.
  host.answer(kShell, "specialFolderPath", dir.path());
  const QString data = runAwait(UserDirectory::data());
  EXPECT_EQ(data, dir.path() + "/Zelvo Technologies/Zelvo");
  EXPECT_TRUE(QFileInfo(data).isDir());
  // value(0) yields a default Call when nothing was logged, so the comparison fails instead of
  // reading out of range.
  EXPECT_EQ(host.calls(kShell, "specialFolderPath").value(0).arguments, QVariantList{28});

  host.answer(kShell, "specialFolderPath", QStringLiteral("/home/a/Documents"));
  EXPECT_EQ(runAwait(UserDirectory::fileTemp()), QStringLiteral("/home/a/Documents/Zelvo"));
}

TEST_F(PlatformServiceTest, NoDataFolderIsAClearError) {
  host.answerNull(kShell, "specialFolderPath");
  const auto missing = runCatching(UserDirectory::data()).errorAs<StorageFolderError>();
  ASSERT_TRUE(missing.has_value());
  EXPECT_TRUE(QString::fromUtf8(missing->what()).contains("Zelvo Technologies/Zelvo"));

  QTemporaryDir dir;
  // A plain file takes the name of the parent folder, so the folder below it cannot be created.
  // The error still names the full target path, not the part that blocked it.
  QFile(dir.filePath("Zelvo Technologies")).open(QIODevice::WriteOnly);  // in the way
  host.answer(kShell, "specialFolderPath", dir.path());
  const auto blocked = runCatching(UserDirectory::data()).errorAs<StorageFolderError>();
  ASSERT_TRUE(blocked.has_value());
  EXPECT_EQ(blocked->path(), dir.path() + "/Zelvo Technologies/Zelvo");
}

TEST_F(PlatformServiceTest, NetworkUtilityKeepsAdapterCountAndFirstWifi) {
  host.answer(kShell, "adapters", QVariantMap{{"a", QVariantMap{}}, {"b", QVariantMap{}}});
  host.answer(kShell, "connectedWlanNetworkSSID", QVariantList{"home", "guest"});
  runAwait(NetworkUtility::setup());
  EXPECT_EQ(NetworkUtility::adapterCount(), 2);
  EXPECT_EQ(NetworkUtility::wifiName(), QStringLiteral("home"));

  // Null instead of an empty map or list must also replace the earlier results, giving 0 and no
  // name.
  host.answerNull(kShell, "adapters");
  host.answerNull(kShell, "connectedWlanNetworkSSID");
  runAwait(NetworkUtility::setup());
  EXPECT_EQ(NetworkUtility::adapterCount(), 0);
  EXPECT_EQ(NetworkUtility::wifiName(), std::nullopt);
}

}  // namespace
}  // namespace zelvo
