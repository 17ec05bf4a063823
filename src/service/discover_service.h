#pragma once

#include <QHostAddress>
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
// interval, and passes every presence to the listeners in the order they were added.
//
// - Listeners are keyed by their owner; adding an owner that is present changes nothing.
// - stop() forgets every listener.
// - Uses Discovery::shared(). Single event thread.
class DiscoverService : public DiscoveryDelegate {
 public:
  using Handler = std::function<void(const DiscoverUserInfo&)>;

  DiscoverService() = default;
  explicit DiscoverService(std::chrono::milliseconds interval) : interval_(interval) {}
  ~DiscoverService() override;
  DiscoverService(const DiscoverService&) = delete;
  DiscoverService& operator=(const DiscoverService&) = delete;

  static DiscoverService& shared();

  void start();
  void stop();
  void listen(const void* owner, Handler handler);
  void remove(const void* owner);
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  bool isBroadcasting() const { return timer_ != nullptr; }

  void onDiscovered(const UserPresenceMessage& message, const QHostAddress& localAddress) override;

 private:
  std::chrono::milliseconds interval_{10000};
  std::unique_ptr<QTimer> timer_;
  std::vector<std::pair<const void*, Handler>> listeners_;
  bool delegateAdded_ = false;
};

}  // namespace zelvo
