#include "pages/home/home_controller.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "common/channel_names.h"
#include "connecting/connect_service.h"
#include "host_events/external_service.h"
#include "host_events/platform_mediator.h"
#include "hotspot/hotspot_service.h"
#include "l10n/app_localizations.h"
#include "support/await.h"
#include "support/fake_host.h"
#include "support/home_fixture.h"
#include "support/netns.h"

// The home page starts the connect service: its listener and discovery stay in here.
ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using channel_names::kBusiness;
using channel_names::kShell;
using Row = HomeController::HotspotRow;
using test::waitUntil;

class HomeControllerTest : public test::HomeFixture {};

TEST_F(HomeControllerTest, TheHotspotRowFollowsTheCardAndTheHotspot) {
  struct Case {
    const char* what;
    bool noAdapter;
    bool cardStarts;
    Row row;
  };
  const std::vector<Case> cases = {
      {"hotspot up", false, true, Row::Name},
      {"the card refuses", false, false, Row::Failed},
      {"no Wi-Fi card", true, true, Row::NotSupported},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetServices();
    noAdapter = c.noAdapter;
    cardStarts = c.cardStarts;
    ssid.clear();
    HomeController& home = start();
    ASSERT_TRUE(ready());
    ASSERT_TRUE(waitUntil([&] { return home.hotspotRow() == c.row; })) << int(home.hotspotRow());
    EXPECT_EQ(home.userName(), "Ann");
    EXPECT_EQ(home.avatar(), 3);
    if (c.row == Row::Name) {
      EXPECT_EQ(home.hotspot()->name, ssid);
    }
    controller.reset();
  }
}

TEST_F(HomeControllerTest, TheEyeShowsAndMasksThePassword) {
  HomeController& home = start();
  ASSERT_TRUE(ready());
  ASSERT_TRUE(waitUntil([&] { return home.hotspotRow() == Row::Name; }));
  const QString password = home.hotspot()->password;
  ASSERT_EQ(password.size(), 8);
  EXPECT_EQ(home.passwordText(), "********");
  updatedIds();
  home.onTapEye();
  EXPECT_EQ(home.passwordText(), password);
  EXPECT_EQ(updatedIds(), (QStringList{"eyeBtnId", "hotspotPwdId"}));
  home.onTapEye();
  EXPECT_EQ(home.passwordText(), "********");
}

TEST_F(HomeControllerTest, RefreshWhileARecreationRunsOnlyRedrawsTheRow) {
  cardStarts = false;
  HomeController& home = start();
  ASSERT_TRUE(ready());
  ASSERT_TRUE(waitUntil([&] { return home.hotspotRow() == Row::Failed; }));
  cardStarts = true;
  holdStarts = true;
  const int before = starts;
  home.onTapRecreateHotspot();
  ASSERT_TRUE(waitUntil([&] { return starts == before + 1; }));
  updatedIds();
  home.onTapRecreateHotspot();
  EXPECT_EQ(updatedIds(), QStringList{"hotspotTextId"});
  release.complete();
  ASSERT_TRUE(waitUntil([&] { return home.hotspotRow() == Row::Name; }));
  EXPECT_EQ(starts, before + 1);
}

TEST_F(HomeControllerTest, FilesHandedInShowUntilCancelledAndAreThenDropped) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  HomeController& home = start();
  ASSERT_TRUE(ready());
  ExternalService::shared().alreadyRunning({"/waitfile:" + path});
  ASSERT_TRUE(waitUntil([&] { return home.hasPackagedFiles(); }));
  home.onCancelFiles();
  EXPECT_FALSE(home.hasPackagedFiles());
  EXPECT_TRUE(ExternalService::shared().pending().isEmpty());
}

// "Open with Zelvo" starts the program: the file arrives while the set-up still runs, and the
// header shows it then; once a peer's page has taken the files, the header goes.
TEST_F(HomeControllerTest, FilesHandedInDuringASlowSetUpShowAndClearWhenOffered) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // The set-up waits for the user's name (the hotspot no longer holds it up).
  host.hold(kBusiness, "username", QStringLiteral("Ann"));
  HomeController& home = start();
  ExternalService::shared().alreadyRunning({"/waitfile:" + path});
  ASSERT_TRUE(waitUntil([&] { return home.hasPackagedFiles(); }));
  EXPECT_TRUE(updatedIds().contains("headerId"));
  EXPECT_NE(home.status(), HomeController::Status::Ready);

  host.answer(kBusiness, "username", QStringLiteral("Ann"));
  while (host.release(kBusiness, "username")) {
  }
  ASSERT_TRUE(ready());
  // A transfer page offers them to its peer.
  EXPECT_EQ(ExternalService::shared().take(), QStringList{path});
  EXPECT_FALSE(home.hasPackagedFiles());
  EXPECT_TRUE(updatedIds().contains("headerId"));
}

