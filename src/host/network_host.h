#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

namespace zelvo {

class CommandRunner;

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
// routing table, sysfs) and Wi-Fi through NetworkManager's nmcli when it is installed and a
// wireless device exists. Without them every Wi-Fi operation gives its "nothing" answer.
//
// Network names and passwords reach nmcli as separate arguments after their keywords. nmcli
// takes an argument that begins with "-" and abbreviates one of its global options (-a for
// --ask, -s for --show-secrets) as that option even there, so such values are refused, as are
// values holding NUL or line breaks.
//
// The hotspot runs on the first wireless device. Most cards cannot stay on a network while they
// carry an access point, so starting it takes the device off the network it was on; that
// connection is remembered (in a file, so that another run can stop the hotspot) and brought
// back when the hotspot stops, or when it could not start.
class NetworkHost {
 public:
  struct Options {
    QString routeFile = QStringLiteral("/proc/net/route");
    QString sysClassNet = QStringLiteral("/sys/class/net");
    // The interfaces and their IPv4 addresses; QNetworkInterface when empty.
    std::function<QList<InterfaceInfo>()> interfaces;
    // Where the connection the hotspot displaced is remembered; a file in the user's runtime
    // folder when empty (it belongs to this boot, as NetworkManager's active connections do).
    QString displacedFile;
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
    friend bool operator==(const HotspotState&, const HotspotState&) = default;
  };

  // The connection profile of the PC's hotspot.
  static constexpr const char* kHotspotConnection = "Zelvo Hotspot";

  explicit NetworkHost(std::shared_ptr<CommandRunner> runner);
  NetworkHost(std::shared_ptr<CommandRunner> runner, Options options);

  // The "adapters" map: interface name → {"AddressList", "GatewayList", "Wireless",
  // "WirelessState"}, for every interface with an IPv4 address except loopback.
  QCoro::Task<QVariantMap> adapters();
  // SSIDs of the networks the PC is connected to.
  QCoro::Task<QStringList> connectedSsids();
  // SSIDs seen by the wireless interface `adapter` (each once, hidden networks left out).
  QCoro::Task<QStringList> scanWifi(QString adapter);
  // true when nmcli took the request to join.
  QCoro::Task<bool> joinWifi(QString adapter, QString ssid, QString password);
  // A map of texts when nmcli started the hotspot, null otherwise.
  QCoro::Task<QVariant> startWifi(QString ssid, QString password);
  // Stops the hotspot and brings back the connection it displaced, if any.
  QCoro::Task<void> stopWifi();
  // Nothing active and no device when nmcli or a wireless device is missing.
  QCoro::Task<HotspotState> hotspotState();
  // true when no wireless device can carry a hotspot (none, no nmcli, or none with AP mode).
  QCoro::Task<bool> isNotWirelessAdapter();

  // Names of wireless interfaces, from sysfs.
  QStringList wirelessInterfaces() const;
  bool isWireless(const QString& name) const;
  // nmcli's full path, empty when it is not installed.
  QString nmcli() const;

  // Default gateways per interface from the text of /proc/net/route, lowest metric first.
  static QHash<QString, QStringList> parseDefaultGateways(const QByteArray& routeTable);
  // Rows of nmcli terse output (--escape yes): fields split at unescaped ":", "\:" and "\\"
  // unescaped.
  static QList<QStringList> parseTerse(const QByteArray& output);
  // Whether a text may be handed to nmcli as a value.
  static bool isSafeValue(const QString& value);

 private:
  QList<InterfaceInfo> interfaces() const;
  QCoro::Task<QHash<QString, QString>> deviceStates(QString nmcli);
  struct ActiveConnection {
    QString name;
    QString uuid;
    QString device;
    QString state;
  };
  QCoro::Task<QList<ActiveConnection>> activeConnections(QString nmcli);
  // The connection `device` carries other than the hotspot, if any.
  static std::optional<ActiveConnection> otherOn(const QList<ActiveConnection>& active,
                                                 const QString& device);
  // Brings the displaced connection back, unless `device` is on another one by now; forgets it.
  QCoro::Task<void> restoreDisplaced(QString nmcli, QString device);
  QString displacedFile() const;
  QString readDisplaced() const;
  void writeDisplaced(const QString& uuid) const;

  std::shared_ptr<CommandRunner> runner_;
  Options options_;
};

}  // namespace zelvo
