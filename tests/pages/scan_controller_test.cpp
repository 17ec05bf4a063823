/*
 * Tests the scan page on a scripted host: Wi-Fi scans and discovery announcements feed one list of
 * peers, the radar shows the first of them, and a tap or a typed address leads to the connecting
 * page. The host's scripts read the fixture's members at each call, so a test changes what the
 * next scan sees by assigning `adapters`, `networks` or `typed`. The connecting page is replaced
 * by a factory that records the connection info in `pushed`. The hotspot service and the platform
 * mediator are process-wide and are reset around each test. The radar geometry and the address
 * parser are tested on their own, without a page.
 */
#include "pages/scan/scan_controller.h"

#include <gtest/gtest.h>
#include <QRectF>
#include <QSignalSpy>
#include <cmath>
#include <numbers>

#include "common/channel_names.h"
#include "connecting/discover_service.h"
#include "host_events/platform_mediator.h"
#include "hotspot/hotspot_service.h"
#include "hotspot/ssid_helper.h"
#include "l10n/app_localizations.h"
#include "pages/connecting/peer_address.h"
#include "pages/routes.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using namespace std::chrono_literals;
using channel_names::kBusiness;
using channel_names::kShell;
using test::runAwait;
using test::waitUntil;

// Also the host's answer to "userid", so an announcement with this id is one from the PC itself.
const QString kLocalId = QStringLiteral("0B7A1C52-5D43-4C38-9E5B-0C1D2E3F4A5B");

// A phone's network name of the scheme with a password mode, an avatar and a user name.
QString phoneSsid(QChar prefix, int passwordMode, int icon, const QString& userName) {
  // The password mode sits from bit 13 up, the icon in the four bits from 9, so an icon above 15
  // would spill into the mode. The value is then written as three base-62 digits, highest first.
  // Mode 1 with icon 5 gives 8192 + 2560 + 85 = 10837, which is 2 × 3844 + 50 × 62 + 49, so the
  // name takes the alphabet's characters 2, 50 and 49.
  const int value = (passwordMode << 13) | (icon << 9) | 0x55;
  const QString& a = SsidHelper::kAlphabet;
  return prefix + a[value / 3844 % 62] + a[value / 62 % 62] + a[value % 62] + QLatin1Char('x') +
         QLatin1Char('-') + QString::fromLatin1(userName.toUtf8().toBase64());
}

// The address given here is the one the tests later expect as the peer's address and as the local
// address of the connection.
DiscoverUserInfo announcement(const QString& id, const QString& name, int icon = 2) {
  UserPresenceFields fields;
  fields.userName = name;
  fields.userIcon = icon;
  fields.presence = true;
  return DiscoverUserInfo{UserPresenceMessage(id, kLocalId, fields), QStringLiteral("10.77.0.1")};
}

// The scan page's controller on a scripted host: Wi-Fi adapters that see the networks of
// `networks`, the business channel's password prompt answering `typed`, and a navigator with the
// home page beneath the scan page.
class ScanControllerTest : public test::FakeHostTest {
 protected:
  // The services are reset before the host is scripted, so that nothing a former test left in them
  // reaches this one. An adapter missing from `networks` answers null, which is not the same as an
  // empty list, and an unset `typed` answers null as a cancelled prompt does.
  ScanControllerTest() {
    PlatformMediator::resetForTesting();
    HotspotService::resetForTesting();
    host.answer(kBusiness, "userid", kLocalId);
    host.answer(kBusiness, "username", QStringLiteral("Ann"));
    host.answer(kBusiness, "avatar", 3);
    host.answerNull(kBusiness, "language");
    host.script(kShell, "adapters", [this](QVariantList) -> QCoro::Task<MethodResult> {
      co_return MethodResult::success(adapters);
    });
    host.script(kShell, "scanWifi", [this](QVariantList args) -> QCoro::Task<MethodResult> {
      const QString adapter = args.value(0).toString();
      if (!networks.contains(adapter)) co_return MethodResult::success();
      co_return MethodResult::success(networks.value(adapter).toList());
    });
    host.script(kBusiness, "input", [this](QVariantList) -> QCoro::Task<MethodResult> {
      co_return typed ? MethodResult::success(*typed) : MethodResult::success();
    });
  }
  // The page goes first, through both of its owners, while the services it listens to still have
  // their state; they are reset afterwards.
  ~ScanControllerTest() override {
    controller.reset();
    navigator.reset();
    HotspotService::resetForTesting();
    PlatformMediator::resetForTesting();
  }

