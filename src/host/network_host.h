#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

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
class NetworkHost {
 public:
  struct Options {
    QString routeFile = QStringLiteral("/proc/net/route");
    QString sysClassNet = QStringLiteral("/sys/class/net");
    // The interfaces and their IPv4 addresses; QNetworkInterface when empty.
    std::function<QList<InterfaceInfo>()> interfaces;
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
  QCoro::Task<void> stopWifi();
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

  std::shared_ptr<CommandRunner> runner_;
  Options options_;
};

}  // namespace zelvo
