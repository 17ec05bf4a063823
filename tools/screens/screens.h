#pragma once

// What every screen of zelvo-screens is made with: a throw-away host and window, the home page
// as the client builds it, and a way to photograph a widget once it has settled.
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "base/one_shot.h"
#include "connecting/connect_service.h"
#include "host/business_host.h"
#include "host/host.h"
#include "host/profile.h"
#include "host/shell_host.h"
#include "host/trusted_devices.h"
#include "hotspot/hotspot_service.h"
#include "l10n/app_localizations.h"
#include "pages/home/home_controller.h"
#include "pages/navigator.h"
#include "pages/routes.h"
#include "ui/host/main_window.h"
#include "ui/host/windowed_host.h"
#include "ui/page_factory.h"
#include "ui/views/page_stack.h"
#include "upgrade/upgrade_service.h"

namespace zelvo::screens {

// Lets pictures load, layouts settle and animations reach their end.
inline void settle(int ms = 350) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

class Shooter {
 public:
  explicit Shooter(QString dir) : dir_(std::move(dir)) { QDir().mkpath(dir_); }

  void save(QWidget* widget, const QString& name) {
    settle();
    const QString path = dir_ + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!widget->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    ++count_;
  }
  int count() const { return count_; }

 private:
  QString dir_;
  int count_ = 0;
};

// The window with its host on a throw-away profile, and the pages made as the client makes them.
struct Window {
  // Pictures come from the host: the window is made once it answers.
  explicit Window(const QString& profile)
      : root(HostPaths::forProfile(profile)),
        windowPtr((root.install(), std::make_unique<MainWindow>())) {
    // The pages follow the host's language: the one being photographed.
    root.profile().setLanguage(l10n::currentCatalogue().toLower().replace(u'_', u'-'));
    root.profile().setUserName(QStringLiteral("Alex"));
    root.profile().setAvatar(3);
    root.trustedDevices().add({QStringLiteral("A1B2"), QStringLiteral("Pixel 8"), 2, 0});
    root.trustedDevices().add({QStringLiteral("C3D4"), QStringLiteral("iPhone"), 5, 0});
    host = std::make_unique<WindowedHost>(root, *windowPtr);
    host->install();
  }
  ~Window() {
    host.reset();
    windowPtr.reset();
    root.uninstall();
  }

  LinuxHost root;
  std::unique_ptr<MainWindow> windowPtr;
  MainWindow& window = *windowPtr;
  std::unique_ptr<WindowedHost> host;
};

// The host's Wi-Fi and facts as the pages see them: what a screen scripts, the host's own
// otherwise. Installed in place of the host's parts while it lives.
class ScriptedWifi : public Networking, public SystemInfo {
 public:
  explicit ScriptedWifi(Host& host) : host_(host), real_(host.parts()) {
    host_.replace({.network = this, .system = this});
  }
  ~ScriptedWifi() override {
    // Only while this is still the installed part (a windowed host gone first put its own back).
    if (&host_.network() == this) host_.replace({.network = real_.network});
    if (&host_.system() == this) host_.replace({.system = real_.system});
  }
  ScriptedWifi(const ScriptedWifi&) = delete;
  ScriptedWifi& operator=(const ScriptedWifi&) = delete;

  std::function<QCoro::Task<QList<NetworkAdapter>>()> onAdapters;
  std::function<QCoro::Task<QStringList>(QString)> onScan;
  std::function<QCoro::Task<bool>(QString, QString, QString)> onJoin;
  std::function<QCoro::Task<bool>()> onNoWirelessAdapter;
  std::function<QCoro::Task<std::optional<HotspotStart>>(QString, QString)> onStart;
  std::function<QCoro::Task<WifiHotspotState>()> onState;

  QCoro::Task<QList<NetworkAdapter>> adapters() override {
    return onAdapters ? onAdapters() : real_.network->adapters();
  }
  QCoro::Task<std::optional<HotspotStart>> startHotspot(QString name, QString password) override {
    return onStart ? onStart(name, password) : real_.network->startHotspot(name, password);
  }
  QCoro::Task<void> stopHotspot() override { return real_.network->stopHotspot(); }
  QCoro::Task<WifiHotspotState> hotspotState() override {
    return onState ? onState() : real_.network->hotspotState();
  }
  QCoro::Task<QStringList> scanWifi(QString adapter) override {
    return onScan ? onScan(adapter) : real_.network->scanWifi(adapter);
  }
  QCoro::Task<bool> joinWifi(QString adapter, QString ssid, QString password) override {
    return onJoin ? onJoin(adapter, ssid, password)
                  : real_.network->joinWifi(adapter, ssid, password);
  }
  QCoro::Task<void> leaveWifi() override { return real_.network->leaveWifi(); }
  QCoro::Task<QStringList> connectedSsids() override { return real_.network->connectedSsids(); }
  QCoro::Task<bool> noWirelessAdapter() override {
    return onNoWirelessAdapter ? onNoWirelessAdapter() : real_.network->noWirelessAdapter();
  }