  // The scan page on top of the home page. A long pause: one scan unless a test wants more.
  ScanController& open(ScanType type = ScanType::mobile, std::chrono::milliseconds pause = 1h) {
    navigator = std::make_unique<Navigator>(Navigator::Route{routes::kHome, nullptr});
    // Both the fixture and the navigator own the controller; a test that wants it destroyed by
    // leaving the page must drop `controller` first. Calling open() again replaces page and
    // navigator, so references from an earlier call are no longer valid, while `pushed` keeps its
    // entries.
    auto made = std::make_shared<ScanController>(
        navigator.get(), type, pause, [this](Navigator*, ConnectionInfo info) {
          pushed.push_back(info);
          return Navigator::Route{routes::kConnecting, nullptr};
        });
    controller = made;
    navigator->push(Navigator::Route{routes::kScan, made});
    // Attached before onInitState, so that updates sent while the page starts are recorded too.
    updates = std::make_unique<QSignalSpy>(made.get(), &ScanController::updateRequested);
    made->onInitState();
    return *made;
  }
  // Reading empties the record. Tests therefore also call it and ignore the result, to look at
  // nothing but the updates of the next step.
  QStringList updatedIds() {
    QStringList ids;
    for (const QList<QVariant>& call : *updates) ids << call.first().toStringList();
    updates->clear();
    return ids;
  }
  // Writes a hotspot as adapter and network name, so that the same network seen by two adapters
  // gives two distinct entries; a discovered peer is written by its name.
  static QStringList shown(const std::vector<FoundPeer>& users) {
    QStringList out;
    for (const FoundPeer& user : users) {
      if (user.hotspotUser())
        out << user.hotspotUser()->adapter + QLatin1Char(' ') + user.hotspotUser()->ssid;
      else
        out << user.name();
    }
    return out;
  }

  QVariantMap adapters;
  QHash<QString, QVariant> networks;  // adapter → list of names (absent: a null answer)
  // Unset stands for a cancelled prompt, an empty text for one confirmed without input.
  std::optional<QString> typed;
  std::unique_ptr<Navigator> navigator;
  std::shared_ptr<ScanController> controller;
  std::unique_ptr<QSignalSpy> updates;
  // Grows over the whole test, repeated calls of open() included.
  std::vector<ConnectionInfo> pushed;
};

