// The home page's controller on a scripted host, shared by the controller's and the view's tests.
#pragma once

#include <QSignalSpy>
#include <memory>

#include "connecting/connect_service.h"
#include "host_events/external_service.h"
#include "host_events/platform_mediator.h"
#include "hotspot/hotspot_service.h"
#include "pages/home/home_controller.h"
#include "support/await.h"
#include "support/fake_host.h"
#include "upgrade/upgrade_service.h"

namespace zelvo::test {

// The home page's controller on a scripted host whose Wi-Fi card starts a hotspot when asked
// (or cannot, or has none).
class HomeFixture : public FakeHostTest {
 protected:
  HomeFixture() {
    resetServices();
    host.fake.language.answer(std::optional<QString>());
    host.fake.userName.answer(QStringLiteral("Ann"));
    host.fake.avatar.answer(3);
    host.fake.userId.answer(QStringLiteral("0B7A1C52-5D43-4C38-9E5B-0C1D2E3F4A5B"));
    host.fake.adapters.answer(QList<NetworkAdapter>{});
    host.fake.connectedSsids.answer(QStringList{});
    host.fake.setStoredValue.answer(true);
    host.fake.storedValue.answer(QVariant());
    host.fake.wifiDirect.answer(true);
    host.fake.appVersion.answer(QStringLiteral("1.0.0"));
    host.fake.osVersion.answer(QStringLiteral("12"));
    host.fake.deviceCategory.answer(QStringLiteral("desktop"));
    host.fake.nation.answer(QStringLiteral("US"));
    host.fake.releaseChannel.answer(QStringLiteral("release"));
    host.fake.promotionChannel.answer(QString());
    host.fake.noWirelessAdapter.script([this]() -> QCoro::Task<bool> { co_return noAdapter; });
    host.fake.startHotspot.script(
        [this](QString name, QString) -> QCoro::Task<std::optional<HotspotStart>> {
          ++starts;
          if (holdStarts) co_await release.wait();
          if (!cardStarts) co_return std::nullopt;
          ssid = name;
          co_return HotspotStart{false, QStringLiteral("wlan0")};
        });
    host.fake.hotspotState.script([this]() -> QCoro::Task<WifiHotspotState> {
      co_return WifiHotspotState{!ssid.isEmpty(), ssid, QStringLiteral("wlan0"),
                                 ssid.isEmpty() ? network : QString(), false};
    });
  }
  ~HomeFixture() override {
    controller.reset();
    resetServices();
  }
  static void resetServices() {
    ConnectService::shared().stop();
    HotspotService::resetForTesting();
    ExternalService::resetForTesting();
    PlatformMediator::resetForTesting();
  }

  // The composition root's steps of the start, on the shared services.
  static HomeController::StartUp startUp() {
    HomeController::StartUp steps;
    steps.checkForUpdate = [] { UpgradeService::startCheck(); };
    steps.connect = [] {
      return ConnectService::shared().startWithHotspot(HotspotService::shared());
    };
    return steps;
  }
  HomeController& start() {
    controller = std::make_unique<HomeController>(startUp());
    updates = std::make_unique<QSignalSpy>(controller.get(), &HomeController::updateRequested);
    controller->onInitState();
    return *controller;
  }
  bool ready() {
    return test::waitUntil([&] { return controller->status() == HomeController::Status::Ready; });
  }
  QStringList updatedIds() {
    QStringList ids;
    for (const QList<QVariant>& call : *updates) ids << call.first().toStringList();
    updates->clear();
    return ids;
  }

 public:
  // What the scripted card does; tests set these before start().
  bool noAdapter = false;
  bool cardStarts = true;
  bool holdStarts = false;
  int starts = 0;
  OneShot<void> release;
  QString ssid;
  // The network the Wi-Fi card is on while it carries no hotspot.
  QString network;
  std::unique_ptr<HomeController> controller;
  std::unique_ptr<QSignalSpy> updates;
};

}  // namespace zelvo::test
