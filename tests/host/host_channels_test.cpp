/*
 * Calls the host's business, shell and file cache channels through the messenger and checks what
 * comes back. A call goes from the fixture's helpers into the messenger, on to the handler that
 * install() registered, and returns as a MethodResult with either a value or a coded error. Two
 * tables hold accepted and refused argument shapes. The other tests look at single answers, values
 * kept across a restart on one profile, events sent the other way to the program, and what is left
 * once the host is destroyed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

#include <qcoro/qcorotimer.h>
#include "common/channel_names.h"
#include "common/method_channel.h"
#include "fake_command_runner.h"
#include "host/business_host.h"
#include "host/host.h"
#include "host/profile.h"

#include "base/variant_type.h"
#include "support/await.h"

namespace zelvo {
namespace {

using channel_names::kBusiness;
using channel_names::kFileCache;
using channel_names::kShell;
using test::FakeCommandRunner;
using test::runAwait;

// A whole host on a private messenger, with an isolated profile and no real programs.
class HostChannelsTest : public ::testing::Test {
 protected:
  // The runner is made before the host because makeHost hands it over. It stays shared with the
  // fixture, so a test can look at the commands the host asked for.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    runner = std::make_shared<FakeCommandRunner>();
    host = makeHost();
    host->install();
  }

  // Can be called again for a second run on the same stored profile, since folder, runner and
  // messenger belong to the fixture. The network sources are missing paths, an empty interface
  // list and a bus nobody listens on, so the answers do not depend on the machine's own network.
  std::unique_ptr<LinuxHost> makeHost() {
    LinuxHost::Options options;
    options.facts = SystemFacts{QStringLiteral("1.2.3"), QStringLiteral("12"),
                                QStringLiteral("laptop"), QStringLiteral("BR")};
    options.network.sysClassNet = dir.path() + QStringLiteral("/no-sysfs");
    options.network.routeFile = dir.path() + QStringLiteral("/no-route");
    options.network.interfaces = [] { return QList<InterfaceInfo>{}; };
    options.network.networkManagerBus = QStringLiteral("unix:path=/nonexistent/zelvo-test-bus");
    return std::make_unique<LinuxHost>(HostPaths::forProfile(dir.path()), runner, messenger,
                                       options);
  }

  // Wraps the arguments as one QVariant holding a list. With no arguments the host still gets an
  // empty list, not a null value, which matters because anything but a list is refused with
  // another error code.
  MethodResult call(const QString& channel, const QString& method, QVariantList args = {}) {
    return runAwait(messenger.callHost(channel, method, QVariant(args)));
  }
  // For calls that must succeed. An error fails the test with its text but does not stop it, and
  // an invalid QVariant then comes back. A successful call may also give an invalid value, meaning
  // nothing to tell, so callers check isValid() themselves.
  QVariant value(const QString& channel, const QString& method, QVariantList args = {}) {
    const MethodResult r = call(channel, method, std::move(args));
    EXPECT_TRUE(r.ok()) << method.toStdString() << ": "
                        << (r.error ? r.error->toString().toStdString() : "");
    return r.value;
  }

  // Members are destroyed in reverse order: the host goes first, while the messenger it registered
  // with and the profile folder still exist. Keep host last.
  QTemporaryDir dir;
  MethodChannelMessenger messenger;
  std::shared_ptr<FakeCommandRunner> runner;
  std::unique_ptr<LinuxHost> host;
};

// The doubled backslashes are C++ escapes; the host receives single ones.
const QString kRegistryPath = QStringLiteral("SOFTWARE\\Zelvo Technologies\\Zelvo");

// One row of a call table. The method is a string literal, so the pointer stays good when rows are
// copied, and it can be streamed straight into a failure message.
struct Call {
  QString channel;
  const char* method;
  QVariantList args;
};

// Every method of the tables with a well-formed argument list.
QList<Call> wellFormedCalls() {
  // Most text arguments are this one letter, since the table is about the number and types of
  // arguments, not their meaning. A method appears twice where it takes more than one shape:
  // confirm with four or six texts, regWriteKey with a number or a text. Add a row here for each
  // new method.
  const QString t = QStringLiteral("t");
  return {
      {kBusiness, "userid", {}},
      {kBusiness, "username", {}},
      {kBusiness, "avatar", {}},
      {kBusiness, "language", {}},
      {kBusiness, "receivedPath", {}},
      {kBusiness, "queryTrustedDevice", {t}},
      {kBusiness, "addTrustedDevice", {t, t, 1, qint64(1712345678901)}},
      {kBusiness, "confirm", {t, t, t, t}},
      {kBusiness, "confirm", {t, t, t, t, t, t}},
      {kBusiness, "alert", {t, t}},
      {kBusiness, "input", {t, t, t}},
      {kBusiness, "showSettings", {}},
      {kBusiness, "showMainMenu", {true}},
      {kBusiness, "showCustomMenu", {10, 50.5, 120, 30, QVariantList{t, t}}},
      {kBusiness, "setFlutterViewMargin", {0, 40, 0, 0}},
      {kBusiness, "verifyUpgradeConfig", {t}},
      {kShell, "appVersion", {}},
      {kShell, "osVersion", {}},
      {kShell, "deviceCategory", {}},
      {kShell, "screenWidth", {}},
      {kShell, "screenHeight", {}},
      {kShell, "releaseChannel", {}},
      {kShell, "promotionChannel", {}},
      {kShell, "nation", {}},
      {kShell, "supportWifiDirect", {}},
      {kShell, "adapters", {}},
      {kShell, "startWifi", {t, t}},
      {kShell, "stopWifi", {}},
      {kShell, "scanWifi", {t}},
      {kShell, "joinWifi", {t, t, t}},
      {kShell, "leaveWifi", {}},
      {kShell, "connectedWlanNetworkSSID", {}},
      {kShell, "isNotWirelessAdapter", {false}},
      {kShell, "wifiHotspotState", {}},
      {kShell, "regReadKey", {kRegistryPath, t, true}},
      {kShell, "regWriteKey", {kRegistryPath, t, 5, true}},
      {kShell, "regWriteKey", {kRegistryPath, t, t, true}},
      {kShell, "specialFolderPath", {5}},
      {kShell,
       "execute",
       {QStringLiteral("open"), QStringLiteral("/nonexistent"), QVariant(), QVariant()}},
      {kShell, "syscommand", {61536}},
      {kShell, "setWindowSize", {400, 640}},
      {kShell, "windowSize", {}},
      {kShell, "showWindow", {}},
      {kShell,
       "showOpenFileDialog2",
       {QVariantList{QStringLiteral("All Files"), QStringLiteral("*.*")}, 0, t, true}},
      {kShell, "loadResourceData", {t}},
      {kFileCache, "deleteCache", {t}},
      {kFileCache, "wirteContactToCache", {t}},
      {kFileCache, "writePhotoToCache", {t}},
      {kFileCache, "writeVideoToCache", {t}},
      {kFileCache, "writeLivePhotoPhotoPartToCache", {t}},
      {kFileCache, "writeLivePhotoVideoPartToCahce", {t}},
  };
}

// Success here means only that the call was understood. Opening "/nonexistent" or asking for an
// unknown resource still has to answer without an error; the values themselves are checked in the
// tests below.
TEST_F(HostChannelsTest, EveryMethodAnswersAWellFormedCall) {
  for (const Call& c : wellFormedCalls()) {
    const MethodResult r = call(c.channel, QString::fromLatin1(c.method), c.args);
    EXPECT_TRUE(r.ok()) << c.method << ": " << (r.error ? r.error->toString().toStdString() : "");
  }
}

// The rows sit close to the accepted shapes. For confirm, four and six texts pass while three and
// seven fail; for addTrustedDevice, the third argument passes as 1 but fails as 1.5 or "1".
// Numbers are not turned into text either, so startWifi with 12345678 as its second argument is
// refused. The registry calls also refuse a false last argument and an empty key path.
TEST_F(HostChannelsTest, MalformedCallsAnswerAnErrorAndChangeNothing) {
  const QString t = QStringLiteral("t");
  const QList<Call> malformed = {
      {kBusiness, "userid", {t}},
      {kBusiness, "queryTrustedDevice", {}},
      {kBusiness, "queryTrustedDevice", {1}},
      {kBusiness, "addTrustedDevice", {t, t, 1}},
      {kBusiness, "addTrustedDevice", {t, t, QStringLiteral("1"), 1}},
      {kBusiness, "addTrustedDevice", {t, t, 1.5, 1}},
      {kBusiness, "confirm", {t, t, t}},
      {kBusiness, "confirm", {t, t, t, t, t, t, t}},
      {kBusiness, "confirm", {t, t, t, 1}},
      {kBusiness, "alert", {t}},
      {kBusiness, "showMainMenu", {1}},
      {kBusiness, "showCustomMenu", {1, 2, 120, 30, QVariantList{1}}},
      {kBusiness, "showCustomMenu", {1, 2, 120, 30}},
      {kBusiness, "setFlutterViewMargin", {0, 40, 0}},
      {kShell, "scanWifi", {}},
      {kShell, "joinWifi", {t, t}},
      {kShell, "joinWifi", {t, t, QVariant()}},
      {kShell, "leaveWifi", {t}},
      {kShell, "startWifi", {t, 12345678}},
      {kShell, "isNotWirelessAdapter", {}},
      {kShell, "regReadKey", {kRegistryPath, t}},
      {kShell, "regReadKey", {kRegistryPath, t, false}},
      {kShell, "regReadKey", {QString(), t, true}},
      {kShell, "regWriteKey", {kRegistryPath, t, 1.5, true}},
      {kShell, "regWriteKey", {kRegistryPath, t, true, true}},
      {kShell, "regWriteKey", {kRegistryPath, t, QVariantList{}, true}},
      {kShell, "regWriteKey", {kRegistryPath, t, 1, false}},
      {kShell, "specialFolderPath", {QStringLiteral("5")}},
      {kShell, "execute", {QStringLiteral("open"), t, QVariant()}},
      {kShell, "execute", {QStringLiteral("open"), 1, QVariant(), QVariant()}},
      {kShell, "setWindowSize", {400}},
      {kShell, "showOpenFileDialog2", {QVariantList{1}, 0, t, true}},
      {kShell, "loadResourceData", {QVariant()}},
      {kFileCache, "deleteCache", {}},
      {kFileCache, "deleteCache", {t, t}},
      {kFileCache, "writePhotoToCache", {1}},
  };
  for (const Call& c : malformed) {
    const MethodResult r = call(c.channel, QString::fromLatin1(c.method), c.args);
    // Must stop the test on failure, because the next lines dereference r.error, which a
    // successful result does not have.
    ASSERT_FALSE(r.ok()) << c.method;
    EXPECT_EQ(r.error->code, QStringLiteral("invalid-arguments")) << c.method;
    EXPECT_TRUE(r.error->message.startsWith(QString::fromLatin1(c.method))) << c.method;
  }
  // A call whose arguments are not a list, and a method the host does not have.
  for (const QString& channel : QStringList{kBusiness, kShell, kFileCache}) {
    // The table lists userid for the business channel only, yet all three channels must answer
    // channel-error. The shape of the arguments is therefore judged before the method name; only
    // with a proper list does an unknown name give unimplemented.
    const MethodResult notList =
        runAwait(messenger.callHost(channel, QStringLiteral("userid"), QVariant(QVariantMap{})));
    ASSERT_FALSE(notList.ok());
    EXPECT_EQ(notList.error->code, QStringLiteral("channel-error"));
    const MethodResult unknown = call(channel, QStringLiteral("noSuchMethod"));
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error->code, QStringLiteral("unimplemented"));
  }
  // Proof that nothing took effect: no refused execute row reached the runner, and the registry
  // name "t" is still empty. The refused regWriteKey rows all used this same path and name, so a
  // value stored by one of them would show up here.
  EXPECT_TRUE(runner->calls.isEmpty());
  EXPECT_FALSE(value(kShell, QStringLiteral("regReadKey"), {kRegistryPath, t, true}).isValid());
}

TEST_F(HostChannelsTest, ErrorsNeverRepeatArgumentValues) {
  // The third argument is the network's password, sent as a number so that the call is refused.
  // The message may name the method but must quote neither this nor the adapter. The letter N is
  // left unchecked, since it could turn up in ordinary wording.
  const MethodResult r = call(kShell, QStringLiteral("joinWifi"),
                              {QStringLiteral("wlan0"), QStringLiteral("N"), 1234});
  ASSERT_FALSE(r.ok());
  EXPECT_FALSE(r.error->message.contains(QStringLiteral("wlan0")));
  EXPECT_FALSE(r.error->message.contains(QStringLiteral("1234")));
}

// The first three answers and the nation come from the facts given in makeHost. The rest is what a
// host without a window or network says: sizes of 0, refusals, empty collections or nothing at
// all. The program has to tell these apart, so an empty text or map is compared exactly and not
// merely tested for validity.
TEST_F(HostChannelsTest, FactsAndHeadlessAnswers) {
  EXPECT_EQ(value(kShell, QStringLiteral("appVersion")), QVariant(QStringLiteral("1.2.3")));
  EXPECT_EQ(value(kShell, QStringLiteral("osVersion")), QVariant(QStringLiteral("12")));
  EXPECT_EQ(value(kShell, QStringLiteral("deviceCategory")), QVariant(QStringLiteral("laptop")));
  EXPECT_EQ(value(kShell, QStringLiteral("screenWidth")), QVariant(0));
  EXPECT_EQ(value(kShell, QStringLiteral("screenHeight")), QVariant(0));
  EXPECT_EQ(value(kShell, QStringLiteral("releaseChannel")), QVariant(QStringLiteral("release")));
  EXPECT_EQ(value(kShell, QStringLiteral("promotionChannel")), QVariant(QString()));
  EXPECT_EQ(value(kShell, QStringLiteral("nation")), QVariant(QStringLiteral("BR")));
  EXPECT_EQ(value(kShell, QStringLiteral("supportWifiDirect")), QVariant(false));
  EXPECT_FALSE(value(kShell, QStringLiteral("windowSize")).isValid());
  EXPECT_FALSE(
      value(kShell, QStringLiteral("showOpenFileDialog2"),
            {QVariantList{QStringLiteral("All Files"), QStringLiteral("*.*")}, 0, QString(), true})
          .isValid());
  EXPECT_EQ(value(kBusiness, QStringLiteral("alert"), {QStringLiteral("m"), QStringLiteral("b")}),
            QVariant(0));
  EXPECT_FALSE(value(kBusiness, QStringLiteral("input"),
                     {QStringLiteral("p"), QStringLiteral("h"), QStringLiteral("b")})
                   .isValid());
  EXPECT_EQ(value(kBusiness, QStringLiteral("verifyUpgradeConfig"), {QStringLiteral("<feed/>")}),
            QVariant(false));
  EXPECT_EQ(value(kShell, QStringLiteral("adapters")), QVariant(QVariantMap{}));
  EXPECT_EQ(value(kShell, QStringLiteral("connectedWlanNetworkSSID")), QVariant(QVariantList{}));
  // True although no adapter was found: the answer means that no usable wireless device exists,
  // not that a wired one does.
  EXPECT_EQ(value(kShell, QStringLiteral("isNotWirelessAdapter"), {false}), QVariant(true));
  // The whole map is compared, so an added or missing key fails the test. Even without a hotspot
  // the texts are empty strings, not absent.
  EXPECT_EQ(value(kShell, QStringLiteral("wifiHotspotState")),
            QVariant(QVariantMap{{QStringLiteral("active"), false},
                                 {QStringLiteral("ssid"), QString()},
                                 {QStringLiteral("adapter"), QString()},
                                 {QStringLiteral("network"), QString()},
                                 {QStringLiteral("sharesConnection"), true}}));
  // Handled (so the program does not ask again), not started.
  EXPECT_EQ(
      value(kShell, QStringLiteral("startWifi"), {QStringLiteral("N"), QStringLiteral("abcdefgh")})
          .toMap()
          .value(QStringLiteral("active")),
      QVariant(false));
}

// The folders are chosen by number, and two numbers may share one: 5 and 46 both give Documents.
// The answers lie below the temporary profile, never in the real home folder of whoever runs the
// tests.
TEST_F(HostChannelsTest, SpecialFoldersUnderTheProfile) {
  const QString root = QDir(dir.path()).absolutePath();
  EXPECT_EQ(value(kShell, QStringLiteral("specialFolderPath"), {5}),
            QVariant(root + QStringLiteral("/Documents")));
  EXPECT_EQ(value(kShell, QStringLiteral("specialFolderPath"), {28}),
            QVariant(root + QStringLiteral("/AppData")));
  EXPECT_EQ(value(kShell, QStringLiteral("specialFolderPath"), {46}),
            QVariant(root + QStringLiteral("/Documents")));
  EXPECT_EQ(value(kShell, QStringLiteral("specialFolderPath"), {54}),
            QVariant(root + QStringLiteral("/Pictures")));
  // Numbers without a folder, zero and negative ones included, are well-formed calls, so they give
  // an empty answer and not an error.
  for (int other : {0, 26, 39, -5})
    EXPECT_FALSE(value(kShell, QStringLiteral("specialFolderPath"), {other}).isValid()) << other;
  EXPECT_EQ(value(kBusiness, QStringLiteral("receivedPath")),
            QVariant(root + QStringLiteral("/Downloads/Zelvo")));
}

TEST_F(HostChannelsTest, RegistryValuesKeepTheirTypeAndStayApart) {
  const auto write = [&](const QString& name, const QVariant& v) {
    return value(kShell, QStringLiteral("regWriteKey"), {kRegistryPath, name, v, true});
  };
  const auto read = [&](const QString& path, const QString& name) {
    return value(kShell, QStringLiteral("regReadKey"), {path, name, true});
  };
  EXPECT_FALSE(read(kRegistryPath, QStringLiteral("launch.count")).isValid());
  EXPECT_EQ(write(QStringLiteral("launch.count"), 3), QVariant(true));
  // Larger than a 32-bit integer can hold (2147483647), so a store that narrowed its numbers would
  // lose this one.
  EXPECT_EQ(write(QStringLiteral("launch.firstTime"), qint64(1712345678901)), QVariant(true));
  EXPECT_EQ(write(QStringLiteral("SSID_NAME_REGISTRY_KEY"), QStringLiteral("12")), QVariant(true));
  EXPECT_EQ(write(QStringLiteral("a/b"), QStringLiteral("slash")), QVariant(true));

  // Read back by a host started afresh on the same profile.
  host.reset();
  host = makeHost();
  host->install();
  const QVariant count = read(kRegistryPath, QStringLiteral("launch.count"));
  // Written as an int, read as a qint64: whole numbers come back in the wide type whatever their
  // size. Text keeps its type too, so "12" below must not turn into a number.
  EXPECT_TRUE(variantIs<qint64>(count));
  EXPECT_EQ(count.toLongLong(), 3);
  EXPECT_EQ(read(kRegistryPath, QStringLiteral("launch.firstTime")).toLongLong(), 1712345678901);
  const QVariant ssid = read(kRegistryPath, QStringLiteral("SSID_NAME_REGISTRY_KEY"));
  EXPECT_EQ(ssid.typeId(), QMetaType::QString);
  EXPECT_EQ(ssid, QVariant(QStringLiteral("12")));
  EXPECT_EQ(read(kRegistryPath, QStringLiteral("a/b")), QVariant(QStringLiteral("slash")));
  // The slash belongs to the name. If "a/b" were split into a group and a key, looking up "a"
  // could find something.
  EXPECT_FALSE(read(kRegistryPath, QStringLiteral("a")).isValid());
  // Another key path is another place.
  EXPECT_FALSE(read(QStringLiteral("SOFTWARE\\Other"), QStringLiteral("launch.count")).isValid());
}

TEST_F(HostChannelsTest, TrustedDevicesOverTheChannel) {
  // Reads PEER/..\1, an id full of path characters. It has to be matched whole: if it were cut or
  // cleaned up on the way to storage, the plain "PEER" asked for below could pass as trusted.
  const QString peer = QStringLiteral("PEER/..\\1");
  EXPECT_EQ(value(kBusiness, QStringLiteral("queryTrustedDevice"), {peer}), QVariant(false));
  EXPECT_EQ(value(kBusiness, QStringLiteral("addTrustedDevice"),
                  {peer, QStringLiteral("Phone"), 4, qint64(1712345678901)}),
            QVariant(true));
  EXPECT_EQ(value(kBusiness, QStringLiteral("queryTrustedDevice"), {peer}), QVariant(true));
  EXPECT_EQ(value(kBusiness, QStringLiteral("queryTrustedDevice"), {QStringLiteral("PEER")}),
            QVariant(false));
  // An empty id has the right type, so the call succeeds, but the answer false says that nobody
  // was added.
  EXPECT_EQ(value(kBusiness, QStringLiteral("addTrustedDevice"),
                  {QString(), QStringLiteral("Phone"), 4, 1}),
            QVariant(false));
}

TEST_F(HostChannelsTest, ProfileAnswers) {
  const QVariant id = value(kBusiness, QStringLiteral("userid"));
  EXPECT_EQ(id.typeId(), QMetaType::QString);
  // Asked twice because the id must be kept after it is first given; a fresh one per call would
  // differ.
  EXPECT_EQ(value(kBusiness, QStringLiteral("userid")), id);
  EXPECT_EQ(value(kBusiness, QStringLiteral("username")), QVariant(Profile::systemUserName()));
  EXPECT_EQ(value(kBusiness, QStringLiteral("avatar")), QVariant(1));
  const QVariant language = value(kBusiness, QStringLiteral("language"));
  // The language may depend on the machine running the test, so only its membership in the known
  // codes is checked.
  EXPECT_TRUE(Profile::languageCodes().contains(language.toString()));
}

TEST_F(HostChannelsTest, ConfirmByPolicyOrPrompt) {
  const QString t = QStringLiteral("t");
  // An empty fifth text means no tick box, just as leaving out both last arguments does. That is
  // why the four-argument call below expects the same number as this one.
  const QVariantList plain{t, t, t, t, QString(), QString()};
  const QVariantList withTick{t, t, t, t, QStringLiteral("Trust this device"), QString()};
  const struct {
    ConfirmPolicy policy;
    int plain;
    int withTick;
  } cases[] = {
      {ConfirmPolicy::Accept, 1, 1},
      {ConfirmPolicy::Refuse, 2, 2},
      {ConfirmPolicy::AcceptAndTrust, 1, 1001},
      {ConfirmPolicy::Dismiss, 0, 0},
  };
  for (const auto& c : cases) {
    host->business().setConfirmPolicy(c.policy);
    EXPECT_EQ(value(kBusiness, QStringLiteral("confirm"), plain), QVariant(c.plain));
    EXPECT_EQ(value(kBusiness, QStringLiteral("confirm"), withTick), QVariant(c.withTick));
    EXPECT_EQ(value(kBusiness, QStringLiteral("confirm"), {t, t, t, t}), QVariant(c.plain));
  }

  ConfirmRequest seen;
  // A prompt takes precedence over the policy: the loop left Dismiss in force, which would answer
  // 0, yet the call returns the prompt's 1002 unchanged.
  host->business().setConfirmPrompt([&seen](ConfirmRequest request) -> QCoro::Task<int> {
    seen = request;
    // Makes the prompt really suspend, so the answer arrives through the event loop and not before
    // callHost returns.
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    co_return 1002;
  });
  EXPECT_EQ(value(kBusiness, QStringLiteral("confirm"),
                  {QStringLiteral("Zelvo"), QStringLiteral("Accept?"), QStringLiteral("Accept"),
                   QStringLiteral("Decline"), QStringLiteral("Trust"), QStringLiteral("x")}),
            QVariant(1002));
  EXPECT_EQ(seen.message, QStringLiteral("Accept?"));
  EXPECT_EQ(seen.secondButton, QStringLiteral("Decline"));
  EXPECT_EQ(seen.tickBoxText, QStringLiteral("Trust"));
  EXPECT_EQ(seen.extra, QStringLiteral("x"));
}

TEST_F(HostChannelsTest, EventsReachTheProgram) {
  QList<QPair<QString, QVariant>> received;
  // Stands on the program's side of the channel and records each event. The parameters are taken
  // by value because a coroutine may outlive the caller's arguments.
  messenger.setProgramHandler(kBusiness,
                              [&](QString method, QVariant args) -> QCoro::Task<MethodResult> {
                                received.append({method, args});
                                co_return MethodResult::success();
                              });

  // A change that is turned down returns false from the callback; changeProfile passes that on and
  // must not announce anything.
  EXPECT_FALSE(
      runAwait(host->business().changeProfile([](Profile& p) { return p.setAvatar(-3); })));
  EXPECT_TRUE(received.isEmpty());
  EXPECT_TRUE(runAwait(host->business().changeProfile(
      [](Profile& p) { return p.setUserName(QStringLiteral("Ana")); })));
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received[0].first, QStringLiteral("onSettingsChanged"));
  EXPECT_EQ(received[0].second, QVariant(QVariantList{}));
  EXPECT_EQ(value(kBusiness, QStringLiteral("username")), QVariant(QStringLiteral("Ana")));

  ASSERT_TRUE(runAwait(host->business().raiseAlreadyRunning(
                           {QStringLiteral("/waitfile:/tmp/a b.txt"), QStringLiteral("x")}))
                  .ok());
  ASSERT_EQ(received.size(), 2);
  EXPECT_EQ(received[1].first, QStringLiteral("alreadyRunning"));
  // The arguments travel as one argument that is itself a list, hence the two levels. The path
  // with a space stays a single entry.
  EXPECT_EQ(received[1].second,
            QVariant(QVariantList{
                QVariantList{QStringLiteral("/waitfile:/tmp/a b.txt"), QStringLiteral("x")}}));
}

TEST_F(HostChannelsTest, DestroyedHostLeavesNoAnswers) {
  // Checked before the reset, so that the later absence shows a removal and not a handler that was
  // never there.
  EXPECT_TRUE(messenger.hasHostHandler(kBusiness));
  host.reset();
  for (const QString& channel : QStringList{kBusiness, kShell, kFileCache}) {
    EXPECT_FALSE(messenger.hasHostHandler(channel));
    const MethodResult r = call(channel, QStringLiteral("userid"));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->code, QStringLiteral("channel-unavailable"));
  }
}

// QCoro tasks run at once up to their first wait, so the prompt is parked at the gate when the
// host is destroyed. Opening the gate afterwards must still deliver the answer, which means the
// handler may use nothing of the host once resumed. The prompt likewise touches no capture after
// its wait, as its closure may have gone with the host.
TEST_F(HostChannelsTest, CallInFlightSurvivesTheHost) {
  test::Gate gate;
  host->business().setConfirmPrompt([&gate](ConfirmRequest) -> QCoro::Task<int> {
    co_await gate;
    co_return 1;
  });
  const QString t = QStringLiteral("t");
  QCoro::Task<MethodResult> pending =
      messenger.callHost(kBusiness, QStringLiteral("confirm"), QVariantList{t, t, t, t});
  host.reset();
  gate.open();
  const MethodResult r = runAwait(std::move(pending));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value, QVariant(1));
}

TEST_F(HostChannelsTest, LoadResourceDataOnlyFromOurResources) {
  // A resource bundle made for the test: one picture below "resources", one file beside it.
  const QString rcc =
      QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/rcc");
  if (!QFileInfo(rcc).isExecutable()) GTEST_SKIP() << "rcc is not installed";
  QDir(dir.path()).mkpath(QStringLiteral("res/resources"));
  // An ASSERT inside a lambda leaves only the lambda, so a failed write is reported but the test
  // runs on.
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
  // Covers a tool that did not start, took over 30 seconds or reported failure; without the bundle
  // the checks below would mean nothing.
  ASSERT_TRUE(process.waitForFinished(30000) && process.exitCode() == 0);
  ASSERT_TRUE(QResource::registerResource(bundle));

  EXPECT_EQ(value(kShell, QStringLiteral("loadResourceData"), {QStringLiteral("logo.svg")}),
            QVariant(QByteArray("<svg/>")));
  // The file can be reached as a resource, so the refusals below come from the host's own check
  // and not from a missing file. For example, x/../../secret.txt taken from ":/resources" would
  // resolve to exactly this path.
  ASSERT_TRUE(QFile::exists(QStringLiteral(":/secret.txt")));
  for (const char* name : {"missing.svg", "../secret.txt", "x/../../secret.txt", "/secret.txt", ""})
    EXPECT_FALSE(
        value(kShell, QStringLiteral("loadResourceData"), {QString::fromLatin1(name)}).isValid())
        << name;
  // Registration holds for the whole process, so without this the bundle would stay visible to
  // later tests.
  QResource::unregisterResource(bundle);
}

}  // namespace
}  // namespace zelvo