TEST_F(ScanControllerTest, AWifiScanListsThePhonesHotspotsOfEveryAdapter) {
  const QString pcName = SsidHelper::generateSsid(QStringLiteral("Bob"), 4);
  const QString fixed = phoneSsid(u'A', 1, 5, QStringLiteral("Eve"));
  const QVariantMap adapter{{QStringLiteral("Description"), QStringLiteral("Wi-Fi")}};
  struct Case {
    const char* what;
    QVariantMap adapters;
    QHash<QString, QVariant> networks;
    QStringList shown;
    QString notAsked = {};
  };
  // In the first case "E-Zm9v" and "Bx-Qm9i" are dropped because the part before the dash is too
  // short, and "androidAP" because of its lower-case start. In the third, wlan0 would report
  // AndroidAP_0 if it were asked, so its absence shows that the adapter was skipped; wlan1 is
  // asked and answers null.
  const std::vector<Case> cases = {
      {"phones' forms kept, other networks dropped",
       {{"wlan0", adapter}},
       {{"wlan0", QStringList{"HomeWifi", "AndroidAP_3f2a", "DIRECT-xy-Pixel", pcName, "E-Zm9v",
                              fixed, "androidAP", "Bx-Qm9i"}}},
       {"wlan0 AndroidAP_3f2a", "wlan0 DIRECT-xy-Pixel", "wlan0 " + pcName, "wlan0 " + fixed}},
      {"the same network from two adapters twice, from one adapter once",
       {{"wlan0", adapter}, {"wlan1", adapter}},
       {{"wlan0", QStringList{"AndroidAP_1", "AndroidAP_1"}},
        {"wlan1", QStringList{"AndroidAP_1"}}},
       {"wlan0 AndroidAP_1", "wlan1 AndroidAP_1"}},
      {"an adapter without an entry is not asked; one that answers null gives nothing",
       {{"wlan0", QVariant()}, {"wlan1", adapter}, {"wlan2", adapter}},
       {{"wlan0", QStringList{"AndroidAP_0"}}, {"wlan2", QStringList{"AndroidAP_2"}}},
       {"wlan2 AndroidAP_2"},
       "wlan0"},
      {"no adapters", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    adapters = c.adapters;
    networks = c.networks;
    host.clearCalls();
    // A new controller for each case, because getUsers leaves out networks that the page already
    // lists. It needs neither a navigator nor onInitState.
    ScanController scan(nullptr, ScanType::mobile);
    EXPECT_EQ(shown(runAwait(scan.getUsers())), c.shown);
    for (const test::FakeHost::Call& call : host.calls(kShell, "scanWifi"))
      EXPECT_NE(call.arguments.value(0).toString(), c.notAsked);
  }
}

TEST_F(ScanControllerTest, HotspotsCarryWhatTheirNamesTell) {
  const QString pcName = SsidHelper::generateSsid(QStringLiteral("Bob"), 4);
  const QString fixed = phoneSsid(u'A', 1, 5, QStringLiteral("Eve"));
  const QString open = QStringLiteral("Fa3c-") + QString::fromLatin1(QByteArray("Kim").toBase64());
  // A plain true is enough: the scan needs the adapter to have some value, not a particular one.
  adapters = {{QStringLiteral("wlan0"), true}};
  networks = {{QStringLiteral("wlan0"), QStringList{pcName, fixed, open, "AndroidAP_1"}}};
  ScanController scan(nullptr, ScanType::mobile);
  const std::vector<FoundPeer> users = runAwait(scan.getUsers());
  ASSERT_EQ(users.size(), 4u);
  struct Expect {
    QString name;
    std::optional<QString> password;
    int icon;
  };
  // An empty password and no password are different results. Kim's network is known to be open,
  // while nothing is known about AndroidAP_1, so the user has to be asked for its password. Bob's
  // password is derived from the network name, and the fixed one goes with mode 1.
  const std::vector<Expect> expected = {
      {"Bob", SsidHelper::generatePassword(pcName), 4},
      {"Eve", QStringLiteral("90819072"), 5},
      {"Kim", QString(), 3},  // short form: an open network, icon from the code's second character
      {"AndroidAP_1", std::nullopt, 0},
  };
  // Compares by position, so the users must come in the order in which the adapter reported the
  // networks.
  for (std::size_t i = 0; i < users.size(); ++i) {
    SCOPED_TRACE(i);
    const HotspotUser& h = *users[i].hotspotUser();
    EXPECT_EQ(h.name, expected[i].name);
    EXPECT_EQ(h.password, expected[i].password);
    EXPECT_EQ(h.icon, expected[i].icon);
    EXPECT_EQ(users[i].name(), expected[i].name);
    EXPECT_EQ(users[i].foundTypeImageName(), "ic_hotspot.png");
    EXPECT_EQ(users[i].filterId(), QString::number(h.hash()));
  }
}

TEST_F(ScanControllerTest, TheScanRepeatsAndListsEachNetworkOnce) {
  adapters = {{QStringLiteral("wlan0"), true}};
  networks = {{QStringLiteral("wlan0"), QStringList{"AndroidAP_1", "DIRECT-ab-TV"}}};
  ScanController& scan = open(ScanType::mobile, 1ms);
  // Several scans have to run before the list is looked at; after a single one a missing check for
  // duplicates would go unnoticed.
  ASSERT_TRUE(waitUntil([&] { return host.count(kShell, "scanWifi") >= 4; }));
  EXPECT_EQ(shown(scan.users()), (QStringList{"wlan0 AndroidAP_1", "wlan0 DIRECT-ab-TV"}));
  EXPECT_TRUE(updatedIds().contains("usersViewId"));
  // A network seen later joins the list.
  networks = {{QStringLiteral("wlan0"), QStringList{"AndroidAP_1", "AndroidAP_2"}}};
  // Three entries are the two old ones plus AndroidAP_2. DIRECT-ab-TV stays listed although the
  // new scan no longer reports it.
  ASSERT_TRUE(waitUntil([&] { return scan.users().size() == 3; }));
  EXPECT_EQ(shown(scan.users()).last(), "wlan0 AndroidAP_2");

  scan.onDispose();
  EXPECT_FALSE(scan.isScanning());
  // Counts "adapters" because a scan begins with that question. With a pause of 1 ms, 50 ms would
  // hold many more scans if the loop were still running.
  const int scans = host.count(kShell, "adapters");
  test::spin(50ms);
  EXPECT_EQ(host.count(kShell, "adapters"), scans);
}

TEST_F(ScanControllerTest, ThePCsOwnHotspotEmptiesTheListAndTheNextScanFillsItAgain) {
  adapters = {{QStringLiteral("wlan0"), true}};
  networks = {{QStringLiteral("wlan0"), QStringList{"AndroidAP_1"}}};
  ScanController& scan = open(ScanType::mobile, 1ms);
  // A discovered peer is added beside the network, so that the test can see both kinds of entry
  // disappear.
  Q_EMIT DiscoverService::shared().discovered(announcement("PEER-1", "Pixel 8"));
  ASSERT_TRUE(waitUntil([&] { return scan.users().size() == 2; }));

  // A failed creation changes nothing.
  Q_EMIT HotspotService::shared().announced(Hotspot::failure());
  EXPECT_EQ(scan.users().size(), 2u);
  updatedIds();
  Q_EMIT HotspotService::shared().announced(Hotspot::success("Etu3x-QW5u", "abcdefgh"));
  // Checked right after the signal, before the event loop runs, so the list must be emptied in the
  // handler itself and a new scan cannot have refilled it.
  EXPECT_TRUE(scan.users().empty());
  EXPECT_TRUE(updatedIds().contains("usersViewId"));
  ASSERT_TRUE(waitUntil([&] { return !scan.users().empty(); }));
  // AndroidAP_1 can return only if the page also forgot that it had listed it. The discovered peer
  // stays away until it announces itself again.
  EXPECT_EQ(shown(scan.users()), QStringList{"wlan0 AndroidAP_1"});
}

TEST_F(ScanControllerTest, DiscoveredPeersAreListedOnceAndNeverThisPC) {
  ScanController& scan = open();
  DiscoverService& discovery = DiscoverService::shared();
  Q_EMIT discovery.discovered(announcement(kLocalId, "This PC"));
  Q_EMIT discovery.discovered(announcement("PEER-1", "Pixel 8", 6));
  Q_EMIT discovery.discovered(announcement("PEER-1", "Pixel 8", 6));
  Q_EMIT discovery.discovered(announcement("PEER-2", "Desk"));
  ASSERT_TRUE(waitUntil([&] { return scan.users().size() == 2; }));
  // Two entries could be reached before all four announcements were handled; the pause gives a
  // wrong third one time to show.
  test::spin(20ms);
  EXPECT_EQ(shown(scan.users()), (QStringList{"Pixel 8", "Desk"}));
  const FoundPeer& first = scan.users().front();
  EXPECT_EQ(first.filterId(), "PEER-1");
  EXPECT_EQ(first.address(), "10.77.0.1");
  EXPECT_EQ(first.icon(), 6);
  EXPECT_EQ(first.foundTypeImageName(), "ic_wlan.png");

  // Gone from the page: announcements no longer reach it.
  scan.onDispose();
  Q_EMIT discovery.discovered(announcement("PEER-3", "Late"));
  test::spin(20ms);
  EXPECT_EQ(scan.users().size(), 2u);
}

// Positions by number of peers: 1 to 4 peers fill as many, 5 peers give four and the "more" entry,
// and 6 still give five positions.
TEST_F(ScanControllerTest, TheRadarShowsFourPeersAndMoreFromFivePeersOn) {
  ScanController& scan = open();
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    Q_EMIT DiscoverService::shared().discovered(
        announcement(QStringLiteral("PEER-%1").arg(n), QStringLiteral("Phone %1").arg(n), n));
    ASSERT_TRUE(waitUntil([&] { return scan.users().size() == std::size_t(n); }));
    const std::vector<FoundPeerModel> models = scan.radarModels();
    ASSERT_EQ(models.size(), std::size_t(std::min(n, 5)));
    // From five peers on, the fifth peer gives up its place to the "more" entry, so just the first
    // four are compared with the list.
    const int peers = n >= 5 ? 4 : n;
    for (int i = 0; i < peers; ++i) {
      ASSERT_TRUE(models[i].user);
      EXPECT_EQ(models[i].user->filterId(), scan.users()[i].filterId());
      EXPECT_EQ(models[i].name, QStringLiteral("Phone %1").arg(i + 1));
      EXPECT_EQ(models[i].icon, QStringLiteral("basic/Avatar/ID_%1.png").arg(i + 1));
    }
    if (n >= 5) {
      EXPECT_TRUE(models.back().isMore());
      EXPECT_EQ(models.back().icon, "pc/more.png");
      EXPECT_EQ(models.back().name, l10n::text("myPhonePageOtherFoundDevices"));
    }
  }
  // The more position opens the list of all six.
  QSignalSpy more(&scan, &ScanController::moreListRequested);
  // Tapping "more" must send the signal once and leave the list alone; it stands for no peer, so
  // no connecting page is pushed.
  scan.onTapUser(scan.radarModels().back());
  EXPECT_EQ(more.size(), 1);
  EXPECT_EQ(scan.users().size(), 6u);
  EXPECT_TRUE(pushed.empty());
}

