#pragma once

#include <QString>
#include <variant>

#include "transfer/socket/socket_connection.h"

namespace zelvo {

// An address the user typed to reach a peer that discovery cannot see (a firewall, a router
// that keeps its clients apart).
struct PeerAddress {
  // Why a typed text is refused: the address part, or the port after the colon.
  enum class Problem { address, port };

  QString host;  // dotted-quad IPv4
  quint16 port = kControlPort;

  // What the user typed, in its usual form: the port only when it is not the control port.
  QString toString() const;

  // Strictly "a.b.c.d" or "a.b.c.d:port", blanks around it allowed: four decimal numbers of
  // 0–255 without leading zeros (some resolvers read those as octal), port 1–65535. No names
  // and no look-ups, so nothing but the typed address is ever dialled. Addresses that no peer
  // can have (0.x.x.x, which Linux dials as this machine, multicast, reserved and broadcast)
  // are refused as addresses.
  static std::variant<PeerAddress, Problem> parse(const QString& typed);

  friend bool operator==(const PeerAddress&, const PeerAddress&) = default;
};

// This PC's IPv4 address on the way to `host`: the one on its subnet, else the one the routing
// table picks (asked of the kernel, nothing is sent); "" when there is no way.
QString localAddressTowards(const QString& host);

}  // namespace zelvo
