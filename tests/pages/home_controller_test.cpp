#include "pages/home/home_controller.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/channel_names.h"
#include "service/connect_service.h"
#include "service/external_service.h"
#include "service/hotspot_service.h"
#include "service/platform_mediator.h"
#include "support/await.h"
#include "support/fake_host.h"
#include "support/netns.h"

// The home page starts the connect service: its listener and discovery stay in here.
ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using channel_names::kBusiness;
using channel_names::kShell;
using Row = HomeController::HotspotRow;
using test::waitUntil;

// The home page's controller on a scripted host whose Wi-Fi card starts a hotspot when asked
// (or cannot, or has none).
class HomeControllerTest : public test::FakeHostTest {
 protected:
  HomeControllerTest() {
    resetServices();
    host.answerNull(kBusiness, "language");
    host.answer(kBusiness, "username", QStringLiteral("Ann"));
    host.answer(kBusiness, "avatar", 3);
    host.answer(kBusiness, "userid", QStringLiteral("0B7A1C52-5D43-4C38-9E5B-0C1D2E3F4A5B"));
    host.answer(kShell, "adapters", QVariantMap{});
    host.answer(kShell, "connectedWlanNetworkSSID", QVariantList{});
    host.answer(kShell, "regWriteKey", true);
    host.answerNull(kShell, "regReadKey");
    host.answer(kShell, "supportWifiDirect", true);
    host.answer(kShell, "appVersion", QStringLiteral("1.0.0"));
    host.answer(kShell, "osVersion", QStringLiteral("12"));
    host.answer(kShell, "deviceCategory", QStringLiteral("desktop"));
    host.answer(kShell, "nation", QStringLiteral("US"));
    host.answer(kShell, "releaseChannel", QStringLiteral("release"));
    host.answer(kShell, "promotionChannel", QString());
    host.script(kShell, "isNotWirelessAdapter", [this](QVariantList) -> QCoro::Task<MethodResult> {
      co_return MethodResult::success(noAdapter);
    });
    host.script(kShell, "startWifi", [this](QVariantList args) -> QCoro::Task<MethodResult> {
      ++starts;
      if (holdStarts) co_await release.wait();
      if (!cardStarts) co_return MethodResult::success();
      ssid = args.value(0).toString();
      co_return MethodResult::success(QVariantMap{{"adapter", QStringLiteral("wlan0")}});
    });
    host.script(kShell, "wifiHotspotState", [this](QVariantList) -> QCoro::Task<MethodResult> {
      co_return MethodResult::success(QVariantMap{{"active", !ssid.isEmpty()},
                                                  {"ssid", ssid},
                                                  {"adapter", QStringLiteral("wlan0")},
                                                  {"network", QString()}});
    });
  }
  ~HomeControllerTest() override {
    controller.reset();
    resetServices();
  }
  static void resetServices() {
    ConnectService::shared().stop();
    HotspotService::resetForTesting();
    ExternalService::resetForTesting();
    PlatformMediator::resetForTesting();
  }

  HomeController& start() {
    controller = std::make_unique<HomeController>();
    updates = std::make_unique<QSignalSpy>(controller.get(), &HomeController::updateRequested);
    controller->onInitState();
    return *controller;
  }
  bool ready() {
    return waitUntil([&] { return controller->status() == HomeController::Status::Ready; });
  }
  QStringList updatedIds() {
    QStringList ids;
    for (const QList<QVariant>& call : *updates) ids << call.first().toStringList();
    updates->clear();
    return ids;
  }

  bool noAdapter = false;
  bool cardStarts = true;
  bool holdStarts = false;
  int starts = 0;
  OneShot<void> release;
  QString ssid;
  std::unique_ptr<HomeController> controller;
  std::unique_ptr<QSignalSpy> updates;
};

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
    ASSERT_TRUE(waitUntil([&] { return home.hotspotRow() == c.row; }))
        << int(home.hotspotRow());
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

}  // namespace
}  // namespace zelvo