TEST(RadarTest, PositionsSitOnTheRingUpwardsFirstAndInsideTheBox) {
  const double width = 400;
  std::vector<QRectF> boxes;
  for (int i = 0; i < radar::kMaxSlots; ++i) {
    SCOPED_TRACE(i);
    const QPointF c = radar::slotCentre(i, width);
    // With a width of 400 the ring's centre is at (200, 150), and each slot must lie 103.5 from
    // it.
    EXPECT_NEAR(std::hypot(c.x() - width / 2, c.y() - 150), 103.5, 1e-9);
    const QRectF box(c.x() - 40, c.y() - 40, 80, 80);
    // The square is 300 wide, half of it 150. A slot's box reaches at most 103.5 + 40 = 143.5 from
    // the centre along either axis, so it fits at whatever angle it sits.
    EXPECT_TRUE(QRectF(width / 2 - 150, 0, 300, 300).contains(box));
    // Compares each box with those before it, which covers every pair once the loop is done.
    for (const QRectF& other : boxes) EXPECT_FALSE(other.intersects(box));
    boxes.push_back(box);
  }
  // Negative angles turn upwards: the first to the upper right, the second near the top.
  EXPECT_GT(radar::slotCentre(0, width).x(), 200);
  // On screen y grows downwards, so a value below 150 lies above the centre.
  EXPECT_LT(radar::slotCentre(0, width).y(), 150);
  // The second slot sits at 95 degrees: 103.5 × sin 95° is about 103.1, which puts it at a y of
  // about 46.9.
  EXPECT_NEAR(radar::slotCentre(1, width).y(), 150 - 103.5 * std::sin(95 * std::numbers::pi / 180),
              1e-9);
  EXPECT_LT(radar::slotCentre(2, width).x(), 200);
  EXPECT_GT(radar::slotCentre(3, width).y(), 150);
  EXPECT_GT(radar::slotCentre(4, width).x(), 200);
}

