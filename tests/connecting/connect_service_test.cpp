/*
 * Exercises the decision whether a connecting peer is let in, and the restart of the listeners
 * when a hotspot appears. A fake host records the calls made to the platform and gives prepared
 * answers: first whether the peer is known, then the confirm box, then the storing of a ticked
 * peer. Hotspot tests open real sockets on the loopback address and so need the private network.
 * The web server and discovery are shared by the whole process, so tests that touch them reset
 * them at the end.
 */
#include "connecting/connect_service.h"

#include <gtest/gtest.h>

#include "common/channel_names.h"
#include "connecting/discover_service.h"
#include "connecting/transfer_connect_service.h"
#include "host_events/navigation.h"
#include "hotspot/hotspot_service.h"
#include "l10n/app_localizations.h"
#include "support/await.h"
#include "support/fake_host.h"
#include "support/netns.h"
#include "transfer/socket/discovery.h"
#include "transfer/webserver/web_file_server.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using channel_names::kBusiness;
using test::runAwait;
using test::waitUntil;

// Counts the pages it is asked for and opens none. Clearing context plays an app with nothing on
// screen that could carry a box.
struct FakeNavigation : Navigation {
  bool context = true;
  int opened = 0;
  bool hasContext() const override { return context; }
  void openTransferPage(std::shared_ptr<SocketTransferController>) override { ++opened; }
};

class ConnectServiceTest : public test::FakeHostTest {
 protected:
  ConnectServiceTest() {
    service.setNavigation(&navigation);
    // By default the peer is unknown and storing it succeeds. A test changes this by answering the
    // same method again.
    host.answer(kBusiness, QStringLiteral("queryTrustedDevice"), false);
    host.answer(kBusiness, QStringLiteral("addTrustedDevice"), true);
  }

  Peer peer() const {
    Peer user;
    user.id = QStringLiteral("PHONE-7");
    user.name = QStringLiteral("Ana");
    user.userIcon = 3;
    return user;
  }

  // Declaration order matters: service is constructed from the two above it.
  TransferConnectService transfer;
  DiscoverService discover;
  ConnectService service{transfer, discover};
  FakeNavigation navigation;
};

TEST_F(ConnectServiceTest, TrustedPeerIsLetInWithoutABox) {
  host.answer(kBusiness, QStringLiteral("queryTrustedDevice"), true);
  EXPECT_TRUE(runAwait(service.showTrustAlertIfNeeded(peer())));
  EXPECT_EQ(host.count(kBusiness, QStringLiteral("confirm")), 0);
  EXPECT_EQ(host.calls(kBusiness, QStringLiteral("queryTrustedDevice")).value(0).arguments,
            QVariantList{QStringLiteral("PHONE-7")});
}

// Without a context the peer is let in at once, and even the query for known devices is left out.
TEST_F(ConnectServiceTest, WithoutANavigationContextNobodyIsAsked) {
  navigation.context = false;
  EXPECT_TRUE(runAwait(service.showTrustAlertIfNeeded(peer())));
  EXPECT_TRUE(host.calls().isEmpty());
}

// The answer of the box decides, less 1000 when the tick box was ticked, which stores the peer
// whichever button was chosen.
TEST_F(ConnectServiceTest, BoxAnswerDecidesAndTickStoresThePeer) {
  struct Case {
    int answer;
    bool allowed;
    bool stored;
  };
  // Only 1 lets the peer in. 1001 less 1000 is 1, so it is allowed and stored; 1002 gives 2,
  // refused yet stored; 1000 gives 0, which refuses just like a plain 0.
  for (const Case c : {Case{1, true, false}, Case{2, false, false}, Case{0, false, false},
                       Case{1001, true, true}, Case{1002, false, true}, Case{1000, false, true}}) {
    SCOPED_TRACE(c.answer);
    // Calls add up on the host, so they are cleared for the counts below to concern this case
    // alone.
    host.clearCalls();
    host.answer(kBusiness, QStringLiteral("confirm"), c.answer);
    EXPECT_EQ(runAwait(service.showTrustAlertIfNeeded(peer())), c.allowed);
    const auto confirm = host.calls(kBusiness, QStringLiteral("confirm"));
    ASSERT_EQ(confirm.size(), 1);
    EXPECT_EQ(confirm[0].arguments.value(1).toString(),
              QStringLiteral("Would you accept Ana's connection request?"));
    EXPECT_EQ(confirm[0].arguments.value(4).toString(),
              QStringLiteral("Set it as a trusted device, no need to remind me again."));
    const auto added = host.calls(kBusiness, QStringLiteral("addTrustedDevice"));
    ASSERT_EQ(added.size(), c.stored ? 1 : 0);
    if (c.stored) {
      EXPECT_EQ(added[0].arguments.mid(0, 3),
                (QVariantList{QStringLiteral("PHONE-7"), QStringLiteral("Ana"), 3}));
      // The time of storing changes with each run, so it is only bounded from below. The bound has
      // 13 digits: milliseconds pass, seconds would fail.
      EXPECT_GT(added[0].arguments.value(3).toLongLong(), 1'600'000'000'000LL);
    }
  }
}

