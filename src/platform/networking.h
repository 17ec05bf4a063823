#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

#include <qcoro/qcorotask.h>

namespace zelvo {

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

  // Adapter key → map of the adapter's properties ("AddressList", "GatewayList", "Wireless",
  // "WirelessState").
  virtual QCoro::Task<QVariantMap> adapters() = 0;
  // Starts the hotspot: {"active", "adapter", "ssid"}, nullopt when the host refused the name or
  // password.
  virtual QCoro::Task<std::optional<QVariantMap>> startHotspot(QString name, QString password) = 0;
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