TEST_F(ScanControllerTest, TappingAPeerOpensTheConnectingPageWithWhatJoinsIt) {
  adapters = {{QStringLiteral("wlan0"), true}};
  const QString pcName = SsidHelper::generateSsid(QStringLiteral("Bob"), 4);
  networks = {{QStringLiteral("wlan0"), QStringList{pcName}}};
  ScanController& scan = open(ScanType::pc);
  Q_EMIT DiscoverService::shared().discovered(announcement("PEER-1", "Pixel 8"));
  ASSERT_TRUE(waitUntil([&] { return scan.users().size() == 2; }));
  // Looks for the entry by its kind, because the scan and the announcement may finish in either
  // order. It returns a copy, or a default peer if there is none.
  const auto find = [&](bool hotspot) {
    for (const FoundPeer& user : scan.users())
      if (user.isHotspot() == hotspot) return user;
    return FoundPeer();
  };
  const FoundPeer peer = find(false);
  const FoundPeer hotspot = find(true);
  runAwait(scan.pushConnectPage(peer));
  runAwait(scan.pushConnectPage(hotspot));
  EXPECT_EQ(host.count(kBusiness, "input"), 0) << "nobody is asked for a known password";
  ASSERT_EQ(pushed.size(), 2u);
  ASSERT_TRUE(pushed[0].isLan());
  EXPECT_EQ(pushed[0].user->id, "PEER-1");
  // This is the address that came with the announcement.
  EXPECT_EQ(pushed[0].localAddress, "10.77.0.1");
  ASSERT_TRUE(pushed[1].hotspotUser);
  EXPECT_FALSE(pushed[1].isLan());
  EXPECT_EQ(*pushed[1].hotspotUser, *hotspot.hotspotUser());
  // The password worked out from the network name during the scan travels along, which is why no
  // prompt was needed.
  EXPECT_EQ(pushed[1].hotspotUser->password, SsidHelper::generatePassword(pcName));
  EXPECT_EQ(navigator->top().name, routes::kConnecting);
}

