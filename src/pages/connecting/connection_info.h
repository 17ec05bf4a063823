#pragma once

#include <QString>
#include <optional>

#include "service/hotspot.h"
#include "transfer/socket/ad_user.h"

namespace zelvo {

// What the connecting page needs to join a peer picked on the scan page: a peer found on the
// network (its record and the PC's address it was discovered on), or a phone's hotspot to join.
struct ConnectionInfo {
  std::optional<ADUser> user;
  QString localAddress;
  std::optional<HotspotUser> hotspotUser;

  static ConnectionInfo lan(ADUser user, QString localAddress) {
    return ConnectionInfo{std::move(user), std::move(localAddress), std::nullopt};
  }
  static ConnectionInfo hotspot(HotspotUser hotspotUser) {
    return ConnectionInfo{std::nullopt, {}, std::move(hotspotUser)};
  }
  bool isLan() const { return user.has_value() && !localAddress.isEmpty(); }
};

}  // namespace zelvo
