#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <qcoro/qcorotimer.h>
#include "fake_command_runner.h"
#include "host/business_host.h"
#include "host/host.h"
#include "host/profile.h"
#include "host/settings_store.h"
#include "host/shell_host.h"

#include "base/variant_type.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using test::FakeCommandRunner;
using test::runAwait;
using test::runCatching;

// A whole headless host, installed, with an isolated profile and no real programs.
class HeadlessHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    runner = std::make_shared<FakeCommandRunner>();
    headless = makeHost();
    headless->install();
  }

  std::unique_ptr<LinuxHost> makeHost() {
    LinuxHost::Options options;
    options.facts = SystemFacts{QStringLiteral("1.2.3"), QStringLiteral("12"),
                                QStringLiteral("laptop"), QStringLiteral("BR")};
    options.network.sysClassNet = dir.path() + QStringLiteral("/no-sysfs");
    options.network.routeFile = dir.path() + QStringLiteral("/no-route");
    options.network.interfaces = [] { return QList<InterfaceInfo>{}; };
    options.network.networkManagerBus = QStringLiteral("unix:path=/nonexistent/zelvo-test-bus");
    return std::make_unique<LinuxHost>(HostPaths::forProfile(dir.path()), runner, options);
  }

  QTemporaryDir dir;
  std::shared_ptr<FakeCommandRunner> runner;
  std::unique_ptr<LinuxHost> headless;
};

TEST_F(HeadlessHostTest, FactsAndHeadlessAnswers) {
  SystemInfo& system = host().system();
  EXPECT_EQ(runAwait(system.appVersion()), QStringLiteral("1.2.3"));
  EXPECT_EQ(runAwait(system.osVersion()), QStringLiteral("12"));
  EXPECT_EQ(runAwait(system.deviceCategory()), QStringLiteral("laptop"));
  EXPECT_EQ(runAwait(system.screenSize()), QSize(0, 0));
  EXPECT_EQ(runAwait(system.releaseChannel()), QStringLiteral("release"));
  EXPECT_EQ(runAwait(system.promotionChannel()), QString());
  EXPECT_EQ(runAwait(system.nation()), QStringLiteral("BR"));
  EXPECT_FALSE(runAwait(system.wifiDirect()));
  // Asked again, the same facts.
  EXPECT_EQ(runAwait(system.appVersion()), QStringLiteral("1.2.3"));
  EXPECT_EQ(runAwait(system.osVersion()), QStringLiteral("12"));
  EXPECT_EQ(runAwait(system.deviceCategory()), QStringLiteral("laptop"));
  EXPECT_EQ(runAwait(system.nation()), QStringLiteral("BR"));
  EXPECT_EQ(runAwait(host().window().windowSize()), std::nullopt);
  const QList<FileFilter> all{{QStringLiteral("All Files"), QStringLiteral("*")}};
  EXPECT_EQ(runAwait(host().dialogs().openFiles(all, QString(), true)), std::nullopt);
  EXPECT_FALSE(runAwait(host().dialogs().alert(QStringLiteral("m"), QStringLiteral("b"))));
  EXPECT_EQ(runAwait(host().dialogs().input(QStringLiteral("p"), QStringLiteral("h"),
                                            QStringLiteral("b"))),
            std::nullopt);
  EXPECT_EQ(runAwait(host().dialogs().showMenu(QPointF(10, 50.5), {QStringLiteral("t")})), 0);
  EXPECT_FALSE(runAwait(host().profile().verifyUpgradeFeed(QStringLiteral("<feed/>"))));
  Networking& network = host().network();
  EXPECT_EQ(runAwait(network.adapters()), QList<NetworkAdapter>{});
  EXPECT_EQ(runAwait(network.connectedSsids()), QStringList{});
  EXPECT_TRUE(runAwait(network.noWirelessAdapter()));
  EXPECT_EQ(runAwait(network.hotspotState()),
            (WifiHotspotState{false, QString(), QString(), QString(), true}));
  // Handled (so the program does not ask again), not started.
  const std::optional<HotspotStart> started =
      runAwait(network.startHotspot(QStringLiteral("N"), QStringLiteral("abcdefgh")));
  ASSERT_TRUE(started.has_value());
  EXPECT_FALSE(started->active);
  // The window's methods do nothing without a window.
  host().window().setContentSize(QSize(400, 640));
  host().window().command(WindowCommand::Close);
  host().dialogs().showMainMenu(true);
  EXPECT_TRUE(runner->calls.isEmpty());
}