TEST_F(ScanControllerTest, AHotspotWithoutPasswordAsksForOne) {
  adapters = {{QStringLiteral("wlan0"), true}};
  networks = {{QStringLiteral("wlan0"), QStringList{"AndroidAP_1"}}};
  struct Case {
    const char* what;
    std::optional<QString> typed;
  };
  // Cancelling and confirming an empty text must have the same effect: no page is opened and the
  // entry still has no password, so the next tap asks again.
  const std::vector<Case> leaves = {{"cancelled", std::nullopt}, {"left empty", QString()}};
  for (const Case& c : leaves) {
    SCOPED_TRACE(c.what);
    ScanController& scan = open();
    ASSERT_TRUE(waitUntil([&] { return scan.users().size() == 1; }));
    typed = c.typed;
    host.clearCalls();
    runAwait(scan.pushConnectPage(scan.users()[0]));
    EXPECT_EQ(host.count(kBusiness, "input"), 1);
    EXPECT_TRUE(pushed.empty());
    EXPECT_EQ(navigator->top().name, routes::kScan);
    EXPECT_FALSE(scan.users()[0].hotspotUser()->password);
  }

  ScanController& scan = open();
  ASSERT_TRUE(waitUntil([&] { return scan.users().size() == 1; }));
  typed = QStringLiteral("s3cret pass");
  host.clearCalls();
  // Takes the way a real tap takes, through the radar entry. The push happens after the prompt has
  // been answered, so the test has to wait for it.
  scan.onTapUser(scan.radarModels()[0]);
  ASSERT_TRUE(waitUntil([&] { return !pushed.empty(); }));
  const QVariantList prompt = host.calls(kBusiness, "input").value(0).arguments;
  EXPECT_EQ(prompt, (QVariantList{l10n::text("scanPCInput_hotspot"), l10n::text("scanPCTips_Find2"),
                                  l10n::text("scanPCOk")}));
  ASSERT_TRUE(pushed[0].hotspotUser);
  EXPECT_EQ(pushed[0].hotspotUser->password, "s3cret pass");
  EXPECT_EQ(pushed[0].hotspotUser->ssid, "AndroidAP_1");
  // Kept for the next tap, and the network is still the one already listed.
  EXPECT_EQ(scan.users()[0].hotspotUser()->password, "s3cret pass");
  // Empty because the network counts as already listed, even though its entry now holds a password
  // and the scan reports it without one.
  EXPECT_EQ(runAwait(scan.getUsers()).size(), 0u);
  runAwait(scan.pushConnectPage(scan.users()[0]));
  // Still one prompt: the second tap used the stored password.
  EXPECT_EQ(host.count(kBusiness, "input"), 1);
  ASSERT_EQ(pushed.size(), 2u);
  EXPECT_EQ(pushed[1].hotspotUser->password, "s3cret pass");
}