// The PC is found on the LAN at once: the set-up ends (listener and discovery started) while
// the card is still bringing the hotspot up.
TEST_F(HomeControllerTest, TheSetUpEndsWhileTheHotspotIsStillBeingMade) {
  holdStarts = true;
  HomeController& home = start();
  ASSERT_TRUE(waitUntil([&] { return starts == 1; }));
  EXPECT_TRUE(ready());
  EXPECT_EQ(home.hotspotRow(), Row::Initializing);
  release.complete();
  EXPECT_TRUE(waitUntil([&] { return home.hotspotRow() == Row::Name; }));
}

// A laptop on Wi-Fi: the hotspot is rightly left off at start-up, which is no failure. Starting
// it asks first, naming the network the PC would leave.
TEST_F(HomeControllerTest, OnAWifiNetworkTheHotspotIsOffAndStartingItAsksFirst) {
  network = QStringLiteral("Home <b>Net</b>");
  host.answer(kBusiness, "confirm", 2);
  HomeController& home = start();
  ASSERT_TRUE(ready());
  ASSERT_TRUE(waitUntil([&] { return home.hotspotRow() == Row::OnNetwork; }))
      << int(home.hotspotRow());
  EXPECT_EQ(home.hotspotNetwork(), network);
  EXPECT_EQ(home.status(), HomeController::Status::Ready);
  EXPECT_EQ(starts, 0);

  // Declined: the PC stays on its network.
  home.onTapRecreateHotspot();
  ASSERT_TRUE(waitUntil([&] { return host.count(kBusiness, "confirm") == 1; }));
  const QVariantList asked = host.calls(kBusiness, "confirm")[0].arguments;
  EXPECT_TRUE(asked.value(1).toString().contains(network))
      << asked.value(1).toString().toStdString();
  EXPECT_EQ(asked.value(2).toString(), QStringLiteral("Start hotspot"));
  test::spin(std::chrono::milliseconds(50));
  EXPECT_EQ(starts, 0);

  // Accepted: the hotspot takes the card over.
  host.answer(kBusiness, "confirm", 1);
  home.onTapRecreateHotspot();
  ASSERT_TRUE(waitUntil([&] { return starts == 1; }));
  EXPECT_TRUE(waitUntil([&] { return home.hotspotRow() == Row::Name; }));
  EXPECT_EQ(host.count(kBusiness, "confirm"), 2);

  // With the hotspot up nobody is asked again to re-create it.
  home.onTapRecreateHotspot();
  ASSERT_TRUE(waitUntil([&] { return starts == 2; }));
  EXPECT_EQ(host.count(kBusiness, "confirm"), 2);
}

// A hotspot that would share this PC's connection (its password follows from its name) stays off
// until the user agrees; Start asks, and only a yes is kept and starts it.
TEST_F(HomeControllerTest, AHotspotThatSharesThisPcsConnectionWaitsForTheUsersAgreement) {
  QHash<QString, QVariant> registry;
  host.script(kShell, "regWriteKey", [&registry](QVariantList args) -> QCoro::Task<MethodResult> {
    registry.insert(args.value(1).toString(), args.value(2));
    co_return MethodResult::success(true);
  });
  host.script(kShell, "regReadKey", [&registry](QVariantList args) -> QCoro::Task<MethodResult> {
    co_return MethodResult::success(registry.value(args.value(1).toString()));
  });
  host.script(kShell, "wifiHotspotState", [this](QVariantList) -> QCoro::Task<MethodResult> {
    co_return MethodResult::success(QVariantMap{{"active", !ssid.isEmpty()},
                                                {"ssid", ssid},
                                                {"adapter", QStringLiteral("wlan0")},
                                                {"network", QString()},
                                                {"sharesConnection", true}});
  });
  host.answer(kBusiness, "confirm", 2);
  HomeController& home = start();
  ASSERT_TRUE(ready());
  ASSERT_TRUE(waitUntil([&] { return home.hotspotRow() == Row::Unshared; }))
      << int(home.hotspotRow());
  EXPECT_EQ(starts, 0);

  home.onTapRecreateHotspot();
  ASSERT_TRUE(waitUntil([&] { return host.count(kBusiness, "confirm") == 1; }));
  EXPECT_EQ(host.calls(kBusiness, "confirm")[0].arguments.value(1).toString(),
            l10n::text("hotspotSharingPrompt"));
  test::spin(std::chrono::milliseconds(50));
  EXPECT_EQ(starts, 0);
  EXPECT_FALSE(registry.contains(HotspotService::kSharingAcceptedRegistryValue));

  host.answer(kBusiness, "confirm", 1);
  home.onTapRecreateHotspot();
  ASSERT_TRUE(waitUntil([&] { return starts == 1; }));
  EXPECT_TRUE(registry.contains(HotspotService::kSharingAcceptedRegistryValue));
  EXPECT_TRUE(waitUntil([&] { return home.hotspotRow() == Row::Name; }));
}

}  // namespace
}  // namespace zelvo
