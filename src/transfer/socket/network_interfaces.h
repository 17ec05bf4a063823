#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <functional>

namespace zelvo {

// One address of a local network interface that listeners and discovery may serve.
struct LocalAddress {
  QHostAddress address;
  QHostAddress netmask;
  QString interfaceName;
  int interfaceIndex = 0;

  friend bool operator==(const LocalAddress&, const LocalAddress&) = default;
};

// Lists the addresses to serve. Injected into the listener and discovery so that tests can
// choose them; production code uses NetworkInterfaces::system.
using InterfaceLister = std::function<QList<LocalAddress>()>;

namespace NetworkInterfaces {

// Every IPv4 and IPv6 address of the machine's interfaces, loopback and link-local addresses
// left out (a phone can reach neither).
QList<LocalAddress> system();

// Whether `address` is one a phone could reach: not loopback, not link-local, not unspecified.
bool isServable(const QHostAddress& address);

}  // namespace NetworkInterfaces
}  // namespace zelvo
