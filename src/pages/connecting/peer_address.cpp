/*
 * Turns typed text into a checked IPv4 address and port, and finds the local address to dial a
 * peer from. Parsing works on the text alone; the local address comes from the network interfaces
 * first and from the routing table when no subnet matches.
 */
#include "pages/connecting/peer_address.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <optional>

namespace zelvo {

namespace {

// 1 to `maxDigits` ASCII digits, without a leading zero; nothing for anything else.
std::optional<uint> decimal(QStringView text, int maxDigits) {
  // The length limit also keeps the sum below from overflowing: five digits reach 99999 at most.
  if (text.isEmpty() || text.size() > maxDigits) return std::nullopt;
  // "0" passes, "01" and "00" do not.
  if (text.size() > 1 && text.front() == u'0') return std::nullopt;
  uint value = 0;
  for (const QChar c : text) {
    // Compared with ASCII directly, since QChar::isDigit() would also accept the digits of other
    // scripts.
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + uint(c.unicode() - u'0');
  }
  return value;
}

}  // namespace

QString PeerAddress::toString() const {
  return port == kControlPort ? host : host + QLatin1Char(':') + QString::number(port);
}

std::variant<PeerAddress, PeerAddress::Problem> PeerAddress::parse(const QString& typed) {
  const QString text = typed.trimmed();
  const qsizetype colon = text.indexOf(QLatin1Char(':'));
  const QStringView hostPart = colon < 0 ? QStringView(text) : QStringView(text).left(colon);

  // Empty parts are kept, so "1.2.3." splits into four and is then refused by decimal() for its
  // empty last part.
  const auto octets = hostPart.split(u'.');
  if (octets.size() != 4) return Problem::address;
  uint values[4];
  for (int i = 0; i < 4; ++i) {
    const std::optional<uint> value = decimal(octets[i], 3);
    if (!value || *value > 255) return Problem::address;
    values[i] = *value;
  }
  if (values[0] == 0 || values[0] >= 224) return Problem::address;

  PeerAddress address;
  address.host = hostPart.toString();
  if (colon >= 0) {
    // A colon with nothing after it is a port problem, and so is a second colon, which lands in
    // this part as a non-digit.
    const std::optional<uint> port = decimal(QStringView(text).mid(colon + 1), 5);
    if (!port || *port == 0 || *port > 65535) return Problem::port;
    address.port = quint16(*port);
  }
  return address;
}

QString localAddressTowards(const QString& host) {
  const QHostAddress peer(host);
  if (peer.protocol() != QAbstractSocket::IPv4Protocol) return {};
  for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
    if (!iface.flags().testFlag(QNetworkInterface::IsUp)) continue;
    for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
      if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol) continue;
      if (peer.isInSubnet(entry.ip(), entry.prefixLength())) return entry.ip().toString();
    }
  }
  // Connecting a datagram socket only looks the route up: no packet leaves.
  QUdpSocket probe;
  // The peer is a numeric address, so there is no name to look up first and the state can be read
  // right after the call.
  probe.connectToHost(peer, kControlPort);
  if (probe.state() != QAbstractSocket::ConnectedState) return {};
  const QHostAddress local = probe.localAddress();
  return local.protocol() == QAbstractSocket::IPv4Protocol ? local.toString() : QString();
}

}  // namespace zelvo
