#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "hotspot/hotspot.h"

namespace zelvo {

class PlatformMediator;

// Creates, re-creates and stops the PC's hotspot through the host and announces every creation.
//
// - A creation counts as made when the host reports the access point up with the new name.
// - Most Wi-Fi cards cannot stay on a network while they carry an access point. A creation the
//   user did not ask for (at start-up, after a new name or avatar) leaves the hotspot off while
//   the Wi-Fi adapter is on a network; one asked for takes the adapter over, and stopping the
//   hotspot gives the network back (the host does that).
// - `busy` from the start of a creation, re-creation or stop to its end. A re-creation asked for
//   while busy is dropped, not queued; create() itself does not look at `busy`.
// - Failures of the host calls end a creation as a failure; nothing is thrown.
// - Single event thread; one shared instance, replaceable in tests.
class HotspotService : public QObject {
  Q_OBJECT

 public:
  enum class CreateMode {
    // Nobody asked: at start-up, or for a new name or avatar.
    AtStartUp,
    // The user asked (the refresh button, zelvo-cli hotspot start).
    OnRequest,
  };

  // Why the hotspot is or is not there.
  enum class Status {
    Off,                 // not made yet, or stopped
    Up,                  // running: hotspot() holds its name and password
    NoWifiAdapter,       // no Wi-Fi adapter can carry one
    ConnectedToNetwork,  // left off: the Wi-Fi adapter is on network()
    Failed,              // the host could not start it
    // Left off: devices that join it could reach this PC's other networks through it, and the
    // user has not agreed to that (acceptSharing()).
    SharingNotAccepted,
  };
  Q_ENUM(Status)

  // The registry value that keeps the name of the hotspot last made.
  static inline const QString kSsidRegistryValue = QStringLiteral("SSID_NAME_REGISTRY_KEY");
  // The registry value that keeps the user's agreement to a hotspot that shares this PC's
  // connection (1 when agreed).
  static inline const QString kSharingAcceptedRegistryValue =
      QStringLiteral("HOTSPOT_SHARING_ACCEPTED");

  explicit HotspotService(QObject* parent = nullptr);
  ~HotspotService() override;

  // Made on first use; it re-creates the hotspot on the shared PlatformMediator's profile changes.
  static HotspotService& shared();
  // Drops the shared instance; the next shared() makes a new one.
  static void resetForTesting();

  // Makes a hotspot with a new name and announces it (a failed one too). Its result is what
  // was announced.
  QCoro::Task<Hotspot> create(CreateMode mode = CreateMode::AtStartUp);
  // Creates again, unless busy. The running access point is not stopped first: the host
  // replaces it, and stopping would hand the adapter back to the network it displaced.
  QCoro::Task<void> safeReCreate(CreateMode mode);
  // Stops the hotspot; the status becomes Off, and profile changes no longer re-create it.
  QCoro::Task<void> destroy();
  // Learns from the host whether a hotspot runs (a later start of the program, zelvo-cli), and
  // if not, whether the Wi-Fi adapter is on a network. Does nothing while busy.
  QCoro::Task<Status> refresh();

  // The user agrees that the hotspot shares this PC's connection; kept for later runs. The
  // next creation may start it.
  QCoro::Task<void> acceptSharing();

  // A new user name or avatar re-creates the hotspot (as a creation nobody asked for) once one
  // was made or tried, unless it was stopped on purpose since.
  void followProfileChanges(PlatformMediator& mediator);

  // None before the first creation and while a re-creation runs; after a failure the invalid
  // Hotspot::failure().
  const std::optional<Hotspot>& hotspot() const { return hotspot_; }
  bool busy() const { return busyCount_ > 0; }
  Status status() const { return status_; }
  // The network the Wi-Fi adapter is on, with Status::ConnectedToNetwork.
  const QString& network() const { return network_; }
  // As the host last said: devices that join the hotspot can reach this PC's other networks
  // through it (shown to the user before the first start).
  bool sharesConnection() const { return sharesConnection_; }

 Q_SIGNALS:
  // Every finished creation, successful or failed, once.
  void announced(const zelvo::Hotspot& hotspot);
  void statusChanged(zelvo::HotspotService::Status status);

 private:
  void setStatus(Status status, const QString& network = {});
  // Reads the agreement from the store.
  QCoro::Task<bool> sharingAccepted();

  std::optional<Hotspot> hotspot_;
  int busyCount_ = 0;
  Status status_ = Status::Off;
  QString network_;
  bool sharesConnection_ = false;
  bool triedOnce_ = false;
  bool stoppedOnPurpose_ = false;
  QMetaObject::Connection profileChanges_;
};

}  // namespace zelvo
