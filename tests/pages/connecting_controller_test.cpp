/*
 * Drives the page that connects this PC to a phone, whether found on the network, reached through
 * its hotspot or typed as an address, against a scripted host and a phone on loopback. A test
 * opens the page, which joins the hotspot if there is one, dials the peer and swaps presences,
 * then hands over a transfer controller or shows a retry box. The base fixture covers attempts
 * that end before a connection, and the derived one adds a listening phone. The connect service
 * and the analytics observer are process-wide, so the fixture sets them on entry and puts them
 * back on exit. The navigator owns the page, so a null `page` shows that it was destroyed.
 */
#include "pages/connecting/connecting_controller.h"

#include <gtest/gtest.h>
#include <QPointer>

#include "analytics/analytics.h"
#include "common/channel_names.h"
#include "common/utils.h"
#include "connecting/connect_service.h"
#include "connecting/peer_document_factory.h"
#include "pages/routes.h"
#include "pages/scan/scan_controller.h"
#include "support/await.h"
#include "support/fake_host.h"
#include "support/fake_phone.h"
#include "support/netns.h"
#include "transfer/message/user_kicked_message.h"
#include "transfer/socket/transfer_controller.h"
#include "transfer/webserver/web_file_server.h"

// The attempts that connect out stay in here: the peer is a scripted phone on loopback.
ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using channel_names::kBusiness;
using channel_names::kShell;
using test::waitUntil;
using namespace std::chrono_literals;

// Names the adapter both in the hotspot entry and as the key of the "adapters" answer; the two
// must agree for a check to find the entry.
const QString kAdapter = QStringLiteral("wlan0");
const QString kLoopback = QStringLiteral("127.0.0.1");
const QString kPhoneId = QStringLiteral("PHONE-1");

// A password of nullopt means none is known, which differs from a known one; the join sends the
// empty text for it.
HotspotUser phoneHotspot(std::optional<QString> password) {
  return HotspotUser{kAdapter, QStringLiteral("Ann"), std::move(password), 2,
                     QStringLiteral("EuloL-QW5u")};
}

Peer peerAt(const QString& address) {
  Peer user;
  user.id = kPhoneId;
  user.name = QStringLiteral("Ann's phone");
  user.address = address;
  return user;
}

// The adapter entry "adapters" reports: on the network or not, with its addresses.
QVariantMap adapterEntry(int wirelessState, const QString& address, const QString& gateway) {
  const QVariantList addresses{QVariantMap{{"Address", address}}};
  const QVariantList gateways{QVariantMap{{"Address", gateway}}};
  return QVariantMap{{"Wireless", true},
                     {"WirelessState", wirelessState},
                     {"AddressList", addresses},
                     {"GatewayList", gateways}};
}

// The connecting page above the scan page and the home page, on a scripted host; the transfer
// page is "shown" by recording the connection and the routes left at that moment.
class ConnectingControllerTest : public test::FakeHostTest {
 protected:
  // Defaults describe a PC whose attempts fail: the join is refused, no adapter is listed and the
  // retry box answers 0, which leads home. A test overrides just the answers it needs to get
  // further.
  ConnectingControllerTest() {
    host.answer(kBusiness, "userid", QStringLiteral("0B7A1C52-5D43-4C38-9E5B-0C1D2E3F4A5B"));
    host.answer(kBusiness, "username", QStringLiteral("Desk"));
    host.answer(kBusiness, "avatar", 3);
    host.answerNull(kBusiness, "setFlutterViewMargin");
    host.answer(kBusiness, "alert", 0);
    host.answer(kShell, "appVersion", QStringLiteral("5.1.28.0"));
    host.answer(kShell, "osVersion", QStringLiteral("12"));
    host.answer(kShell, "deviceCategory", QStringLiteral("desktop"));
    host.answer(kShell, "screenWidth", 1920);
    host.answer(kShell, "screenHeight", 1080);
    host.answer(kShell, "joinWifi", false);
    host.answer(kShell, "adapters", QVariantMap{});
    host.answerNull(kShell, "leaveWifi");
    // Keeps the connect results and drops other events, so the size of `results` is the number of
    // attempts reported. The lambda holds `this`, which is why the destructor must remove it.
    Analytics::setObserver([this](const QString& name, const Json& values) {
      if (name == QLatin1String("UF_SendScanConnect")) results.push_back(values);
    });
    ConnectService::shared().enabled = true;
    navigator.push({routes::kScan, std::make_shared<QObject>()});
  }
  // Pops the pages first, so that a page still open ends its attempt while the host and the
  // observer are there. An open transfer connection is then closed and awaited before its
  // controller is let go. The observer goes after that, because it writes into this fixture.
  ~ConnectingControllerTest() override {
    while (navigator.pop()) {
    }
    if (shown) test::runAwait(shown->close());
    shown.reset();
    Analytics::setObserver({});
    ConnectService::shared().enabled = true;
    WebFileServer::resetForTesting();
  }

