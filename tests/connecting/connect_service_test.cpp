#include "connecting/connect_service.h"

#include <gtest/gtest.h>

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

using test::runAwait;
using test::waitUntil;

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
    host.fake.isTrustedDevice.answer(false);
    host.fake.addTrustedDevice.answer(true);
  }

  Peer peer() const {
    Peer user;
    user.id = QStringLiteral("PHONE-7");
    user.name = QStringLiteral("Ana");
    user.userIcon = 3;
    return user;
  }

  TransferConnectService transfer;
  DiscoverService discover;
  ConnectService service{transfer, discover};
  FakeNavigation navigation;
};

TEST_F(ConnectServiceTest, TrustedPeerIsLetInWithoutABox) {
  host.fake.isTrustedDevice.answer(true);
  EXPECT_TRUE(runAwait(service.showTrustAlertIfNeeded(peer())));
  EXPECT_EQ(host.fake.confirm.count(), 0);
  EXPECT_EQ(host.fake.isTrustedDevice.argument(0), QStringLiteral("PHONE-7"));
}

TEST_F(ConnectServiceTest, WithoutANavigationContextNobodyIsAsked) {
  navigation.context = false;
  EXPECT_TRUE(runAwait(service.showTrustAlertIfNeeded(peer())));
  EXPECT_TRUE(host.callNames().isEmpty());
}

// The button chosen decides; a ticked box stores the peer whichever button was chosen.
TEST_F(ConnectServiceTest, BoxAnswerDecidesAndTickStoresThePeer) {
  struct Case {
    ConfirmAnswer answer;
    bool allowed;
    bool stored;
  };
  using enum ConfirmChoice;
  for (const Case c : {Case{{First, false}, true, false}, Case{{Second, false}, false, false},
                       Case{{Dismissed, false}, false, false}, Case{{First, true}, true, true},
                       Case{{Second, true}, false, true}, Case{{Dismissed, true}, false, true}}) {
    SCOPED_TRACE(int(c.answer.choice) + (c.answer.remember ? 1000 : 0));
    host.clearCalls();
    host.fake.confirm.answer(c.answer);
    EXPECT_EQ(runAwait(service.showTrustAlertIfNeeded(peer())), c.allowed);
    const auto confirm = host.fake.confirm.calls();
    ASSERT_EQ(confirm.size(), 1);
    EXPECT_EQ(host.fake.confirm.argument(0).message,
              QStringLiteral("Would you accept Ana's connection request?"));
    EXPECT_EQ(host.fake.confirm.argument(0).tickBoxText,
              QStringLiteral("Set it as a trusted device, no need to remind me again."));
    const auto added = host.fake.addTrustedDevice.calls();
    ASSERT_EQ(added.size(), c.stored ? 1 : 0);
    if (c.stored) {
      const TrustedPeer& trusted = host.fake.addTrustedDevice.argument(0);
      EXPECT_EQ(trusted.id, QStringLiteral("PHONE-7"));
      EXPECT_EQ(trusted.name, QStringLiteral("Ana"));
      EXPECT_EQ(trusted.avatar, 3);
      EXPECT_GT(trusted.decidedAtMs, 1'600'000'000'000LL);
    }
  }
}

// The box speaks the installed catalogue's language, read when it is shown.
TEST_F(ConnectServiceTest, BoxTextsComeFromTheCatalogue) {
  host.fake.confirm.answer(ConfirmAnswer{ConfirmChoice::First, false});
  l10n::installCatalogue(QLocale(QLocale::German));
  runAwait(service.showTrustAlertIfNeeded(peer()));
  l10n::removeCatalogue();
  runAwait(service.showTrustAlertIfNeeded(peer()));
  const auto confirm = host.fake.confirm.calls();
  ASSERT_EQ(confirm.size(), 2);
  const ConfirmRequest german = host.fake.confirm.argument(0);
  EXPECT_EQ(german.title, QStringLiteral("Zelvo"));
  EXPECT_EQ(german.message, QStringLiteral("Möchten Sie die Verbindungsanfrage von Ana annehmen?"));
  EXPECT_EQ(german.firstButton, QStringLiteral("Annehmen"));
  EXPECT_EQ(german.secondButton, QStringLiteral("Ablehnen"));
  EXPECT_EQ(german.tickBoxText,
            QStringLiteral("Als vertrauenswürdiges Gerät festlegen und nicht mehr nachfragen."));
  EXPECT_EQ(host.fake.confirm.argument(1).firstButton, QStringLiteral("Accept"));
}

// The device gave up while the box was open: the box is taken down, and an answer that still
// arrives (a ticked one too) neither lets in nor trusts anybody.
TEST_F(ConnectServiceTest, ABoxWhoseDeviceGaveUpIsClosedAndItsAnswerCountsForNothing) {
  host.fake.confirm.hold(ConfirmAnswer{ConfirmChoice::First, true});
  OneShot<void> exchangeOver;
  auto asking = service.showTrustAlertIfNeeded(peer(), exchangeOver);
  ASSERT_TRUE(waitUntil([&] { return host.fake.confirm.heldCount() == 1; }));
  EXPECT_EQ(host.fake.closeConfirm.count(), 0);
  const QString prompt = host.fake.confirm.argument(0).name;
  EXPECT_FALSE(prompt.isEmpty());

  exchangeOver.complete();
  ASSERT_TRUE(waitUntil([&] { return host.fake.closeConfirm.count() == 1; }));
  EXPECT_EQ(host.fake.closeConfirm.argument(0), prompt);
  ASSERT_TRUE(host.fake.confirm.release());
  EXPECT_FALSE(runAwait(std::move(asking)));
  test::spin(std::chrono::milliseconds(50));
  EXPECT_EQ(host.fake.addTrustedDevice.count(), 0);

  // Answered in time, the box is not taken down afterwards.
  host.clearCalls();
  host.fake.confirm.answer(ConfirmAnswer{ConfirmChoice::First, true});
  OneShot<void> laterOver;
  EXPECT_TRUE(runAwait(service.showTrustAlertIfNeeded(peer(), laterOver)));
  laterOver.complete();
  test::spin(std::chrono::milliseconds(50));
  EXPECT_EQ(host.fake.closeConfirm.count(), 0);
  EXPECT_EQ(host.fake.addTrustedDevice.count(), 1);
}

TEST_F(ConnectServiceTest, DisabledServiceOpensNoPage) {
  auto controller = std::shared_ptr<SocketTransferController>();
  service.enabled = false;
  service.onConnect(controller);
  EXPECT_EQ(navigation.opened, 0);
  service.enabled = true;
  service.onConnect(controller);
  EXPECT_EQ(navigation.opened, 1);
  navigation.context = false;
  service.onConnect(controller);
  EXPECT_EQ(navigation.opened, 1);
  WebFileServer::resetForTesting();
}

TEST_F(ConnectServiceTest, EveryNewHotspotRestartsOnceAndFailedOnesChangeNothing) {
  ZELVO_REQUIRE_PRIVATE_NETWORK();
  transfer.options.lister = [] {
    return QList<LocalAddress>{{QHostAddress(QHostAddress::LocalHost),
                                QHostAddress(QStringLiteral("255.0.0.0")), QStringLiteral("lo"),
                                1}};
  };
  service.start();
  ASSERT_TRUE(transfer.server);
  const ServerConnection* first = transfer.server.get();

  service.onHotspot(QString(), QString());
  EXPECT_EQ(transfer.server.get(), first);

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
