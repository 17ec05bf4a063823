#include "pages/scan/found_peer.h"

#include <array>
#include <cmath>
#include <numbers>

#include "l10n/app_localizations.h"

namespace zelvo {

ScanType scanTypeFromArgument(const QString& argument) {
  return argument == QLatin1String("pc") ? ScanType::pc : ScanType::mobile;
}

FoundPeer FoundPeer::wifi(Peer user, QString address) {
  FoundPeer found;
  found.filterId_ = user.id;
  found.user_ = std::move(user);
  found.address_ = std::move(address);
  return found;
}

FoundPeer FoundPeer::hotspot(HotspotUser hotspotUser) {
  FoundPeer found;
  found.filterId_ = QString::number(hotspotUser.hash());
  found.hotspotUser_ = std::move(hotspotUser);
  return found;
}

QString FoundPeer::foundTypeImageName() const {
  return hotspotUser_ ? QStringLiteral("ic_hotspot.png") : QStringLiteral("ic_wlan.png");
}

int FoundPeer::icon() const {
  if (user_) return static_cast<int>(user_->userIcon);
  if (hotspotUser_) return hotspotUser_->icon;
  return 0;
}

QString FoundPeer::name() const {
  if (user_) return user_->name;
  if (hotspotUser_) return hotspotUser_->name;
  return {};
}

void FoundPeer::setHotspotPassword(const QString& password) {
  if (hotspotUser_) hotspotUser_->password = password;
}

namespace radar {

double angleOf(int index) {
  static constexpr std::array<double, kMaxSlots> kAngles = {-25, -95, -165, -235, -315};
  return kAngles.at(static_cast<std::size_t>(index));
}

QPointF slotCentre(int index, double boxWidth) {
  const double theta = angleOf(index) * std::numbers::pi / 180.0;
  return {boxWidth / 2 + kRadius * std::cos(theta), kHeight / 2 + kRadius * std::sin(theta)};
}

QString avatarResource(int icon) {
  if (icon >= 1 && icon <= 8) return QStringLiteral("basic/Avatar/ID_%1.png").arg(icon);
  return QStringLiteral("basic/Avatar/DefaultID.png");
}

std::vector<FoundPeerModel> models(const std::vector<FoundPeer>& users) {
  const bool more = users.size() >= static_cast<std::size_t>(kMaxSlots);
  const std::size_t peers = more ? kMaxSlots - 1 : users.size();
  std::vector<FoundPeerModel> out;
  out.reserve(peers + (more ? 1 : 0));
  for (std::size_t i = 0; i < peers; ++i)
    out.push_back({users[i], avatarResource(users[i].icon()), users[i].name()});
  if (more) out.push_back({std::nullopt, kMorePicture, l10n::text("myPhonePageOtherFoundDevices")});
  return out;
}

}  // namespace radar

}  // namespace zelvo