  QCoro::Task<QString> appVersion() override { return real_.system->appVersion(); }
  QCoro::Task<QString> osVersion() override { return real_.system->osVersion(); }
  QCoro::Task<QString> deviceCategory() override { return real_.system->deviceCategory(); }
  QCoro::Task<QSize> screenSize() override { return real_.system->screenSize(); }
  QCoro::Task<QString> releaseChannel() override { return real_.system->releaseChannel(); }
  QCoro::Task<QString> promotionChannel() override { return real_.system->promotionChannel(); }
  QCoro::Task<QString> nation() override { return real_.system->nation(); }
  // A card that can do Wi-Fi Direct: a refused start is not retried.
  QCoro::Task<bool> wifiDirect() override { co_return true; }

 private:
  Host& host_;
  Host::Parts real_;
};

// The Wi-Fi the pages see: a card that can carry a hotspot (or none, or one that fails).
// OnNetwork: the card is on the user's Wi-Fi network, so the hotspot stays off.
enum class Wifi { Up, Failed, NoAdapter, Pending, OnNetwork };

inline void scriptWifi(ScriptedWifi& scripted, Wifi wifi) {
  auto ssid = std::make_shared<QString>();
  scripted.onNoWirelessAdapter = [wifi]() -> QCoro::Task<bool> {
    co_return wifi == Wifi::NoAdapter;
  };
  scripted.onStart = [wifi, ssid](QString name,
                                  QString) -> QCoro::Task<std::optional<HotspotStart>> {
    if (wifi == Wifi::Pending) co_await OneShot<void>().wait(std::chrono::hours(1));
    if (wifi != Wifi::Up) co_return std::nullopt;
    *ssid = name;
    co_return HotspotStart{false, QStringLiteral("wlan0")};
  };
  scripted.onState = [ssid, wifi]() -> QCoro::Task<WifiHotspotState> {
    const QString network = wifi == Wifi::OnNetwork ? QStringLiteral("Home Wi-Fi 5G") : QString();
    co_return WifiHotspotState{!ssid->isEmpty(), *ssid, QStringLiteral("wlan0"), network, false};
  };
}

// The home page's start as the composition root gives it, on the shared services.
inline HomeController::StartUp homeStartUp() {
  HomeController::StartUp startUp;
  startUp.setUp = []() -> QCoro::Task<bool> { co_return true; };
  startUp.checkForUpdate = [] { UpgradeService::startCheck(); };
  startUp.connect = [] {
    return ConnectService::shared().startWithHotspot(HotspotService::shared());
  };
  return startUp;
}

// The window as the client builds it, with the home page first.
struct Client {
  Client(const QString& profile, Wifi wifi, QSize size = QSize(400, 640))
      : w(profile), wifi(w.root.host()) {
    HotspotService::resetForTesting();
    scriptWifi(this->wifi, wifi);
    auto home = std::make_shared<HomeController>(homeStartUp());
    navigator = std::make_unique<Navigator>(Navigator::Route{routes::kFirst, home});
    home->setNavigator(navigator.get());
    this->home = home.get();
    w.window.setView(new PageStack(*navigator, &makePage));
    w.window.setContentSize(size);
    w.window.show();
  }
  ~Client() {
    w.window.setView(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HotspotService::resetForTesting();
  }
  Window w;
  ScriptedWifi wifi;
  std::unique_ptr<Navigator> navigator;
  HomeController* home = nullptr;
};

// Each group of pages photographs itself into `shoot`, on a throw-away profile folder.
void shootScanPages(Shooter& shoot, const QString& profile);
void shootConnectingPages(Shooter& shoot, const QString& profile);
void shootTransferPages(Shooter& shoot, const QString& profile);

}  // namespace zelvo::screens