TEST_F(ScanControllerTest, WithoutNavigatorTappingDoesNothing) {
  ScanController scan(nullptr, ScanType::mobile);
  // The hotspot has no password, so a page with a navigator would ask for one; without a navigator
  // the call must end before the prompt.
  runAwait(scan.pushConnectPage(
      FoundPeer::hotspot(HotspotUser{"wlan0", "AndroidAP_1", std::nullopt, 0, "AndroidAP_1"})));
  EXPECT_EQ(host.count(kBusiness, "input"), 0);
}

TEST_F(ScanControllerTest, ConnectToPCTurnsAMobileSearchIntoAPCSearch) {
  ScanController& scan = open(ScanType::mobile);
  PlatformMediator::shared().raise(NativeEvent::connectPc);
  EXPECT_EQ(scan.scanType(), ScanType::pc);
  // The search type is changed in place: just the description is redrawn, and the depth checked at
  // the end shows that no second scan page was pushed.
  EXPECT_EQ(updatedIds(), QStringList{"descriptionId"});
  PlatformMediator::shared().raise(NativeEvent::connectPc);
  EXPECT_EQ(scan.scanType(), ScanType::pc);
  // A second event finds the search already set to PC and must not cause another redraw.
  EXPECT_TRUE(updatedIds().isEmpty());
  EXPECT_EQ(navigator->depth(), 2);
}

TEST_F(ScanControllerTest, BackReturnsToTheHomePageAndLetsGoOfEverything) {
  open();
  // Watches the controller without owning it; with the fixture's share given up next, popping the
  // route has to destroy it.
  QPointer<ScanController> scan(controller.get());
  controller.reset();  // the navigator holds it alone now
  scan->onTapBack();
  EXPECT_EQ(navigator->depth(), 1);
  EXPECT_TRUE(scan.isNull());
  // The page took the connectPc event for itself, and must give it back on leaving so that the
  // event does not reach a destroyed controller.
  EXPECT_EQ(PlatformMediator::shared().ownerCount(NativeEvent::connectPc), 0);
  // Announcements and hotspots after it reach nothing.
  Q_EMIT DiscoverService::shared().discovered(announcement("PEER-1", "Pixel 8"));
  Q_EMIT HotspotService::shared().announced(Hotspot::success("Etu3x-QW5u", "abcdefgh"));
  test::spin(20ms);
}

// ---- connect by address

TEST(PeerAddressTest, OnlyADottedQuadWithAnOptionalPortIsTaken) {
  using Problem = PeerAddress::Problem;
  const struct {
    const char* typed;
    std::variant<PeerAddress, Problem> parsed;
  } cases[] = {
      {"192.168.1.20", PeerAddress{"192.168.1.20", 55283}},
      {"  10.0.0.7:8080 ", PeerAddress{"10.0.0.7", 8080}},
      {"127.0.0.1:1", PeerAddress{"127.0.0.1", 1}},
      {"172.16.254.3:65535", PeerAddress{"172.16.254.3", 65535}},
      {"223.255.255.254", PeerAddress{"223.255.255.254", 55283}},
      {"", Problem::address},
      {"   ", Problem::address},
      {"pc.local", Problem::address},
      {"localhost:55283", Problem::address},
      {"10.1", Problem::address},
      {"10.0.0", Problem::address},
      {"10.0.0.1.5", Problem::address},
      {"10..0.1", Problem::address},
      {"256.1.1.1", Problem::address},
      {"010.0.0.1", Problem::address},
      {"0x0a.0.0.1", Problem::address},
      {"1e2.0.0.1", Problem::address},
      {"+1.0.0.1", Problem::address},
      {"10.0.0.1 ", PeerAddress{"10.0.0.1", 55283}},
      {"10.0.0 .1", Problem::address},
      {"0.0.0.0", Problem::address},
      {"0.1.2.3", Problem::address},
      {"224.0.0.251", Problem::address},
      {"255.255.255.255", Problem::address},
      {"::1", Problem::address},
      {"[fe80::1]:55283", Problem::address},
      {"１９２.168.1.20", Problem::address},
      {"10.0.0.1:", Problem::port},
      {"10.0.0.1:0", Problem::port},
      {"10.0.0.1:65536", Problem::port},
      {"10.0.0.1:080", Problem::port},
      {"10.0.0.1:-1", Problem::port},
      {"10.0.0.1:80:81", Problem::port},
      {"10.0.0.1:http", Problem::port},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The texts are read as UTF-8 because one row holds full-width digits; Qt counts those as
    // digits, yet the parser must refuse them.
    EXPECT_EQ(PeerAddress::parse(QString::fromUtf8(c.typed)), c.parsed);
  }
  // The default port is left out of the text and other ports are shown, so the text parses back to
  // the same address.
  EXPECT_EQ((PeerAddress{"10.0.0.7", 55283}).toString(), "10.0.0.7");
  EXPECT_EQ((PeerAddress{"10.0.0.7", 8080}).toString(), "10.0.0.7:8080");
}

