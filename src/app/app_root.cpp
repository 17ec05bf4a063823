#include "app/app_root.h"

#include <QDir>
#include <QObject>
#include <exception>
#include <optional>
#include <utility>

#include "analytics/analytics.h"
#include "analytics/statistics.h"
#include "base/logging.h"
#include "base/shared_instance.h"
#include "common/log_failure.h"
#include "connecting/connect_service.h"
#include "connecting/discover_service.h"
#include "connecting/transfer_connect_service.h"
#include "database/database_controller.h"
#include "host/host.h"
#include "host/profile.h"
#include "host_events/external_service.h"
#include "host_events/platform_mediator.h"
#include "hotspot/hotspot_service.h"
#include "storage/user_directory.h"
#include "transfer/socket/discovery.h"
#include "transfer/webserver/http_server.h"
#include "transfer/webserver/web_file_server.h"
#include "upgrade/upgrade_service.h"

namespace zelvo {

namespace {

// A part the root made, handed out by T::shared() while it lives.
template <typename T>
class Part {
 public:
  template <typename... Args>
  explicit Part(Args&&... args)
      : object_(std::make_unique<T>(std::forward<Args>(args)...)), installed_(*object_) {}
  T& operator*() const { return *object_; }
  T* operator->() const { return object_.get(); }

 private:
  std::unique_ptr<T> object_;
  typename SharedInstance<T>::Installation installed_;
};

}  // namespace

// Declared in the order they are made; they go in reverse.
struct AppRoot::Services {
  // Made first: it asks for the known profile values and hears the host's events from the first
  // frame on, also on the guide and when the set-up fails.
  Part<PlatformMediator> mediator;
  Part<ExternalService> external;
  Part<HotspotService> hotspot;
  Part<Discovery> discovery;
  Part<HttpServer> httpServer;
  Part<WebFileServer> fileServer;
  Part<TransferConnectService> listener;
  Part<DiscoverService> discover;
  Part<ConnectService> connect{*listener, *discover};
  // Made by start() for a client: it asks the host for its facts as it is made.
  std::optional<Part<UpgradeService>> upgrade;
  bool listening = false;

  Services() {
    // A new name or picture makes the hotspot again; a made hotspot moves the listener and
    // discovery onto its address.
    hotspot->followProfileChanges(*mediator);
    connect->followHotspot(*hotspot);
  }
};

AppRoot::AppRoot(HostPaths paths) : host_(std::make_unique<LinuxHost>(std::move(paths))) {
  host_->install();
  services_ = std::make_unique<Services>();
}

AppRoot::~AppRoot() {
  QObject::disconnect(connectResults_);
  QObject::disconnect(settingsChanges_);
  QObject::disconnect(upgradeChecks_);
  stopListening();
  // The parts go before the host that answers them.
  services_.reset();
}

std::optional<QString> AppRoot::applyChoices(const QString& name, const QString& receiveDir) {
  Profile& profile = host_->profile();
  if (!name.isEmpty() && !profile.setUserName(name))
    return QStringLiteral("the name was not accepted");
  if (!receiveDir.isEmpty()) {
    const QString dir = QDir(receiveDir).absolutePath();
    if (!QDir().mkpath(dir) || !profile.setReceivedPath(dir))
      return QStringLiteral("cannot use %1 as receive folder").arg(dir);
  }
  return std::nullopt;
}

QCoro::Task<std::optional<QString>> AppRoot::start(bool asClient) {
  try {
    const QString data = co_await UserDirectory::data();
    co_await DatabaseController::setup(data + QStringLiteral("/zelvo.db"));
    dataFolder_ = data;
  } catch (const std::exception& error) {
    co_return QStringLiteral("cannot open the history: %1").arg(QString::fromUtf8(error.what()));
  }
  started_ = true;
  if (asClient) {
    services_->upgrade.emplace();
    co_await Analytics::setup(dataFolder_);
    co_await Statistics::fireLaunchEvent();
    // Incoming connections are found by their QR code's address on the LAN.
    connectResults_ =
        QObject::connect(&TransferConnectService::shared(), &TransferConnectService::connectResult,
                         [](bool connected, qint64 startedMs) {
                           Statistics::connectResultEvent(connected, QStringLiteral("qrcode"),
                                                          QStringLiteral("lan"), startedMs);
                         });
    // The window's menu asks for an update check; the check runs on its own.
    upgradeChecks_ = QObject::connect(&PlatformMediator::shared(), &PlatformMediator::nativeEvent,
                                      [](NativeEvent event, const QVariant&) {
                                        if (event == NativeEvent::upgradeCheck)
                                          UpgradeService::startCheck();
                                      });
    // The statistics switch is one of the host's settings.
    settingsChanges_ = QObject::connect(
        &PlatformMediator::shared(), &PlatformMediator::hostSettingsChanged,
        [] { logFailure(Analytics::reloadSettings(), lcStatistics(), "statistics settings"); });
  }
  co_return std::nullopt;
}

void AppRoot::checkForUpdate() {
  // Only a client has the update service; a front end that is not one checks nothing.
  if (services_->upgrade) UpgradeService::startCheck();
}

QCoro::Task<void> AppRoot::connect() {
  Services& services = *services_;
  services.listening = true;
  co_await services.connect->startWithHotspot(*services.hotspot);
}

void AppRoot::startListening() {
  services_->listening = true;
  services_->connect->start();
}

void AppRoot::stopListening() {
  if (!std::exchange(services_->listening, false)) return;
  services_->connect->stop();
}

int AppRoot::startFileServer() {
  services_->fileServer->start();
  return services_->fileServer->port();
}

QCoro::Task<void> AppRoot::stopHotspot() {
  HotspotService& hotspot = *services_->hotspot;
  if (hotspot.status() == HotspotService::Status::Up) co_await hotspot.destroy();
}

QCoro::Task<void> AppRoot::stop() {
  QObject::disconnect(connectResults_);
  QObject::disconnect(settingsChanges_);
  QObject::disconnect(upgradeChecks_);
  stopListening();
  services_->fileServer->close();
  if (!started_) co_return;
  started_ = false;
  // Events still in memory are stored for a later upload instead of being lost (also those of
  // a statistics store that a settings change opened).
  co_await Analytics::flush();
  Analytics::stop();
  services_->upgrade.reset();
  DatabaseController::close();
}

}  // namespace zelvo
