/*
 * Drives the PC's hotspot through awaited host calls and keeps the last known outcome in hotspot_,
 * status_ and network_. create() and refresh() gather their results in locals and write them to
 * the members at the end, just before the signals go out. Each coroutine that changes state
 * afterwards holds a QPointer to the service, because the service may be destroyed while a host
 * call is pending. busyCount_ is a count, since safeReCreate() wraps create() and both hold it.
 */
#include "hotspot/hotspot_service.h"

#include <QPointer>
#include <exception>
#include <memory>

#include "base/shared_instance.h"
#include "common/log_failure.h"
#include "host_events/platform_mediator.h"
#include "hotspot/algorithm_ssid_generator.h"
#include "platform/host.h"

namespace zelvo {

HotspotService::HotspotService(QObject* parent) : QObject(parent) {}

HotspotService::~HotspotService() { QObject::disconnect(profileChanges_); }

HotspotService& HotspotService::shared() { return SharedInstance<HotspotService>::get(); }

void HotspotService::resetForTesting() { SharedInstance<HotspotService>::dropForTesting(); }

void HotspotService::followProfileChanges(PlatformMediator& mediator) {
  // Following again replaces the earlier connection; two connections would ask for two
  // re-creations per change.
  QObject::disconnect(profileChanges_);
  profileChanges_ = connect(
      &mediator, &PlatformMediator::nativeEvent, this, [this](NativeEvent event, const QVariant&) {
        if (event != NativeEvent::userNameChanged && event != NativeEvent::iconChanged) return;
        // triedOnce_ is set as soon as a creation begins, so a failed first attempt is also
        // retried when the name or avatar changes.
        if (!triedOnce_ || stoppedOnPurpose_) return;
        logFailure(safeReCreate(CreateMode::AtStartUp), lcHotspot(), "re-creating the hotspot:");
      });
}

QCoro::Task<Hotspot> HotspotService::create(CreateMode mode) {
  QPointer<HotspotService> self(this);
  ++busyCount_;
  triedOnce_ = true;
  stoppedOnPurpose_ = false;
  Hotspot made = Hotspot::failure();
  // Failed is the starting value, so an exception from any awaited call below is reported as a
  // failure without further code.
  Status status = Status::Failed;
  QString network;
  try {
    if (co_await host().network().noWirelessAdapter()) {
      status = Status::NoWifiAdapter;
    } else {
      const WifiHotspotState before = co_await host().network().hotspotState();
      if (self) sharesConnection_ = before.sharesConnection;
      // Asked apart: g++ 12 mishandles a co_await inside a conditional expression.
      bool mayShare = true;
      // The agreement matters only when a start would newly open the connection; with an access
      // point already active it is not asked for.
      if (before.sharesConnection && !before.active) mayShare = co_await sharingAccepted();
      if (!mayShare) {
        // Never open the PC's networks to whoever knows the naming scheme unasked.
        status = Status::SharingNotAccepted;
      } else if (mode == CreateMode::AtStartUp && !before.network.isEmpty()) {
        // Never take the user off a network unasked.
        status = Status::ConnectedToNetwork;
        network = before.network;
      } else {
        const QString ssid = co_await AlgorithmSsidGenerator::generateSsid();
        // Not awaited: a slow or failing store neither delays nor prevents the start.
        logFailure(host().profile().setStoredValue(kSsidRegistryValue, ssid), lcHotspot(),
                   "storing the hotspot name:");
        const QString password = AlgorithmSsidGenerator::generatePassword(ssid);
        co_await startHotspot(ssid, password);
        // The answer to the start only says the request was taken; the host's report of the
        // running access point decides.
        const WifiHotspotState after = co_await host().network().hotspotState();
        // The name is compared too, because an earlier access point may still be active under its
        // old SSID; that counts as a failure of this creation.
        if (after.active && after.ssid == ssid) {
          made = Hotspot::success(ssid, password);
          status = Status::Up;
        }
      }
    }
  } catch (const std::exception& error) {
    qCWarning(lcHotspot) << "creating the hotspot failed:" << error.what();
  }
  // The service is gone: the caller still gets the result, but no member may be touched and
  // nothing is announced.
  if (!self) co_return made;
  --busyCount_;
  // Stored before setStatus(), so a slot on statusChanged reads the hotspot that belongs to the
  // new status.
  hotspot_ = made;
  setStatus(status, network);
  qCInfo(lcHotspot).noquote() << "hotspot" << (made.isValid() ? made.name : QStringLiteral("-"))
                              << status;
  Q_EMIT announced(made);
  co_return made;
}

// The extra count keeps busy() true until create() has returned, even while its signals run. A
// refresh() called from such a slot therefore returns the current status at once.
QCoro::Task<void> HotspotService::safeReCreate(CreateMode mode) {
  if (busy()) {
    qCInfo(lcHotspot) << "hotspot re-creation dropped: another one runs";
    co_return;
  }
  QPointer<HotspotService> self(this);
  ++busyCount_;
  hotspot_.reset();
  co_await create(mode);
  if (!self) co_return;
  --busyCount_;
}

QCoro::Task<void> HotspotService::destroy() {
  QPointer<HotspotService> self(this);
  ++busyCount_;
  // Set before the host is asked and kept even if stopping fails; the next create() clears it.
  stoppedOnPurpose_ = true;
  bool stopped = false;
  try {
    co_await host().network().stopHotspot();
    stopped = true;
  } catch (const std::exception& error) {
    qCWarning(lcHotspot) << "stopping the hotspot failed:" << error.what();
  }
  if (!self) co_return;
  --busyCount_;
  // After a failed stop the access point may still be running, so its name, password and status
  // are kept.
  if (!stopped) co_return;
  hotspot_.reset();
  setStatus(Status::Off);
}

// Starts from copies of the current values, so a failed host call leaves them as they were.
QCoro::Task<HotspotService::Status> HotspotService::refresh() {
  if (busy()) co_return status_;
  QPointer<HotspotService> self(this);
  ++busyCount_;
  std::optional<Hotspot> hotspot = hotspot_;
  Status status = status_;
  QString network = network_;
  try {
    if (co_await host().network().noWirelessAdapter()) {
      hotspot.reset();
      status = Status::NoWifiAdapter;
      network.clear();
    } else {
      const WifiHotspotState state = co_await host().network().hotspotState();
      if (self) sharesConnection_ = state.sharesConnection;
      const bool up = state.active && !state.ssid.isEmpty();
      bool mayShare = true;
      if (state.sharesConnection && !up) mayShare = co_await sharingAccepted();
      if (up) {
        // The password is a pure function of the SSID, so it can be worked out again for a hotspot
        // that an earlier run started.
        hotspot =
            Hotspot::success(state.ssid, AlgorithmSsidGenerator::generatePassword(state.ssid));
        status = Status::Up;
        network.clear();
      } else {
        // A valid hotspot that no longer runs is forgotten, while the invalid one left by a failed
        // creation stays beside Status::Failed.
        if (hotspot && hotspot->isValid()) hotspot.reset();
        if (status == Status::Failed) {
          // The last attempt's outcome says more than the network the adapter went back to.
        } else if (!mayShare) {
          status = Status::SharingNotAccepted;
          network.clear();
        } else if (!state.network.isEmpty()) {
          status = Status::ConnectedToNetwork;
          network = state.network;
        } else {
          status = Status::Off;
          network.clear();
        }
      }
    }
  } catch (const std::exception& error) {
    qCWarning(lcHotspot) << "asking for the hotspot failed:" << error.what();
  }
  if (!self) co_return status;
  --busyCount_;
  hotspot_ = hotspot;
  setStatus(status, network);
  co_return status_;
}

// A value that was never stored comes back invalid and counts as no agreement, as does any number
// other than 1.
QCoro::Task<bool> HotspotService::sharingAccepted() {
  const QVariant stored = co_await host().profile().storedValue(kSharingAcceptedRegistryValue);
  co_return stored.isValid() && stored.toLongLong() == 1;
}

// Changes neither status nor hotspot; the next create() or refresh() reads the stored value.
QCoro::Task<void> HotspotService::acceptSharing() {
  QVariant agreed(1);
  const bool stored =
      co_await host().profile().setStoredValue(kSharingAcceptedRegistryValue, std::move(agreed));
  if (!stored) qCWarning(lcHotspot) << "the agreement to share this PC's connection was not stored";
}

// Moving from network "A" to "B" is signalled although the status stays ConnectedToNetwork. Both
// fields are set before the signal, so slots see a matching pair. Leaving out the network clears
// the old name.
void HotspotService::setStatus(Status status, const QString& network) {
  const bool changed = status != status_ || network != network_;
  status_ = status;
  network_ = network;
  if (changed) Q_EMIT statusChanged(status_);
}

}  // namespace zelvo
