#include "app/app_root.h"

#include <QDir>
#include <QObject>
#include <exception>

#include "analytics/analytics.h"
#include "analytics/statistics.h"
#include "base/logging.h"
#include "common/log_failure.h"
#include "connecting/transfer_connect_service.h"
#include "database/database_controller.h"
#include "host/host.h"
#include "host/profile.h"
#include "host_events/platform_mediator.h"
#include "storage/user_directory.h"
#include "transfer/webserver/web_file_server.h"
#include "upgrade/upgrade_service.h"

namespace zelvo {

AppRoot::AppRoot(HostPaths paths) : host_(std::make_unique<LinuxHost>(std::move(paths))) {
  host_->install();
}

AppRoot::~AppRoot() {
  QObject::disconnect(connectResults_);
  QObject::disconnect(settingsChanges_);
  QObject::disconnect(upgradeChecks_);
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

QCoro::Task<void> AppRoot::stop() {
  QObject::disconnect(connectResults_);
  QObject::disconnect(settingsChanges_);
  QObject::disconnect(upgradeChecks_);
  WebFileServer::shared().close();
  if (!started_) co_return;
  started_ = false;
  // Events still in memory are stored for a later upload instead of being lost (also those of
  // a statistics store that a settings change opened).
  co_await Analytics::flush();
  Analytics::stop();
  DatabaseController::close();
}

}  // namespace zelvo
