/*
 * Gathers the addresses worth serving by walking Qt's interface list and passing each address of a
 * non-loopback interface through isServable.
 */
#include "transfer/socket/network_interfaces.h"

#include <QNetworkAddressEntry>
#include <QNetworkInterface>

namespace zelvo::NetworkInterfaces {

bool isServable(const QHostAddress& address) {
  if (address.isNull() || address.isLoopback() || address.isLinkLocal()) return false;
  if (address == QHostAddress::AnyIPv4 || address == QHostAddress::AnyIPv6) return false;
  return address.protocol() == QAbstractSocket::IPv4Protocol ||
         address.protocol() == QAbstractSocket::IPv6Protocol;
}

QList<LocalAddress> system() {
  QList<LocalAddress> out;
  const auto interfaces = QNetworkInterface::allInterfaces();
  for (const QNetworkInterface& iface : interfaces) {
    // Leaves out the whole interface, including an ordinary address assigned to it that isServable
    // would accept.
    if (iface.flags().testFlag(QNetworkInterface::IsLoopBack)) continue;
    for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
      if (!isServable(entry.ip())) continue;
      // An interface with several addresses yields several entries with the same name and index.
      out.push_back(LocalAddress{entry.ip(), entry.netmask(), iface.name(), iface.index()});
    }
  }
  return out;
}

}  // namespace zelvo::NetworkInterfaces