  // Stands in for the application around the page: a short pause between adapter checks, and a
  // transfer page that is a mere record. The routes are copied inside the callback because the
  // order matters: the connecting and scan pages must be gone before the transfer page opens.
  ConnectingController::Environment environment() {
    ConnectingController::Environment e;
    e.connectService = &ConnectService::shared();
    e.joinCheckInterval = kInterval;
    e.openTransferPage = [this](std::shared_ptr<SocketTransferController> controller) {
      shown = std::move(controller);
      routesWhenShown = navigator.names();
    };
    return e;
  }

  // Pushes the connecting page for `info` and shows it.
  ConnectingController* open(ConnectionInfo info) {
    // Once this function returns, the navigator's route is what keeps the controller alive, so the
    // returned pointer is good until that route is popped. The route is pushed before onInitState
    // starts the attempt, so that leaving the page finds it on the stack.
    auto made = std::make_shared<ConnectingController>(&navigator, std::move(info), environment());
    page = made.get();
    navigator.push({routes::kConnecting, made});
    page->onInitState();
    return page;
  }

  QList<QVariantList> argumentsOf(const QString& channel, const QString& method) const {
    QList<QVariantList> out;
    for (const auto& call : host.calls(channel, method)) out << call.arguments;
    return out;
  }
  // Compares the whole stack, so a scan page left beneath the connecting page counts as not being
  // home.
  bool backHome() const { return navigator.names() == QStringList{routes::kFirst}; }

  // Short enough for five checks to pass in about 200 ms, long enough for the gaps to be measured.
  static constexpr std::chrono::milliseconds kInterval{40};
  Navigator navigator{{routes::kFirst, std::make_shared<QObject>()}};
  // Turns null by itself when the controller is destroyed, so tests can check for that without
  // keeping the page alive.
  QPointer<ConnectingController> page;
  // Stays null until openTransferPage runs; waiting for it to be set is how a test notices a
  // successful connection.
  std::shared_ptr<SocketTransferController> shown;
  QStringList routesWhenShown;
  std::vector<Json> results;
};

TEST(ConnectingAppver, TheFirstTwoPartsOfTheVersion) {
  // A version with a single part keeps it, "7" giving "v7", and an empty version stays empty
  // instead of becoming a lone "v".
  const std::vector<std::pair<QString, QString>> cases = {
      {"5.1.28.0", "v5.1"}, {"7", "v7"}, {"5.1", "v5.1"}, {"", ""}};
  for (const auto& [verName, shown] : cases)
    EXPECT_EQ(ConnectingController::appverString(verName), shown) << verName.toStdString();
}