TEST_F(HeadlessHostTest, FoldersUnderTheProfile) {
  const QString root = QDir(dir.path()).absolutePath();
  const std::pair<Folder, QString> cases[] = {
      {Folder::Documents, root + QStringLiteral("/Documents")},
      {Folder::LocalAppData, root + QStringLiteral("/AppData")},
      {Folder::SharedDocuments, root + QStringLiteral("/Documents")},
      {Folder::SharedPictures, root + QStringLiteral("/Pictures")},
  };
  for (const auto& [folder, path] : cases)
    EXPECT_EQ(runAwait(host().desktop().folder(folder)), path) << int(folder);
  EXPECT_EQ(runAwait(host().profile().receivedFolder()), root + QStringLiteral("/Downloads/Zelvo"));
}

TEST_F(HeadlessHostTest, StoredValuesKeepTheirTypeAndStayApart) {
  ProfileStore& profile = host().profile();
  const auto write = [&](const QString& name, const QVariant& v) {
    return runAwait(profile.setStoredValue(name, v));
  };
  const auto read = [&](const QString& name) {
    return runAwait(host().profile().storedValue(name));
  };
  EXPECT_FALSE(read(QStringLiteral("launch.count")).isValid());
  EXPECT_TRUE(write(QStringLiteral("launch.count"), 3));
  EXPECT_TRUE(write(QStringLiteral("launch.firstTime"), qint64(1712345678901)));
  EXPECT_TRUE(write(QStringLiteral("SSID_NAME_REGISTRY_KEY"), QStringLiteral("12")));
  EXPECT_TRUE(write(QStringLiteral("a/b"), QStringLiteral("slash")));
  // Only texts and integers are stored.
  for (const QVariant& other : {QVariant(1.5), QVariant(true), QVariant(QVariantList{})})
    EXPECT_TRUE(runCatching(profile.setStoredValue(QStringLiteral("other"), other)).failed());
  EXPECT_FALSE(read(QStringLiteral("other")).isValid());

  // Read back by a host started afresh on the same profile.
  headless.reset();
  headless = makeHost();
  headless->install();
  const QVariant count = read(QStringLiteral("launch.count"));
  EXPECT_TRUE(variantIs<qint64>(count));
  EXPECT_EQ(count.toLongLong(), 3);
  EXPECT_EQ(read(QStringLiteral("launch.firstTime")).toLongLong(), 1712345678901);
  const QVariant ssid = read(QStringLiteral("SSID_NAME_REGISTRY_KEY"));
  EXPECT_EQ(ssid.typeId(), QMetaType::QString);
  EXPECT_EQ(ssid, QVariant(QStringLiteral("12")));
  EXPECT_EQ(read(QStringLiteral("a/b")), QVariant(QStringLiteral("slash")));
  EXPECT_FALSE(read(QStringLiteral("a")).isValid());
  // They are kept under the program's key path, where the settings' own keys are not.
  EXPECT_EQ(headless->settings().value(
                ShellHost::registryKey(ShellHost::kProgramKeyPath, QStringLiteral("launch.count"))),
            count);
  EXPECT_FALSE(headless->settings()
                   .value(ShellHost::registryKey(QStringLiteral("SOFTWARE\\Other"),
                                                 QStringLiteral("launch.count")))
                   .isValid());
}

TEST_F(HeadlessHostTest, TrustedDevices) {
  ProfileStore& profile = host().profile();
  const QString peer = QStringLiteral("PEER/..\\1");
  EXPECT_FALSE(runAwait(profile.isTrustedDevice(peer)));
  EXPECT_TRUE(
      runAwait(profile.addTrustedDevice({peer, QStringLiteral("Phone"), 4, 1712345678901})));
  EXPECT_TRUE(runAwait(profile.isTrustedDevice(peer)));
  EXPECT_FALSE(runAwait(profile.isTrustedDevice(QStringLiteral("PEER"))));
  EXPECT_FALSE(runAwait(profile.addTrustedDevice({QString(), QStringLiteral("Phone"), 4, 1})));
}

TEST_F(HeadlessHostTest, ProfileAnswers) {
  ProfileStore& profile = host().profile();
  const std::optional<QString> id = runAwait(profile.userId());
  ASSERT_TRUE(id.has_value());
  EXPECT_EQ(runAwait(profile.userId()), id);
  EXPECT_EQ(runAwait(profile.userName()), Profile::systemUserName());
  EXPECT_EQ(runAwait(profile.avatar()), 1);
  const std::optional<QString> language = runAwait(profile.language());
  ASSERT_TRUE(language.has_value());
  EXPECT_TRUE(Profile::languageCodes().contains(*language));
}

