#include "pages/connecting/connecting_controller.h"

#include <QHostAddress>
#include <QPointer>
#include <QVariant>
#include <QVariantMap>
#include <exception>
#include <optional>

#include "analytics/statistics.h"
#include "base/logging.h"
#include "base/variant_type.h"
#include "common/log_failure.h"
#include "common/utils.h"
#include "connecting/connect_service.h"
#include "connecting/transfer_connect_service.h"
#include "host_events/navigation.h"
#include "identity/application.h"
#include "l10n/app_localizations.h"
#include "pages/connecting/peer_address.h"
#include "plugins/business_plugin.h"
#include "plugins/shell.h"
#include "transfer/socket/transfer_controller.h"

namespace zelvo {

namespace {

// The "Address" text of the first entry of a host list that is a map; "" when there is none.
QString firstAddress(const QVariant& list) {
  if (!variantIs<QVariantList>(list)) return {};
  for (const QVariant& element : list.toList()) {
    if (!variantIs<QVariantMap>(element)) continue;
    const QVariant address = element.toMap().value(QStringLiteral("Address"));
    return variantIs<QString>(address) ? address.toString() : QString();
  }
  return {};
}

bool isOnNetwork(const QVariant& adapter) {
  if (!variantIs<QVariantMap>(adapter)) return false;
  const QVariant state = adapter.toMap().value(QStringLiteral("WirelessState"));
  return variantIs<qint64>(state) && state.toLongLong() == 1;
}

// A connection nobody can show would hold the peer for nothing.
void closeUnshown(std::shared_ptr<SocketTransferController> controller) {
  qCWarning(lcPages) << "connecting: no window to show the connection in; closing it";
  logFailure(controller->close(), lcPages(), "connecting: close:");
}

// The phone's network was joined for this connection alone: once it is over (the transfer page
// closed, or the phone went), the adapter goes back to the network it was on.
void leaveNetworkWhenOver(SocketTransferController& controller) {
  QObject::connect(&controller, &SocketTransferController::stateChanged, &controller,
                   [](ConnectionState state, const QString&) {
                     if (state != ConnectionState::notConnected) return;
                     logFailure(Shell::leaveWifi(), lcPages(),
                                "connecting: leaving the phone's network:");
                   });
}

}  // namespace

ConnectingController::Environment ConnectingController::Environment::standard() {
  Environment environment;
  environment.connectService = &ConnectService::shared();
  environment.openTransferPage = [](std::shared_ptr<SocketTransferController> controller) {
    Navigation* navigation = ConnectService::shared().navigation();
    if (navigation && navigation->hasContext()) {
      navigation->openTransferPage(std::move(controller));
    } else {
      closeUnshown(std::move(controller));
    }
  };
  return environment;
}

ConnectingController::ConnectingController(Navigator* navigator, ConnectionInfo info,
                                           Environment environment, QObject* parent)
    : QObject(parent),
      startTime(utils::nowMs()),
      navigator_(navigator),
      info_(std::move(info)),
      environment_(std::move(environment)) {}

ConnectingController::~ConnectingController() {
  onDispose();
  // Also for a page that was never shown: an attempt must not outlive its controller.
  cancelSignal.complete();
}

QString ConnectingController::appverString(const QString& verName) {
  if (verName.isEmpty()) return {};
  return QLatin1Char('v') + verName.split(QLatin1Char('.')).mid(0, 2).join(QLatin1Char('.'));
}

QString ConnectingController::peerName() const {
  if (info_.isLan()) return info_.user->name;
  if (info_.hotspotUser) return info_.hotspotUser->name;
  if (info_.typedAddress) return info_.typedAddress->toString();
  return {};
}

void ConnectingController::onInitState() {
  if (active_) return;
  active_ = true;
  if (environment_.connectService) environment_.connectService->enabled = false;
  logFailure(BusinessPlugin::setFlutterViewMargin(0, 0, 0, 0), lcPages(), "connecting: margin:");
  logFailure(readAppver(), lcPages(), "connecting: version:");
  // Last: a host that answers at once can end the page (and this controller) inside it.
  logFailure(tryConnect(), lcPages(), "connecting:");
}

void ConnectingController::onDispose() {
  if (!active_ || disposed_) return;
  disposed_ = true;
  if (environment_.connectService) environment_.connectService->enabled = true;
  logFailure(BusinessPlugin::setFlutterViewMargin(0, kDefaultMargin, 0, 0), lcPages(),
             "connecting: margin:");
  cancelSignal.complete();
  // A connection this page made counts as one: the transfer page is what replaced it.
  Statistics::connectResultEvent(connected_, kLan, connectType, startTime);
}

QCoro::Task<void> ConnectingController::readAppver() {
  QPointer<ConnectingController> self(this);
  const QString verName = co_await Application::verName();
  if (!self) co_return;
  appver_ = appverString(verName);
  Q_EMIT updateRequested(QStringList{kAppverId});
}

QCoro::Task<void> ConnectingController::tryConnect() {
  if (disposed_) co_return;
  QPointer<ConnectingController> self(this);
  startTime = utils::nowMs();
  // A peer that refused the last attempt completed the signal; a new attempt needs its own.
  if (cancelSignal.isCompleted()) cancelSignal = OneShot<void>();
  bool connected = false;
  if (info_.isLan()) {
    connectType = kLan;
    connected = co_await connect(info_.user->address, info_.localAddress);
  } else if (info_.hotspotUser) {
    connectType = kAp;
    connected = co_await joinWifi(*info_.hotspotUser);
  } else if (info_.typedAddress) {
    connectType = kLan;
    const PeerAddress& address = *info_.typedAddress;
    connected = co_await connect(address.host, localAddressTowards(address.host), address.port);
  } else {
    qCWarning(lcPages) << "connecting: neither a peer nor a hotspot to connect to";
    co_return;
  }
  if (!self) co_return;
  co_await showRetryAlertThenProcess(connected);
}

QCoro::Task<bool> ConnectingController::connect(QString peerAddress, QString localAddress,
                                                quint16 port) {
  QPointer<ConnectingController> self(this);
  // This attempt's signal: a later attempt may put a new one in place.
  const OneShot<void> cancel = cancelSignal;
  // The host reports addresses, not names: anything else lets the system choose.
  const QHostAddress local(localAddress);
  const QString from = local.isNull() ? QString() : local.toString();

  std::optional<Peer> localUser;
  try {
    localUser = co_await Application::makeUser(localAddress);
  } catch (const std::exception& error) {
    qCWarning(lcPages) << "connecting: this PC's record:" << error.what();
  }
  if (!self || !localUser || cancel.isCompleted()) co_return false;

  OneShot<QString> peerModel;
  auto controller = std::make_shared<PeerTransferController>(
      TransferConnectService::makeConfig(peerModel), *localUser, false);
  const bool connected = co_await controller->connect(peerAddress, cancel, from, port);
  if (!connected) co_return false;
  // Received files go to a folder named after the peer's model.
  peerModel.complete(controller->target.deviceModel);
  if (!self || disposed_) {
    // The page went while the peer was answering: nobody wants this connection any more.
    logFailure(controller->close(), lcPages(), "connecting: close:");
    co_return false;
  }

  connected_ = true;
  if (connectType == kAp) leaveNetworkWhenOver(*controller);
  Navigator* navigator = navigator_;
  const TransferPageOpener open = environment_.openTransferPage;
  // This page goes with its route, and this controller with it.
  if (navigator) navigator->backToHome();
  if (open) {
    open(std::move(controller));
  } else {
    closeUnshown(std::move(controller));
  }
  co_return true;
}

QCoro::Task<bool> ConnectingController::joinWifi(HotspotUser hotspotUser) {
  QPointer<ConnectingController> self(this);
  const OneShot<void> cancel = cancelSignal;
  const std::chrono::milliseconds interval = environment_.joinCheckInterval;
  QString gateway;
  QString address;
  try {
    const bool joining = co_await Shell::joinWifi(hotspotUser.adapter, hotspotUser.ssid,
                                                  hotspotUser.password.value_or(QString()));
    if (!joining) {
      qCInfo(lcPages) << "connecting: the adapter was not told to join";
      co_return false;
    }
    std::optional<QVariantMap> adapter;
    for (int check = 0; check < kJoinChecks && !adapter; ++check) {
      // The page went meanwhile: nothing more to wait for.
      if (co_await cancel.wait(interval)) co_return false;
      const QVariant entry = (co_await Shell::adapters()).value(hotspotUser.adapter);
      if (isOnNetwork(entry)) adapter = entry.toMap();
    }
    if (!adapter) {
      qCInfo(lcPages) << "connecting: the adapter did not get onto the phone's network";
      co_return false;
    }
    gateway = firstAddress(adapter->value(QStringLiteral("GatewayList")));
    address = firstAddress(adapter->value(QStringLiteral("AddressList")));
  } catch (const std::exception& error) {
    qCWarning(lcPages) << "connecting: joining the phone's network:" << error.what();
    co_return false;
  }
  if (!self || cancel.isCompleted()) co_return false;
  if (gateway.isEmpty() || address.isEmpty()) {
    qCInfo(lcPages) << "connecting: the phone's network gave no gateway or address";
    co_return false;
  }
  co_return co_await connect(gateway, address);
}

QCoro::Task<void> ConnectingController::showRetryAlertThenProcess(bool connected) {
  if (connected || !isActive()) co_return;
  QPointer<ConnectingController> self(this);
  auto ask =
      BusinessPlugin::alert(l10n::text("scanPCHotspot_Connect_Retry"), l10n::text("scanPCRetry"));
  const int answer = co_await valueOr(std::move(ask), 0, lcPages(), "connecting: retry box");
  // The user may have left through the page's own buttons while the box showed.
  if (!self || !isActive()) co_return;
  if (answer == 1) {
    // Not awaited: a chain of retries must not nest.
    logFailure(tryConnect(), lcPages(), "connecting:");
    co_return;
  }
  if (navigator_) navigator_->backToHome();
}

void ConnectingController::onTapBack() {
  if (navigator_) navigator_->backToHome();
}

void ConnectingController::onTapMin() { WindowCommand::SC_MINIMIZE.send(); }

void ConnectingController::onTapClose() { WindowCommand::SC_CLOSE.send(); }

}  // namespace zelvo