TEST_F(ConnectingControllerTest, AnAdapterThatIsNotOnTheNetworkByTheFifthCheckFails) {
  // On the phone's network only from the sixth question on (as an adapter that needs 3 s).
  int checks = 0;
  host.answer(kShell, "joinWifi", true);
  host.script(kShell, "adapters", [&](QVariantList) -> QCoro::Task<MethodResult> {
    ++checks;
    // Checks 1 to 5 report state 0 and a sixth would report 1. A page that asked once too often
    // would therefore go on to connect, and the count of 5 below would fail.
    const int state = checks > ConnectingController::kJoinChecks ? 1 : 0;
    co_return MethodResult::success(
        QVariantMap{{kAdapter, adapterEntry(state, "192.168.43.20", "192.168.43.1")}});
  });
  open(ConnectionInfo::hotspot(phoneHotspot(QStringLiteral("pass1234"))));

  ASSERT_TRUE(waitUntil([&] { return host.count(kBusiness, "alert") == 1; }));
  EXPECT_EQ(checks, 5);
  EXPECT_EQ(argumentsOf(kShell, "joinWifi"),
            (QList<QVariantList>{{kAdapter, "EuloL-QW5u", "pass1234"}}));
  EXPECT_EQ(argumentsOf(kBusiness, "alert"),
            (QList<QVariantList>{{"Time out, Please retry", "Retry"}}));
  // Each check waits its turn.
  const auto adapterCalls = host.calls(kShell, "adapters");
  const qint64 joinedAt = host.calls(kShell, "joinWifi").first().atMs;
  // Five checks have four pauses between them, so the last one comes at least 4 × 40 = 160 ms
  // after the join. This is a lower bound; a slow machine does not break it.
  EXPECT_GE(adapterCalls.last().atMs - joinedAt, 4 * kInterval.count());
  // The box answered 0: back to the home page, the page's failure counted.
  ASSERT_TRUE(waitUntil([&] { return backHome(); }));
  EXPECT_FALSE(page);
  ASSERT_EQ(results.size(), 1u);
  // A hotspot attempt also reports "lan" here; what tells the two kinds apart is the "ap" in the
  // result.
  EXPECT_EQ(results[0]["discover_method_result"], "lan");
  EXPECT_EQ(results[0]["result"], "connect_ap_failed");
}

TEST_F(ConnectingControllerTest, AHotspotJoinsWithItsPasswordOrTheEmptyText) {
  const std::vector<std::pair<std::optional<QString>, QString>> cases = {
      {std::nullopt, ""}, {QStringLiteral("90819072"), "90819072"}};
  for (const auto& [password, sent] : cases) {
    SCOPED_TRACE(sent.toStdString());
    // Calls pile up over the rounds, and the counts below are meant for one attempt.
    host.clearCalls();
    open(ConnectionInfo::hotspot(phoneHotspot(password)));
    ASSERT_TRUE(waitUntil([&] { return backHome(); }));
    ASSERT_EQ(host.count(kShell, "joinWifi"), 1);
    EXPECT_EQ(host.calls(kShell, "joinWifi").first().arguments.value(2), sent);
    // A refused join asks nothing more of the adapter.
    EXPECT_EQ(host.count(kShell, "adapters"), 0);
    // Going home removed the scan page too, so it is put back to give the next round the same
    // stack.
    navigator.push({routes::kScan, std::make_shared<QObject>()});
  }
}

TEST_F(ConnectingControllerTest, RetryStartsANewAttemptAndAnyOtherAnswerGoesHome) {
  // A held call leaves the box open until it is released, which lets the test look at the page
  // between failure and answer.
  host.hold(kBusiness, "alert", 1);
  ConnectingController* c = open(ConnectionInfo::hotspot(phoneHotspot(std::nullopt)));
  ASSERT_TRUE(waitUntil([&] { return host.heldCount(kBusiness, "alert") == 1; }));
  EXPECT_EQ(c->connectType, "ap");
  // A value no real attempt could have, so the later comparison passes only if the retry stamped
  // its own start time.
  c->startTime = 0;
  const qint64 retriedAfter = utils::nowMs();
  // Prepared before the first box is released, since the retry can fail and ask again at once. The
  // first box still answers 1, as the second join shows.
  host.hold(kBusiness, "alert", 2);
  host.release(kBusiness, "alert");

  ASSERT_TRUE(waitUntil([&] { return host.heldCount(kBusiness, "alert") == 1; }));
  EXPECT_EQ(host.count(kShell, "joinWifi"), 2);
  EXPECT_GE(c->startTime, retriedAfter);
  EXPECT_EQ(navigator.top().name, routes::kConnecting);
  host.release(kBusiness, "alert");
  ASSERT_TRUE(waitUntil([&] { return backHome(); }));
  // Still two joins: the answer 2 ended the page without another attempt.
  EXPECT_EQ(host.count(kShell, "joinWifi"), 2);
}

