#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "platform/networking.h"

namespace zelvo {

class NetworkManagerClient;

// One IPv4 address of an interface.
struct InterfaceAddress {
  QString address;
  QString netmask;
};

struct InterfaceInfo {
  QString name;
  bool loopback = false;
  QList<InterfaceAddress> ipv4;
};

// The network side of the shell channel: the adapter map from the kernel's view (interfaces,
// routing table, sysfs) and Wi-Fi through NetworkManager's D-Bus API (NetworkManagerClient).
// Without NetworkManager every Wi-Fi operation gives its "nothing" answer.
//
// - The hotspot runs on a device that can be an access point, preferring one that is on no
//   network. Most cards cannot stay on a network while they carry an access point, so starting
//   it may take the device off the network it was on; that connection is remembered (in a file,
//   so that another run can stop the hotspot) and brought back when the hotspot stops, or when
//   it could not start.
// - Joining a phone's network remembers the device's connection the same way (for this run)
//   and brings it back when the phone's network goes down, when it is left, and at quit.
// - The hotspot and joined networks are volatile connections: nothing is stored.
// - Owned by a shared_ptr: calls in flight keep it alive.
class NetworkHost : public std::enable_shared_from_this<NetworkHost> {
 public:
  struct Options {
    QString routeFile = QStringLiteral("/proc/net/route");
    QString sysClassNet = QStringLiteral("/sys/class/net");
    // The interfaces and their IPv4 addresses; QNetworkInterface when empty.
    std::function<QList<InterfaceInfo>()> interfaces;
    // Where the connection the hotspot displaced is remembered; a file in the user's runtime
    // folder when empty (it belongs to this boot, as NetworkManager's active connections do).
    QString displacedFile;
    // The bus address of NetworkManager; the system bus when empty.
    QString networkManagerBus;
    // How long NetworkManager may take to bring a connection up.
    std::chrono::milliseconds activationLimit = std::chrono::seconds(30);
  };

  // The PC's hotspot as NetworkManager reports it.
  struct HotspotState {
    // The access point is up (activated, not still activating).
    bool active = false;
    // Its network name, when active.
    QString ssid;
    // The wireless device that carries it, or would.
    QString device;
    // Another connection that device is on (a network the PC uses), else empty.
    QString otherConnection;
    // Devices that join it can reach this PC's other networks through it. NetworkManager's
    // "shared" method always routes and masquerades (docs/hotspot.md).
    bool sharesConnection = true;
    friend bool operator==(const HotspotState&, const HotspotState&) = default;
  };

  // The connection id of the PC's hotspot.
  static constexpr const char* kHotspotConnection = "Zelvo Hotspot";
  // The connection id of a phone's network joined.
  static constexpr const char* kJoinedConnection = "Zelvo Phone Hotspot";

  // Two constructors: Options cannot be a default argument inside the class that defines it.
  NetworkHost();
  explicit NetworkHost(Options options);
  ~NetworkHost();

  // Every interface with an IPv4 address except loopback, by name.
  QCoro::Task<QList<NetworkAdapter>> adapters();
  // SSIDs of the networks the PC is connected to.
  QCoro::Task<QStringList> connectedSsids();
  // SSIDs seen by the wireless interface `adapter` (each once, hidden networks left out).
  QCoro::Task<QStringList> scanWifi(QString adapter);
  // true when the device is on the network, within the activation limit.
  QCoro::Task<bool> joinWifi(QString adapter, QString ssid, QString password);
  // Leaves a joined phone's network and brings back the connection it displaced; nothing when
  // none is joined.
  QCoro::Task<void> leaveJoinedNetwork();
  // Nullopt for a name or password that cannot make a hotspot; otherwise an answer, also when it
  // could not start: the answer says the request was handled, so the program does not ask again
  // later (by then the device may have joined a network).
  QCoro::Task<std::optional<HotspotStart>> startWifi(QString ssid, QString password);
  // Stops the hotspot and brings back the connection it displaced, if any.
  QCoro::Task<void> stopWifi();
  // Nothing active and no device without NetworkManager or a device that can be an access point.
  QCoro::Task<HotspotState> hotspotState();
  // true when no wireless device can carry a hotspot (none, or no NetworkManager).
  QCoro::Task<bool> isNotWirelessAdapter();
  // At quit, with no event loop to come: stops a hotspot still being made and leaves a joined
  // network, giving back what they displaced.
  void shutdown();

  bool isWireless(const QString& name) const;

  // Default gateways per interface from the text of /proc/net/route, lowest metric first.
  static QHash<QString, QStringList> parseDefaultGateways(const QByteArray& routeTable);

 private:
  struct Device;
  QList<InterfaceInfo> interfaces() const;
  // The device for the hotspot: the one carrying it, else one that can be an access point,
  // preferring one on no network.
  QCoro::Task<std::optional<Device>> hotspotDevice();
  // Brings the displaced connection back, unless `device` is on another one by now; forgets it.
  QCoro::Task<void> restoreDisplaced(QString devicePath);
  QCoro::Task<void> followJoined(QString activePath);
  QString displacedFile() const;
  QString readDisplaced() const;
  void writeDisplaced(const QString& uuid) const;

  Options options_;
  // Shared with the wait that follows a joined network, which may outlast this object.
  std::shared_ptr<NetworkManagerClient> client_;
  // A hotspot creation in flight: its device and, once made, its active connection.
  struct Creation {
    QString device;
    QString activePath;
  };
  std::optional<Creation> creating_;
  // A phone's network joined in this run.
  struct Joined {
    QString device;
    QString activePath;
    QString displacedUuid;
  };
  std::optional<Joined> joined_;
};

}  // namespace zelvo