// The box speaks the installed catalogue's language, read when it is shown.
TEST_F(ConnectServiceTest, BoxTextsComeFromTheCatalogue) {
  host.answer(kBusiness, QStringLiteral("confirm"), 1);
  l10n::installCatalogue(QLocale(QLocale::German));
  runAwait(service.showTrustAlertIfNeeded(peer()));
  // The catalogue is installed for the whole process. Removing it between the boxes shows that
  // texts are not kept from the first, and leaves later tests in English.
  l10n::removeCatalogue();
  runAwait(service.showTrustAlertIfNeeded(peer()));
  const auto confirm = host.calls(kBusiness, QStringLiteral("confirm"));
  ASSERT_EQ(confirm.size(), 2);
  EXPECT_EQ(confirm[0].arguments.mid(0, 5),
            (QVariantList{QStringLiteral("Zelvo"),
                          QStringLiteral("Möchten Sie die Verbindungsanfrage von Ana annehmen?"),
                          QStringLiteral("Annehmen"), QStringLiteral("Ablehnen"),
                          QStringLiteral("Als vertrauenswürdiges Gerät festlegen und nicht mehr "
                                         "nachfragen.")}));
  EXPECT_EQ(confirm[1].arguments.value(2), QStringLiteral("Accept"));
}

// The device gave up while the box was open: the box is taken down, and an answer that still
// arrives (a ticked one too) neither lets in nor trusts anybody.
TEST_F(ConnectServiceTest, ABoxWhoseDeviceGaveUpIsClosedAndItsAnswerCountsForNothing) {
  // The answer 1001, accepted and ticked, is held back until release, which keeps the box open for
  // as long as the test needs.
  host.hold(kBusiness, QStringLiteral("confirm"), 1001);
  host.answerNull(kBusiness, QStringLiteral("closeConfirm"));
  OneShot<void> exchangeOver;
  auto asking = service.showTrustAlertIfNeeded(peer(), exchangeOver);
  ASSERT_TRUE(waitUntil([&] { return host.heldCount(kBusiness, QStringLiteral("confirm")) == 1; }));
  EXPECT_EQ(host.count(kBusiness, QStringLiteral("closeConfirm")), 0);
  // The sixth argument identifies the box. closeConfirm has to pass the same value, so that it
  // takes down this box and no other.
  const QString prompt =
      host.calls(kBusiness, QStringLiteral("confirm"))[0].arguments.value(5).toString();
  EXPECT_FALSE(prompt.isEmpty());

  exchangeOver.complete();
  ASSERT_TRUE(
      waitUntil([&] { return host.count(kBusiness, QStringLiteral("closeConfirm")) == 1; }));
  EXPECT_EQ(host.calls(kBusiness, QStringLiteral("closeConfirm"))[0].arguments,
            QVariantList{prompt});
  ASSERT_TRUE(host.release(kBusiness, QStringLiteral("confirm")));
  EXPECT_FALSE(runAwait(std::move(asking)));
  // A call that must not happen cannot be waited for, so a wrong one is given 50 ms to turn up.
  // The same goes for closeConfirm below.
  test::spin(std::chrono::milliseconds(50));
  EXPECT_EQ(host.count(kBusiness, QStringLiteral("addTrustedDevice")), 0);

  // Answered in time, the box is not taken down afterwards.
  host.clearCalls();
  host.answer(kBusiness, QStringLiteral("confirm"), 1001);
  OneShot<void> laterOver;
  EXPECT_TRUE(runAwait(service.showTrustAlertIfNeeded(peer(), laterOver)));
  laterOver.complete();
  test::spin(std::chrono::milliseconds(50));
  EXPECT_EQ(host.count(kBusiness, QStringLiteral("closeConfirm")), 0);
  EXPECT_EQ(host.count(kBusiness, QStringLiteral("addTrustedDevice")), 1);
}

