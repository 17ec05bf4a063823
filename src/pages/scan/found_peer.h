#pragma once

#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

#include "hotspot/hotspot.h"
#include "transfer/socket/peer.h"

namespace zelvo {

// What the scan page was opened for; the modes differ only in the texts they show.
enum class ScanType { pc, mobile };

// "pc" gives pc; anything else mobile.
ScanType scanTypeFromArgument(const QString& argument);

// One peer the scan page found: a peer announced on the network (its record and the local
// address the announcement came in on), or a phone's hotspot seen by a Wi-Fi adapter.
class FoundPeer {
 public:
  // Neither part: the filterId is empty.
  FoundPeer() = default;
  static FoundPeer wifi(Peer user, QString address);
  static FoundPeer hotspot(HotspotUser hotspotUser);

  const std::optional<Peer>& user() const { return user_; }
  const QString& address() const { return address_; }
  const std::optional<HotspotUser>& hotspotUser() const { return hotspotUser_; }
  bool isHotspot() const { return hotspotUser_.has_value(); }

  // The identity that keeps a peer from being listed twice: the announced peer's id, or the
  // decimal hash of the hotspot as it was found. Kept from the finding on, so that a password the
  // user types later does not make the same network look new to the next scan.
  const QString& filterId() const { return filterId_; }
  // The badge picture: "ic_hotspot.png" for a hotspot, "ic_wlan.png" otherwise.
  QString foundTypeImageName() const;
  // The avatar number (0 when unknown) and the name to show.
  int icon() const;
  QString name() const;

  // The password the user typed for a hotspot without one.
  void setHotspotPassword(const QString& password);

  friend bool operator==(const FoundPeer&, const FoundPeer&) = default;

 private:
  std::optional<Peer> user_;
  QString address_;
  std::optional<HotspotUser> hotspotUser_;
  QString filterId_;
};

// What one position on the radar shows: a peer, or (without a user) the way to all of them.
struct FoundPeerModel {
  std::optional<FoundPeer> user;
  QString icon;  // full resource name of the picture
  QString name;

  bool isMore() const { return !user.has_value(); }
};

// Where the found peers sit around the radar: a box as wide as the page and 300 high, the
// positions on the ring of radius 103.5 around its centre.
namespace radar {

inline constexpr double kHeight = 300;
inline constexpr double kRadius = 103.5;
inline constexpr double kSlotSize = 80;
inline constexpr int kMaxSlots = 5;

// The angle of position `index` (0 to 4) in degrees from the positive x axis, y pointing down:
// -25, -95, -165, -235, -315.
double angleOf(int index);
// The centre of position `index` in a box `boxWidth` wide.
QPointF slotCentre(int index, double boxWidth);
// One model per position: every peer when there are at most four; from five on, the first four
// and the more position last.
std::vector<FoundPeerModel> models(const std::vector<FoundPeer>& users);
// The full resource name of the avatar picture of a number.
QString avatarResource(int icon);
// The more position's picture.
inline const QString kMorePicture = QStringLiteral("pc/more.png");

}  // namespace radar

}  // namespace zelvo