TEST_F(ConnectingControllerTest, GoingBackAbandonsTheJoinShowsNoBoxAndCountsAFailure) {
  host.hold(kShell, "joinWifi", true);
  ConnectingController* c = open(ConnectionInfo::hotspot(phoneHotspot(std::nullopt)));
  // The service is off while the page is connecting, and the check after the release expects it on
  // again once the page has gone.
  EXPECT_FALSE(ConnectService::shared().enabled);
  ASSERT_TRUE(waitUntil([&] { return host.heldCount(kShell, "joinWifi") == 1; }));
  // A copy that outlives the controller. Reading the signal through `c` after onTapBack would
  // touch a destroyed object.
  const OneShot<void> cancel = c->cancelSignal;
  c->onTapBack();  // the controller goes with its route
  EXPECT_TRUE(backHome());
  EXPECT_FALSE(page);
  EXPECT_TRUE(cancel.isCompleted());

  // The join is answered after the page went: no check of the adapter, no box.
  host.release(kShell, "joinWifi");
  // Five intervals, 200 ms, is the time a full round of adapter checks would need, so a join that
  // carried on would be seen by now.
  test::spin(5 * kInterval);
  EXPECT_EQ(host.count(kShell, "adapters"), 0);
  EXPECT_EQ(host.count(kBusiness, "alert"), 0);
  EXPECT_TRUE(ConnectService::shared().enabled);
  // The list is in call order: all zeros first, and the 40 in second place once the page has gone.
  EXPECT_EQ(argumentsOf(kBusiness, "setFlutterViewMargin"),
            (QList<QVariantList>{{0, 0, 0, 0}, {0, 40, 0, 0}}));
  // Exactly one entry: leaving counts the failure, and the late answer to the join must not count
  // it again.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]["discover_method_result"], "lan");
  EXPECT_EQ(results[0]["result"], "connect_ap_failed");
  EXPECT_GE(results[0]["connect_time"].get<qint64>(), 0);
}

// ---- connecting out, inside the private network

class ConnectingOutTest : public ConnectingControllerTest {
 protected:
  // The requirement comes first, before any test body listens or dials. The model set here is
  // later expected as the name of the folder for received files.
  void SetUp() override {
    ZELVO_REQUIRE_PRIVATE_NETWORK();
    fields = test::FakePhone::phoneFields(kLoopback);
    fields.deviceModel = QStringLiteral("SM-G991");
  }

  // The phone accepts the PC's connection and reads its presence.
  std::unique_ptr<test::FakePhone> acceptPc() {
    // Returns null if nobody connects, or if the first message is missing or is not a presence, so
    // callers assert on the result. The phone has not answered yet at this point: the test decides
    // whether it sends a presence, refuses or stays silent. The caller owns the connection.
    auto phone = listener.waitAccepted();
    if (!phone) return nullptr;
    const std::optional<Json> hello = phone->nextMessage();
    if (!hello || (*hello)["msg_type"] != "user_presence") return nullptr;
    pcHello = *hello;
    return phone;
  }

  test::FakePhoneListener listener;
  UserPresenceFields fields;
  Json pcHello;
};

