#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "transfer/message/user_presence_message.h"
#include "transfer/socket/discovery.h"

namespace zelvo {

// One peer found by LAN discovery: its presence and the local address it arrived on, which this
// PC later uses as its own address towards that peer.
struct DiscoverUserInfo {
  UserPresenceMessage message;
  QString address;
};

// Runs LAN discovery for the scan page: answers peers, broadcasts this PC's presence every
// interval, and tells of every peer that is present (discovered).
//
// - Uses Discovery::shared(). Single event thread.
class DiscoverService : public QObject, public DiscoveryDelegate {
  Q_OBJECT

 public:
  DiscoverService() = default;
  explicit DiscoverService(std::chrono::milliseconds interval) : interval_(interval) {}
  ~DiscoverService() override;
  DiscoverService(const DiscoverService&) = delete;
  DiscoverService& operator=(const DiscoverService&) = delete;

  static DiscoverService& shared();

  void start();
  void stop();
  bool isBroadcasting() const { return timer_ != nullptr; }

  void onDiscovered(const UserPresenceMessage& message, const QHostAddress& localAddress) override;

 Q_SIGNALS:
  // A peer's presence; goodbyes ("presence": false) are not told.
  void discovered(const zelvo::DiscoverUserInfo& info);

 private:
  std::chrono::milliseconds interval_{10000};
  std::unique_ptr<QTimer> timer_;
  bool delegateAdded_ = false;
};

}  // namespace zelvo
