#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include <qcoro/qcorotask.h>

namespace zelvo {

// One IPv4 address of an adapter.
struct AdapterAddress {
  QString address;
  QString netmask;
  friend bool operator==(const AdapterAddress&, const AdapterAddress&) = default;
};

enum class WirelessState {
  // Not wireless, or a wireless adapter on no network.
  NotConnected,
  // A wireless adapter on a network.
  Connected,
};

// A network adapter with an IPv4 address.
struct NetworkAdapter {
  // The host's name for it (an interface name).
  QString key;
  QList<AdapterAddress> addresses;
  QStringList gateways;
  bool wireless = false;
  WirelessState state = WirelessState::NotConnected;
  friend bool operator==(const NetworkAdapter&, const NetworkAdapter&) = default;
};

// What the host did with a hotspot start it could act on, also when the start failed.
struct HotspotStart {
  // The access point came up.
  bool active = false;
  // The Wi-Fi adapter it went to, or empty when none could carry it.
  QString adapter;
  friend bool operator==(const HotspotStart&, const HotspotStart&) = default;
};

// The PC's hotspot as the host reports it.
struct WifiHotspotState {
  // The access point is up.
  bool active = false;
  // Its network name, when active.
  QString ssid;
  // The Wi-Fi adapter that carries it, or would.
  QString adapter;
  // The network that adapter is on instead, else empty.
  QString network;
  // Devices that join the hotspot can reach this PC's other networks through it.
  bool sharesConnection = false;
  friend bool operator==(const WifiHotspotState&, const WifiHotspotState&) = default;
};

// Network adapters and Wi-Fi: the PC's hotspot, scanning and joining a phone's hotspot.
// Failures (a host without the answer) throw HostError.
class Networking {
 public:
  virtual ~Networking() = default;

  // The adapters in key order.
  virtual QCoro::Task<QList<NetworkAdapter>> adapters() = 0;
  // Starts the hotspot; nullopt when the host refused the name or password.
  virtual QCoro::Task<std::optional<HotspotStart>> startHotspot(QString name, QString password) = 0;
  virtual QCoro::Task<void> stopHotspot() = 0;
  virtual QCoro::Task<WifiHotspotState> hotspotState() = 0;
  // The SSIDs the adapter sees.
  virtual QCoro::Task<QStringList> scanWifi(QString adapter) = 0;
  // True when the adapter was told to join.
  virtual QCoro::Task<bool> joinWifi(QString adapter, QString ssid, QString password) = 0;
  // Leaves the phone's network joined, giving the adapter back to the network it was on.
  virtual QCoro::Task<void> leaveWifi() = 0;
  // The SSIDs of the networks the PC is on.
  virtual QCoro::Task<QStringList> connectedSsids() = 0;
  // True when no Wi-Fi adapter can carry a hotspot.
  virtual QCoro::Task<bool> noWirelessAdapter() = 0;
};

}  // namespace zelvo