TEST_F(ConnectingOutTest, AnAnsweringPeerOpensTheTransferPageWithOnlyTheHomePageBeneath) {
  struct Case {
    const char* what;
    ConnectionInfo info;
    const char* result;
    // The phone's network is left when the connection ends.
    int leaves;
  };
  const std::vector<Case> cases = {
      {"found on the network", ConnectionInfo::lan(peerAt(kLoopback), kLoopback),
       "connect_lan_success", 0},
      {"its hotspot", ConnectionInfo::hotspot(phoneHotspot(QStringLiteral("pass1234"))),
       "connect_ap_success", 1},
  };
  host.answer(kShell, "joinWifi", true);
  // State 1 lets the first check succeed, and loopback as both address and gateway brings the
  // hotspot attempt to the same listener as the LAN attempt.
  host.answer(kShell, "adapters", QVariantMap{{kAdapter, adapterEntry(1, kLoopback, kLoopback)}});
  ASSERT_TRUE(listener.listen(QHostAddress(kLoopback), kControlPort));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    results.clear();
    host.clearCalls();
    open(c.info);
    auto phone = acceptPc();
    ASSERT_TRUE(phone);
    EXPECT_EQ(pcHello["ip"], "127.0.0.1");
    EXPECT_EQ(pcHello["status"], "SEND");
    phone->sendPresence(kPhoneId, QString(), fields);

    ASSERT_TRUE(waitUntil([&] { return shown != nullptr; }));
    EXPECT_EQ(routesWhenShown, QStringList{routes::kFirst});
    EXPECT_FALSE(page);
    // In the hotspot round nothing before the phone's presence named this id, so it must have been
    // taken from that message.
    EXPECT_EQ(shown->target.id, kPhoneId);
    EXPECT_TRUE(shown->connection);
    // Received files go to a folder named after the phone's model.
    auto folder = std::dynamic_pointer_cast<PeerRepositoryDirectory>(
        shown->config.documentFactory->repository());
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->deviceName().value(), std::optional<QString>("SM-G991"));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["result"], c.result);
    EXPECT_EQ(host.count(kBusiness, "alert"), 0);

    EXPECT_EQ(host.count(kShell, "leaveWifi"), 0) << "left while the connection is open";
    test::runAwait(shown->close());
    // For the LAN round `leaves` is 0 and this wait ends at once; the pause after it is what gives
    // a wrong leaveWifi time to appear. In the hotspot round the same pause would reveal a second
    // one.
    ASSERT_TRUE(waitUntil([&] { return host.count(kShell, "leaveWifi") >= c.leaves; }));
    test::spin(50ms);
    EXPECT_EQ(host.count(kShell, "leaveWifi"), c.leaves);
    // Without this the next round would find the old controller and take it for its own success.
    shown.reset();
    navigator.push({routes::kScan, std::make_shared<QObject>()});
  }
}

TEST_F(ConnectingOutTest, NobodyListeningShowsTheRetryBox) {
  // The listener was never told to listen, so the dial to loopback finds no one. The default
  // answer 0 then closes the page.
  open(ConnectionInfo::lan(peerAt(kLoopback), kLoopback));
  ASSERT_TRUE(waitUntil([&] { return host.count(kBusiness, "alert") == 1; }));
  ASSERT_TRUE(waitUntil([&] { return backHome(); }));
  EXPECT_FALSE(shown);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]["result"], "connect_lan_failed");
}

TEST_F(ConnectingOutTest, GoingBackWhileThePeerIsSilentDropsTheConnectionAndShowsNoBox) {
  ASSERT_TRUE(listener.listen(QHostAddress(kLoopback), kControlPort));
  ConnectingController* c = open(ConnectionInfo::lan(peerAt(kLoopback), kLoopback));
  // The phone has read the PC's presence and sends none back, which leaves the attempt waiting for
  // its answer when the user goes back.
  auto phone = acceptPc();
  ASSERT_TRUE(phone);
  const OneShot<void> cancel = c->cancelSignal;
  c->onTapBack();  // the controller goes with its route
  EXPECT_FALSE(page);
  EXPECT_TRUE(cancel.isCompleted());
  EXPECT_TRUE(phone->waitDisconnected());
  // Too late to answer: nothing is shown.
  phone->sendPresence(kPhoneId, QString(), fields);
  test::spin(200ms);
  EXPECT_FALSE(shown);
  EXPECT_EQ(host.count(kBusiness, "alert"), 0);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]["result"], "connect_lan_failed");
}