TEST_F(HeadlessHostTest, ConfirmByPolicyOrPrompt) {
  const QString t = QStringLiteral("t");
  const ConfirmRequest plain{t, t, t, t, QString(), QString()};
  const ConfirmRequest withTick{t, t, t, t, QStringLiteral("Trust this device"), QString()};
  const ConfirmAnswer first{ConfirmChoice::First, false};
  const struct {
    ConfirmPolicy policy;
    ConfirmAnswer plain;
    ConfirmAnswer withTick;
  } cases[] = {
      {ConfirmPolicy::Accept, first, first},
      {ConfirmPolicy::Refuse, {ConfirmChoice::Second, false}, {ConfirmChoice::Second, false}},
      {ConfirmPolicy::AcceptAndTrust, first, {ConfirmChoice::First, true}},
      {ConfirmPolicy::Dismiss, {}, {}},
  };
  for (const auto& c : cases) {
    headless->business().setConfirmPolicy(c.policy);
    EXPECT_EQ(runAwait(host().dialogs().confirm(plain)), c.plain);
    EXPECT_EQ(runAwait(host().dialogs().confirm(withTick)), c.withTick);
  }

  ConfirmRequest seen;
  headless->business().setConfirmPrompt(
      [&seen](ConfirmRequest request) -> QCoro::Task<ConfirmAnswer> {
        seen = request;
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        co_return ConfirmAnswer{ConfirmChoice::Second, true};
      });
  const ConfirmRequest asked{QStringLiteral("Zelvo"),  QStringLiteral("Accept?"),
                             QStringLiteral("Accept"), QStringLiteral("Decline"),
                             QStringLiteral("Trust"),  QStringLiteral("x")};
  EXPECT_EQ(runAwait(host().dialogs().confirm(asked)),
            (ConfirmAnswer{ConfirmChoice::Second, true}));
  EXPECT_EQ(seen.message, QStringLiteral("Accept?"));
  EXPECT_EQ(seen.secondButton, QStringLiteral("Decline"));
  EXPECT_EQ(seen.tickBoxText, QStringLiteral("Trust"));
  EXPECT_EQ(seen.name, QStringLiteral("x"));
}

TEST_F(HeadlessHostTest, ProfileChangesReachTheProgram) {
  QSignalSpy changed(&host(), &Host::settingsChanged);
  EXPECT_FALSE(headless->business().changeProfile([](Profile& p) { return p.setAvatar(-3); }));
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(headless->business().changeProfile(
      [](Profile& p) { return p.setUserName(QStringLiteral("Ana")); }));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(runAwait(host().profile().userName()), QStringLiteral("Ana"));
}

TEST_F(HeadlessHostTest, DestroyedHostLeavesNoAnswers) {
  EXPECT_EQ(&host(), &headless->host());
  headless.reset();
  EXPECT_TRUE(runCatching(host().profile().userId()).failed());
  EXPECT_TRUE(runCatching(host().network().adapters()).failed());
  EXPECT_TRUE(runCatching(fileCache().writeContact(QStringLiteral("c"))).failed());
}

TEST_F(HeadlessHostTest, LoadResourceDataOnlyFromOurResources) {
  // A resource bundle made for the test: one picture below "resources", one file beside it.
  const QString rcc =
      QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/rcc");
  if (!QFileInfo(rcc).isExecutable()) GTEST_SKIP() << "rcc is not installed";
  QDir(dir.path()).mkpath(QStringLiteral("res/resources"));
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile f(dir.path() + QStringLiteral("/res/") + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  write(QStringLiteral("resources/logo.svg"), "<svg/>");
  write(QStringLiteral("secret.txt"), "not for the program");
  write(QStringLiteral("bundle.qrc"),
        "<RCC><qresource prefix=\"/\"><file>resources/logo.svg</file><file>secret.txt</file>"
        "</qresource></RCC>");
  const QString bundle = dir.path() + QStringLiteral("/bundle.rcc");
  QProcess process;
  process.start(rcc, {QStringLiteral("--binary"), dir.path() + QStringLiteral("/res/bundle.qrc"),
                      QStringLiteral("-o"), bundle});
  ASSERT_TRUE(process.waitForFinished(30000) && process.exitCode() == 0);
  ASSERT_TRUE(QResource::registerResource(bundle));

  EXPECT_EQ(runAwait(host().desktop().resource(QStringLiteral("logo.svg"))), QByteArray("<svg/>"));
  ASSERT_TRUE(QFile::exists(QStringLiteral(":/secret.txt")));
  for (const char* name : {"missing.svg", "../secret.txt", "x/../../secret.txt", "/secret.txt", ""})
    EXPECT_EQ(runAwait(host().desktop().resource(QString::fromLatin1(name))), std::nullopt) << name;
  QResource::unregisterResource(bundle);
}

}  // namespace
}  // namespace zelvo
