#include "pages/scan/scan_controller.h"

#include <QPointer>
#include <algorithm>
#include <optional>

#include "base/logging.h"
#include "common/log_failure.h"
#include "connecting/discover_service.h"
#include "host_events/platform_mediator.h"
#include "hotspot/hotspot_service.h"
#include "hotspot/ssid_helper.h"
#include "identity/application.h"
#include "l10n/app_localizations.h"
#include "pages/page_routes.h"
#include "plugins/business_plugin.h"
#include "plugins/shell.h"

namespace zelvo {

// An empty connectingRoute falls back to makeConnectingRoute, so connectingRoute_ can be called
// without a test.
ScanController::ScanController(Navigator* navigator, ScanType scanType,
                               std::chrono::milliseconds scanPause, ConnectingRoute connectingRoute,
                               QObject* parent)
    : QObject(parent),
      navigator_(navigator),
      scanType_(scanType),
      scanPause_(scanPause),
      connectingRoute_(connectingRoute ? std::move(connectingRoute) : &makeConnectingRoute) {}

ScanController::~ScanController() { onDispose(); }

void ScanController::onInitState() {
  // Testing disposed_ as well keeps a disposed controller from being started again.
  if (started_ || disposed_) return;
  started_ = true;
  discoveryListener_ = connect(&DiscoverService::shared(), &DiscoverService::discovered, this,
                               &ScanController::onBrowse);
  startHotspot();
  PlatformMediator::shared().own(NativeEvent::connectPc, this,
                                 [this](const QVariant& value) { connectPcHandle(value); });
  hotspotSubscription_ = connect(&HotspotService::shared(), &HotspotService::announced, this,
                                 [this](const Hotspot& hotspot) {
                                   if (!hotspot.isValid()) return;
                                   // Emptying the list also empties what new finds are compared
                                   // with, so peers found again after a new hotspot are listed
                                   // again.
                                   users_.clear();
                                   Q_EMIT updateRequested({kUsersViewId, kMoreListId});
                                 });
}

void ScanController::onDispose() {
  if (disposed_) return;
  disposed_ = true;
  // Cleared before stopped_ completes: a scan that leaves its pause then finds it false and queues
  // no further round.
  isScanning_ = false;
  scanRunner_.clear();
  stopped_.complete();
  // What follows undoes onInitState, so it is skipped when that never ran.
  if (!started_) return;
  disconnect(hotspotSubscription_);
  PlatformMediator::shared().release(NativeEvent::connectPc, this);
  removeDiscoveryListener();
}

void ScanController::removeDiscoveryListener() { disconnect(discoveryListener_); }

void ScanController::connectPcHandle(const QVariant&) {
  // The mode only goes from mobile to PC; a repeated request changes nothing and causes no redraw.
  if (scanType_ != ScanType::mobile) return;
  scanType_ = ScanType::pc;
  Q_EMIT updateRequested({kDescriptionId});
}

void ScanController::onTapBack() {
  // onDispose disconnects the same handle again later; for a connection already gone, Qt just
  // returns false.
  removeDiscoveryListener();
  // Popping releases this controller: nothing after it.
  if (navigator_) navigator_->pop();
}

void ScanController::startHotspot() {
  scanRunner_.add([this] { return scan(); });
}

QCoro::Task<void> ScanController::scan() {
  QPointer<ScanController> self(this);
  std::vector<FoundPeer> found = co_await getUsers();
  if (!self || !isScanning_) co_return;
  append(std::move(found));
  const OneShot<void> stopped = stopped_;
  co_await stopped.wait(scanPause_);
  if (!self || !isScanning_) co_return;
  startHotspot();
}

QCoro::Task<std::vector<FoundPeer>> ScanController::getUsers() {
  QPointer<ScanController> self(this);
  const QVariantMap adapters =
      co_await valueOr(Shell::adapters(), QVariantMap(), lcPages(), "adapters");
  std::vector<HotspotUser> seen;
  for (auto it = adapters.cbegin(); it != adapters.cend(); ++it) {
    if (it.value().isNull()) continue;
    const QString adapter = it.key();
    const QStringList names =
        co_await valueOr(Shell::scanWifi(adapter), QStringList(), lcPages(), "Wi-Fi scan");
    for (const QString& name : names) {
      if (std::optional<HotspotUser> user = SsidHelper::readScannedNetwork(adapter, name))
        seen.push_back(std::move(*user));
    }
  }
  std::vector<FoundPeer> fresh;
  if (!self) co_return fresh;
  // Compared with the list as it is now: announcements may have come in during the scan.
  for (HotspotUser& user : seen) {
    FoundPeer found = FoundPeer::hotspot(std::move(user));
    const auto same = [&](const FoundPeer& other) { return other.filterId() == found.filterId(); };
    if (lists(found.filterId()) || std::any_of(fresh.begin(), fresh.end(), same)) continue;
    fresh.push_back(std::move(found));
  }
  co_return fresh;
}

bool ScanController::lists(const QString& filterId) const {
  return std::any_of(users_.begin(), users_.end(),
                     [&](const FoundPeer& user) { return user.filterId() == filterId; });
}

void ScanController::append(std::vector<FoundPeer> found) {
  if (found.empty()) return;
  for (FoundPeer& user : found) users_.push_back(std::move(user));
  Q_EMIT updateRequested({kUsersViewId, kMoreListId});
}

void ScanController::onBrowse(const DiscoverUserInfo& info) {
  logFailure(browse(info), lcPages(), "discovered peer:");
}

QCoro::Task<void> ScanController::browse(DiscoverUserInfo info) {
  QPointer<ScanController> self(this);
  Peer user = Peer::fromMessage(info.message);
  const QString localId =
      co_await valueOr(Application::statisticsId(), QString(), lcPages(), "local id");
  if (!self || disposed_) co_return;
  if (user.id == localId) co_return;
  const bool listed = std::any_of(users_.begin(), users_.end(), [&](const FoundPeer& found) {
    return found.user() && found.user()->id == user.id;
  });
  if (listed) co_return;
  std::vector<FoundPeer> found;
  found.push_back(FoundPeer::wifi(std::move(user), info.address));
  append(std::move(found));
}

void ScanController::onTapUser(const FoundPeerModel& model) {
  if (model.isMore()) {
    Q_EMIT moreListRequested();
    return;
  }
  logFailure(pushConnectPage(*model.user), lcPages(), "connecting page:");
}

QCoro::Task<void> ScanController::pushConnectPage(FoundPeer user) {
  if (!navigator_) co_return;
  QPointer<ScanController> self(this);
  std::optional<ConnectionInfo> info;
  if (user.user()) {
    info = ConnectionInfo::lan(*user.user(), user.address());
  } else if (user.hotspotUser()) {
    HotspotUser hotspot = *user.hotspotUser();
    if (!hotspot.password) {
      const std::optional<QString> typed = co_await valueOr(
          BusinessPlugin::input(l10n::text("scanPCInput_hotspot"), l10n::text("scanPCTips_Find2"),
                                l10n::text("scanPCOk")),
          std::optional<QString>(), lcPages(), "password prompt");
      if (!self || disposed_ || !typed || typed->isEmpty()) co_return;
      hotspot.password = *typed;
      // Kept for the next tap on the same network.
      for (FoundPeer& listed : users_)
        if (listed.filterId() == user.filterId()) listed.setHotspotPassword(*typed);
    }
    info = ConnectionInfo::hotspot(std::move(hotspot));
  } else {
    co_return;
  }
  Navigator* navigator = navigator_;
  navigator->push(connectingRoute_(navigator, std::move(*info)));
}

const char* ScanController::addressProblemKey() const {
  // Null means there is no problem to show; port problems have their own text and the others share
  // one.
  if (!addressProblem_) return nullptr;
  return *addressProblem_ == PeerAddress::Problem::port ? "scanPCAddress_Bad_Port"
                                                        : "scanPCAddress_Invalid";
}

void ScanController::onTapConnectByAddress() {
  if (addressFormShown_) return;
  addressFormShown_ = true;
  Q_EMIT updateRequested({kAddressId});
}

void ScanController::onCancelAddress() {
  if (!addressFormShown_) return;
  addressFormShown_ = false;
  // Reset so that the form does not open next time with the old problem.
  addressProblem_.reset();
  Q_EMIT updateRequested({kAddressId});
}

void ScanController::connectByAddress(const QString& typed) {
  auto parsed = PeerAddress::parse(typed);
  // The parse result holds either an address or a problem. A problem leaves the form open and is
  // kept for addressProblemKey() to report after the redraw.
  if (const auto* problem = std::get_if<PeerAddress::Problem>(&parsed)) {
    addressProblem_ = *problem;
    Q_EMIT updateRequested({kAddressId});
    return;
  }
  if (!navigator_) return;
  addressFormShown_ = false;
  addressProblem_.reset();
  Q_EMIT updateRequested({kAddressId});
  Navigator* navigator = navigator_;
  // Pushing may end this page: nothing of it after.
  navigator->push(
      connectingRoute_(navigator, ConnectionInfo::typed(std::get<PeerAddress>(std::move(parsed)))));
}

}  // namespace zelvo
