#pragma once

#include <QString>
#include <optional>

#include "hotspot/hotspot.h"
#include "pages/connecting/peer_address.h"
#include "transfer/socket/peer.h"

namespace zelvo {

// What the connecting page needs to join a peer picked on the scan page: a peer found on the
// network (its record and the PC's address it was discovered on), a phone's hotspot to join, or
// an address the user typed (nothing known of the peer before it answers).
struct ConnectionInfo {
  std::optional<Peer> user;
  QString localAddress;
  std::optional<HotspotUser> hotspotUser;
  std::optional<PeerAddress> typedAddress;

  static ConnectionInfo lan(Peer user, QString localAddress) {
    return ConnectionInfo{std::move(user), std::move(localAddress), std::nullopt, std::nullopt};
  }
  static ConnectionInfo hotspot(HotspotUser hotspotUser) {
    return ConnectionInfo{std::nullopt, {}, std::move(hotspotUser), std::nullopt};
  }
  static ConnectionInfo typed(PeerAddress address) {
    return ConnectionInfo{std::nullopt, {}, std::nullopt, std::move(address)};
  }
  bool isLan() const { return user.has_value() && !localAddress.isEmpty(); }
};

}  // namespace zelvo
