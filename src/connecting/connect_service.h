#pragma once

#include <QMetaObject>
#include <QString>
#include <memory>

#include <qcoro/qcorotask.h>

#include "base/one_shot.h"
#include "transfer/socket/peer.h"

namespace zelvo {

class DiscoverService;
class HotspotService;
class Navigation;
class SocketTransferController;
class TransferConnectService;

// Starts and stops the listener and LAN discovery, asks the user whether a peer that is not
// trusted yet may connect, and shows every new connection.
//
// - `enabled` false: new connections are still made (and counted) but not shown.
// - The trust prompt runs to its end even when the connection has given up waiting for it, so a
//   ticked box is always stored.
// - Single event thread.
class ConnectService {
 public:
  ConnectService(TransferConnectService& transfer, DiscoverService& discover)
      : transfer_(transfer), discover_(discover) {}
  ~ConnectService();
  ConnectService(const ConnectService&) = delete;
  ConnectService& operator=(const ConnectService&) = delete;

  // Over TransferConnectService::shared() and DiscoverService::shared(), following
  // HotspotService::shared().
  static ConnectService& shared();

  void start();
  void stop();
  void reset();
  // A hotspot was made: restart so the listener and discovery bind its addresses. A failed one
  // (empty name or password) changes nothing.
  void onHotspot(const QString& name, const QString& password);
  // Every hotspot `hotspots` announces reaches onHotspot.
  void followHotspot(HotspotService& hotspots);

  // The front end; without one (or without its context) peers are let in unasked and nothing
  // is shown.
  void setNavigation(Navigation* navigation) { navigation_ = navigation; }
  Navigation* navigation() const { return navigation_; }

  // The userConfirm of every incoming connection. When `exchangeOver` completes before the user
  // answers, the box is closed and a late answer (a ticked box too) counts for nothing.
  QCoro::Task<bool> showTrustAlertIfNeeded(Peer peer, OneShot<void> exchangeOver = {});
  void onConnect(std::shared_ptr<SocketTransferController> controller);

  bool enabled = true;

 private:
  TransferConnectService& transfer_;
  DiscoverService& discover_;
  Navigation* navigation_ = nullptr;
  QMetaObject::Connection attached_;
  QMetaObject::Connection hotspotAnnouncements_;
};

}  // namespace zelvo