TEST_F(ConnectingOutTest, RetryAfterThePeerRefusedTriesAgain) {
  host.hold(kBusiness, "alert", 1);
  ASSERT_TRUE(listener.listen(QHostAddress(kLoopback), kControlPort));
  open(ConnectionInfo::lan(peerAt(kLoopback), kLoopback));
  auto refusing = acceptPc();
  ASSERT_TRUE(refusing);
  // A refusal after the connection was made must end in the same retry box as a failed dial.
  refusing->sendFrame(UserKickedMessage(kPhoneId, QString(), kPhoneId).toJson());
  ASSERT_TRUE(waitUntil([&] { return host.heldCount(kBusiness, "alert") == 1; }));
  host.release(kBusiness, "alert");

  // A second accept on the same listener shows that the retry dialled afresh and did not reuse the
  // refused connection.
  auto phone = acceptPc();
  ASSERT_TRUE(phone);
  phone->sendPresence(kPhoneId, QString(), fields);
  ASSERT_TRUE(waitUntil([&] { return shown != nullptr; }));
  EXPECT_EQ(routesWhenShown, QStringList{routes::kFirst});
}

TEST_F(ConnectingOutTest, ATypedAddressIsDialledExactlyAndBadInputDialsNothing) {
  // A peer on the control port of this machine that must never be reached, and the one typed.
  test::FakePhoneListener decoy;
  ASSERT_TRUE(decoy.listen(QHostAddress(kLoopback), kControlPort));
  const QString target = QStringLiteral("127.0.0.2");
  const quint16 targetPort = 45001;
  ASSERT_TRUE(listener.listen(QHostAddress(target), targetPort));

  // Joins the real scan page to the real connecting page, unlike open(). The factory sets `page`,
  // so a null `page` means that no connecting page was made. The pause of an hour keeps repeated
  // scans out of the test.
  auto scan = std::make_shared<ScanController>(
      &navigator, ScanType::pc, std::chrono::hours(1), [this](Navigator*, ConnectionInfo info) {
        auto made =
            std::make_shared<ConnectingController>(&navigator, std::move(info), environment());
        page = made.get();
        return Navigator::Route{routes::kConnecting, made};
      });
  navigator.push({routes::kScan, scan});
  for (const char* typed : {"127.0.0.2:0", "127.0.0.2:45001:1", "localhost:45001", "0.0.0.0:45001",
                            "127.000.0.2:45001"}) {
    SCOPED_TRACE(typed);
    scan->connectByAddress(QString::fromLatin1(typed));
    EXPECT_NE(scan->addressProblemKey(), nullptr);
  }
  EXPECT_FALSE(page);
  EXPECT_FALSE(listener.waitAccepted(300ms));

  scan->connectByAddress(QStringLiteral("127.0.0.2:45001"));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->peerName(), "127.0.0.2:45001");
  // The page was built by the scan page's factory and not by open(), so the attempt has to be
  // started by hand.
  page->onInitState();
  auto phone = acceptPc();
  ASSERT_TRUE(phone);
  // The presence names this PC's address on the way to the peer.
  EXPECT_EQ(pcHello["ip"], "127.0.0.1");
  phone->sendPresence(kPhoneId, QString(), fields);
  ASSERT_TRUE(waitUntil([&] { return shown != nullptr; }));
  // Two scan routes lay beneath the connecting page here, the fixture's and this test's, and both
  // must be gone.
  EXPECT_EQ(routesWhenShown, QStringList{routes::kFirst});
  EXPECT_EQ(shown->target.id, kPhoneId);
  ASSERT_EQ(results.size(), 1u);
  // A typed address is counted like a peer found on the network.
  EXPECT_EQ(results[0]["result"], "connect_lan_success");
  EXPECT_FALSE(decoy.waitAccepted(100ms));
}

}  // namespace
}  // namespace zelvo
