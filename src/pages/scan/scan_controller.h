#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "base/one_shot.h"
#include "base/task_runner.h"
#include "pages/connecting/connection_info.h"
#include "pages/connecting/peer_address.h"
#include "pages/navigator.h"
#include "pages/scan/found_peer.h"

namespace zelvo {

struct DiscoverUserInfo;

// The scan page's controller: finds peers the PC can join — peers announced by LAN discovery
// and phones' hotspots seen by the PC's Wi-Fi adapters — and opens the connecting page for the
// one the user taps.
//
// - The Wi-Fi scan repeats on a one-lane runner, `scanPause` after the end of each scan, from
//   onInitState() until onDispose().
// - This PC's own announcements are never listed; a peer or network is listed once (filterId).
// - When the PC's own hotspot is made, the list is emptied: the networks seen before are gone
//   from the adapter that now carries it.
// - Where discovery cannot reach (a firewall, a router that keeps clients apart) the user may
//   type the peer's address instead; only that exact address is dialled.
// - Update ids: "usersViewId" (the radar), "descriptionId" (the texts), "moreListId" (the more
//   dialog's list), "addressId" (the connect-by-address form). moreListRequested asks the view
//   to open the more dialog.
// - Pages it opens are pushed on the navigator; without one, tapping a peer does nothing.
// - Single event thread; coroutines check after each wait that the controller still exists.
class ScanController : public QObject {
  Q_OBJECT

 public:
  static inline const QString kUsersViewId = QStringLiteral("usersViewId");
  static inline const QString kDescriptionId = QStringLiteral("descriptionId");
  static inline const QString kMoreListId = QStringLiteral("moreListId");
  static inline const QString kAddressId = QStringLiteral("addressId");
  static constexpr std::chrono::milliseconds kScanPause{5000};
  // Makes the connecting page's route; unset: makeConnectingRoute.
  using ConnectingRoute = std::function<Navigator::Route(Navigator*, ConnectionInfo)>;

  ScanController(Navigator* navigator, ScanType scanType,
                 std::chrono::milliseconds scanPause = kScanPause,
                 ConnectingRoute connectingRoute = {}, QObject* parent = nullptr);
  ~ScanController() override;

  ScanType scanType() const { return scanType_; }
  // In order of finding.
  const std::vector<FoundPeer>& users() const { return users_; }
  bool isScanning() const { return isScanning_; }
  // What the radar shows now.
  std::vector<FoundPeerModel> radarModels() const { return radar::models(users_); }

  void onInitState();
  void onDispose();

  // The host's connect-to-PC while the page shows: a mobile search becomes a PC search.
  void connectPcHandle(const QVariant& value = {});
  // Back to the home page.
  void onTapBack();
  // Queues one scan task.
  void startHotspot();
  // One Wi-Fi scan: the hotspots of every adapter that are not listed yet.
  QCoro::Task<std::vector<FoundPeer>> getUsers();
  void onBrowse(const DiscoverUserInfo& info);
  // A peer opens the connecting page; the more position opens the more dialog.
  void onTapUser(const FoundPeerModel& model);
  // To the connecting page for `user`. A hotspot without a password asks for one first; a
  // cancelled or empty answer changes nothing.
  QCoro::Task<void> pushConnectPage(FoundPeer user);

  // The connect-by-address form: whether it shows, and the catalogue key of what is wrong with
  // the last text tried (nullptr while there is nothing to say).
  bool isAddressFormShown() const { return addressFormShown_; }
  const char* addressProblemKey() const;
  void onTapConnectByAddress();
  void onCancelAddress();
  // A text that parses closes the form and opens the connecting page for exactly that address;
  // anything else only says what is wrong.
  void connectByAddress(const QString& typed);

 Q_SIGNALS:
  void updateRequested(const QStringList& ids);
  void moreListRequested();

 private:
  QCoro::Task<void> scan();
  QCoro::Task<void> browse(DiscoverUserInfo info);
  void append(std::vector<FoundPeer> found);
  bool lists(const QString& filterId) const;
  void removeDiscoveryListener();

  Navigator* navigator_;
  ScanType scanType_;
  std::chrono::milliseconds scanPause_;
  ConnectingRoute connectingRoute_;
  std::vector<FoundPeer> users_;
  bool isScanning_ = true;
  bool addressFormShown_ = false;
  std::optional<PeerAddress::Problem> addressProblem_;
  bool started_ = false;
  bool disposed_ = false;
  TaskRunner scanRunner_{1};
  // Completed by onDispose(): cuts the pause between scans short.
  OneShot<void> stopped_;
  QMetaObject::Connection hotspotSubscription_;
  QMetaObject::Connection discoveryListener_;
};

}  // namespace zelvo