TEST_F(ConnectServiceTest, DisabledServiceOpensNoPage) {
  // An empty pointer is enough, because the fake navigation ignores the controller it is given.
  auto controller = std::shared_ptr<SocketTransferController>();
  service.enabled = false;
  service.onConnect(controller);
  EXPECT_EQ(navigation.opened, 0);
  service.enabled = true;
  service.onConnect(controller);
  EXPECT_EQ(navigation.opened, 1);
  // With the service enabled but no context the count stays at 1: both are needed for a page to
  // open.
  navigation.context = false;
  service.onConnect(controller);
  EXPECT_EQ(navigation.opened, 1);
  WebFileServer::resetForTesting();
}

TEST_F(ConnectServiceTest, EveryNewHotspotRestartsOnceAndFailedOnesChangeNothing) {
  ZELVO_REQUIRE_PRIVATE_NETWORK();
  // Offers loopback as the only address, so the server has exactly one to listen on whatever the
  // machine's interfaces are.
  transfer.options.lister = [] {
    return QList<LocalAddress>{{QHostAddress(QHostAddress::LocalHost),
                                QHostAddress(QStringLiteral("255.0.0.0")), QStringLiteral("lo"),
                                1}};
  };
  service.start();
  ASSERT_TRUE(transfer.server);
  const ServerConnection* first = transfer.server.get();

  // An empty name stands for a hotspot that failed. The same server object afterwards means there
  // was no restart.
  service.onHotspot(QString(), QString());
  EXPECT_EQ(transfer.server.get(), first);

  // Two different names in a row, so the second restart has to replace listeners that the first
  // has only just opened.
  service.onHotspot(QStringLiteral("Eabc1-QW5h"), QStringLiteral("abcdefgh"));
  service.onHotspot(QStringLiteral("Eabc2-QW5h"), QStringLiteral("abcdefgh"));
  ASSERT_TRUE(transfer.server);
  // The old listeners are closed: the port can be bound by the one listener left.
  EXPECT_EQ(transfer.server->listeningAddresses().size(), 1);
  EXPECT_TRUE(discover.isBroadcasting());

  service.stop();
  EXPECT_FALSE(transfer.server);
  EXPECT_FALSE(discover.isBroadcasting());
  WebFileServer::resetForTesting();
  Discovery::resetShared();
}

TEST_F(ConnectServiceTest, AnnouncedHotspotsReachIt) {
  ZELVO_REQUIRE_PRIVATE_NETWORK();
  transfer.options.lister = [] {
    return QList<LocalAddress>{{QHostAddress(QHostAddress::LocalHost),
                                QHostAddress(QStringLiteral("255.0.0.0")), QStringLiteral("lo"),
                                1}};
  };
  HotspotService hotspots;
  service.followHotspot(hotspots);
  // A failed announcement must not start services that were not running.
  Q_EMIT hotspots.announced(Hotspot::failure());
  EXPECT_FALSE(transfer.server);
  // A new hotspot restarts the (stopped) services: the listener is there afterwards.
  Q_EMIT hotspots.announced(Hotspot::success(QStringLiteral("Eabc1-QW5h"), "abcdefgh"));
  EXPECT_TRUE(transfer.server);
  service.stop();
  WebFileServer::resetForTesting();
  Discovery::resetShared();
}

TEST(DiscoverServiceTest, TellsOfPresentPeersOnly) {
  DiscoverService discover;
  QStringList seen;
  QObject::connect(&discover, &DiscoverService::discovered,
                   [&](const DiscoverUserInfo& info) { seen << info.address; });

  UserPresenceFields fields;
  // A message without presence must not be reported. The same peer and address are used again with
  // presence set, so only that flag can make the difference.
  fields.presence = false;
  discover.onDiscovered(UserPresenceMessage(QStringLiteral("PHONE-1"), QString(), fields),
                        QHostAddress(QStringLiteral("10.0.0.2")));
  EXPECT_TRUE(seen.isEmpty());

  fields.presence = true;
  discover.onDiscovered(UserPresenceMessage(QStringLiteral("PHONE-1"), QString(), fields),
                        QHostAddress(QStringLiteral("10.0.0.2")));
  EXPECT_EQ(seen, QStringList{QStringLiteral("10.0.0.2")});
  Discovery::resetShared();
}

}  // namespace
}  // namespace zelvo