TEST_F(ScanControllerTest, ATypedAddressOpensTheConnectingPageOnlyWhenItParses) {
  ScanController& scan = open();
  updatedIds();
  scan.onTapConnectByAddress();
  // Opening the form shows no problem yet, although the field is still empty; a text is judged
  // when it is submitted.
  EXPECT_TRUE(scan.isAddressFormShown());
  EXPECT_EQ(scan.addressProblemKey(), nullptr);
  EXPECT_EQ(updatedIds(), QStringList{ScanController::kAddressId});

  const std::pair<const char*, const char*> bad[] = {
      {"pc.local", "scanPCAddress_Invalid"},
      {"", "scanPCAddress_Invalid"},
      {"10.0.0.9:99999", "scanPCAddress_Bad_Port"},
  };
  for (const auto& [typed, key] : bad) {
    SCOPED_TRACE(typed);
    scan.connectByAddress(QString::fromLatin1(typed));
    // Must stop the test on null, since the next line reads the key as a C string.
    ASSERT_NE(scan.addressProblemKey(), nullptr);
    EXPECT_STREQ(scan.addressProblemKey(), key);
    EXPECT_TRUE(scan.isAddressFormShown());
    // A refused text redraws the form once, and the form stays open for another try.
    EXPECT_EQ(updatedIds(), QStringList{ScanController::kAddressId});
  }
  EXPECT_TRUE(pushed.empty());
  EXPECT_EQ(navigator->names(), (QStringList{routes::kHome, routes::kScan}));

  scan.connectByAddress(QStringLiteral(" 10.0.0.9:4000"));
  ASSERT_EQ(pushed.size(), 1u);
  // The leading space is gone and the typed port kept. Neither a user nor a hotspot is set,
  // because a typed address says nothing about who is there.
  EXPECT_EQ(pushed[0].typedAddress, (PeerAddress{"10.0.0.9", 4000}));
  EXPECT_FALSE(pushed[0].user);
  EXPECT_FALSE(pushed[0].hotspotUser);
  EXPECT_FALSE(scan.isAddressFormShown());
  // The last bad text left a problem behind; a text that parses must clear it as well as close the
  // form.
  EXPECT_EQ(scan.addressProblemKey(), nullptr);
  EXPECT_EQ(navigator->top().name, routes::kConnecting);
}

TEST_F(ScanControllerTest, CancellingTheAddressFormForgetsItsProblem) {
  ScanController& scan = open();
  scan.onTapConnectByAddress();
  scan.connectByAddress(QStringLiteral("nonsense"));
  scan.onCancelAddress();
  EXPECT_FALSE(scan.isAddressFormShown());
  scan.onTapConnectByAddress();
  // The form opens without the complaint about "nonsense", so the problem was dropped on
  // cancelling or on reopening.
  EXPECT_EQ(scan.addressProblemKey(), nullptr);
  EXPECT_TRUE(pushed.empty());
}

}  // namespace
}  // namespace zelvo
