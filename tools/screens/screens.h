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
#include <memory>

#include "base/one_shot.h"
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

// The Wi-Fi the pages see: a card that can carry a hotspot (or none, or one that fails).
// OnNetwork: the card is on the user's Wi-Fi network, so the hotspot stays off.
enum class Wifi { Up, Failed, NoAdapter, Pending, OnNetwork };

inline void scriptWifi(LinuxHost& host, Wifi wifi) {
  HostChannel& shell = host.shell().channel();
  auto ssid = std::make_shared<QString>();
  const auto pending = []() -> QCoro::Task<MethodResult> {
    co_await OneShot<void>().wait(std::chrono::hours(1));
    co_return MethodResult::success();
  };
  // A card that can do Wi-Fi Direct: a refused start is not retried.
  shell.onConstant(QStringLiteral("supportWifiDirect"), {}, true);
  shell.on(QStringLiteral("isNotWirelessAdapter"), ArgSpec({}, {ArgType::Bool}),
           [wifi](QVariantList) -> QCoro::Task<MethodResult> {
             co_return MethodResult::success(wifi == Wifi::NoAdapter);
           });
  shell.on(QStringLiteral("startWifi"), ArgSpec({ArgType::Text, ArgType::Text}, {ArgType::Any}),
           [wifi, ssid, pending](QVariantList args) -> QCoro::Task<MethodResult> {
             if (wifi == Wifi::Pending) co_return co_await pending();
             if (wifi != Wifi::Up) co_return MethodResult::success();
             *ssid = args.value(0).toString();
             co_return MethodResult::success(
                 QVariantMap{{QStringLiteral("adapter"), QStringLiteral("wlan0")}});
           });
  shell.on(QStringLiteral("wifiHotspotState"), ArgSpec({}, {ArgType::Any}),
           [ssid, wifi](QVariantList) -> QCoro::Task<MethodResult> {
             const QString network =
                 wifi == Wifi::OnNetwork ? QStringLiteral("Home Wi-Fi 5G") : QString();
             co_return MethodResult::success(
                 QVariantMap{{QStringLiteral("active"), !ssid->isEmpty()},
                             {QStringLiteral("ssid"), *ssid},
                             {QStringLiteral("adapter"), QStringLiteral("wlan0")},
                             {QStringLiteral("network"), network}});
           });
}

// The window as the client builds it, with the home page first.
struct Client {
  Client(const QString& profile, Wifi wifi, QSize size = QSize(400, 640)) : w(profile) {
    HotspotService::resetForTesting();
    scriptWifi(w.root, wifi);
    auto home = std::make_shared<HomeController>([]() -> QCoro::Task<bool> { co_return true; });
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
  std::unique_ptr<Navigator> navigator;
  HomeController* home = nullptr;
};

// Each group of pages photographs itself into `shoot`, on a throw-away profile folder.
void shootScanPages(Shooter& shoot, const QString& profile);
void shootConnectingPages(Shooter& shoot, const QString& profile);
void shootTransferPages(Shooter& shoot, const QString& profile);

}  // namespace zelvo::screens
