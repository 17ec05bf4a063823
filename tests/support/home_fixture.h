// The home page's controller on a scripted host, shared by the controller's and the view's tests.
#pragma once

#include <QSignalSpy>
#include <memory>

#include "common/channel_names.h"
#include "connecting/connect_service.h"
#include "host_events/external_service.h"
#include "host_events/platform_mediator.h"
#include "hotspot/hotspot_service.h"
#include "pages/home/home_controller.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo::test {

// The home page's controller on a scripted host whose Wi-Fi card starts a hotspot when asked
// (or cannot, or has none).
class HomeFixture : public FakeHostTest {
 protected:
  // No controller is made here, so a test can still change the flags below before it calls
  // start().
  HomeFixture() {
    resetServices();
    host.answerNull(channel_names::kBusiness, "language");
    host.answer(channel_names::kBusiness, "username", QStringLiteral("Ann"));
    host.answer(channel_names::kBusiness, "avatar", 3);
    host.answer(channel_names::kBusiness, "userid",
                QStringLiteral("0B7A1C52-5D43-4C38-9E5B-0C1D2E3F4A5B"));
    host.answer(channel_names::kShell, "adapters", QVariantMap{});
    host.answer(channel_names::kShell, "connectedWlanNetworkSSID", QVariantList{});
    host.answer(channel_names::kShell, "regWriteKey", true);
    host.answerNull(channel_names::kShell, "regReadKey");
    host.answer(channel_names::kShell, "supportWifiDirect", true);
    host.answer(channel_names::kShell, "appVersion", QStringLiteral("1.0.0"));
    host.answer(channel_names::kShell, "osVersion", QStringLiteral("12"));
    host.answer(channel_names::kShell, "deviceCategory", QStringLiteral("desktop"));
    host.answer(channel_names::kShell, "nation", QStringLiteral("US"));
    host.answer(channel_names::kShell, "releaseChannel", QStringLiteral("release"));
    host.answer(channel_names::kShell, "promotionChannel", QString());
    // The lambda reads noAdapter when the call runs, not when the script is installed, so a value
    // set after construction still counts.
    host.script(channel_names::kShell, "isNotWirelessAdapter",
                [this](QVariantList) -> QCoro::Task<MethodResult> {
                  co_return MethodResult::success(noAdapter);
                });
    host.script(
        channel_names::kShell, "startWifi", [this](QVariantList args) -> QCoro::Task<MethodResult> {
          // Counted before the wait, so a test can see that a start has arrived while it is still
          // held.
          ++starts;
          if (holdStarts) co_await release.wait();
          // Read after the wait, so a test can change the result of a held start. A card that
          // cannot start gives a success without a value, not an error, and leaves ssid as it was.
          if (!cardStarts) co_return MethodResult::success();
          // The first argument becomes the hotspot's name, which wifiHotspotState reports from
          // then on.
          ssid = args.value(0).toString();
          co_return MethodResult::success(QVariantMap{{"adapter", QStringLiteral("wlan0")}});
        });
    host.script(channel_names::kShell, "wifiHotspotState",
                [this](QVariantList) -> QCoro::Task<MethodResult> {
                  // An empty ssid means no hotspot. With network "Cafe" and no start, the answer
                  // is inactive on "Cafe"; after a start named "AB" it is active with ssid "AB"
                  // and an empty network.
                  co_return MethodResult::success(
                      QVariantMap{{"active", !ssid.isEmpty()},
                                  {"ssid", ssid},
                                  {"adapter", QStringLiteral("wlan0")},
                                  {"network", ssid.isEmpty() ? network : QString()}});
                });
  }
  ~HomeFixture() override {
    // The controller goes first, while the services it may use have not been reset yet.
    controller.reset();
    resetServices();
  }
  // Runs before and after each test, because these services are shared by the process and would
  // carry state from one test into the next.
  static void resetServices() {
    ConnectService::shared().stop();
    HotspotService::resetForTesting();
    ExternalService::resetForTesting();
    PlatformMediator::resetForTesting();
  }

  HomeController& start() {
    controller = std::make_unique<HomeController>();
    // The spy is attached before onInitState(), so updates emitted during initialisation are
    // recorded too.
    updates = std::make_unique<QSignalSpy>(controller.get(), &HomeController::updateRequested);
    controller->onInitState();
    return *controller;
  }
  // Needs start() first, since the controller is null until then.
  bool ready() {
    return test::waitUntil([&] { return controller->status() == HomeController::Status::Ready; });
  }
  // Joins the id lists of the recorded signals in order, keeping duplicates, then empties the spy:
  // signals with a, b and then b give a, b, b, and a second call gives nothing until new signals
  // arrive.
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
  // Held starts wait on this when holdStarts is set.
  OneShot<void> release;
  QString ssid;
  // The network the Wi-Fi card is on while it carries no hotspot.
  QString network;
  std::unique_ptr<HomeController> controller;
  std::unique_ptr<QSignalSpy> updates;
};

}  // namespace zelvo::test
