/*
 * Links the shared Discovery to listeners inside the program. start() registers this object as a
 * delegate, starts the web file server, gives Discovery a callback that builds this PC's presence,
 * and sets a repeating broadcast timer. Incoming messages reach onDiscovered(), which forwards
 * those with a presence. stop() also clears the listeners, so they must be added again after a
 * restart.
 */
#include "service/discover_service.h"

#include <algorithm>

#include "common/logging.h"
#include "service/application.h"
#include "transfer/webserver/web_file_server.h"

namespace zelvo {

DiscoverService& DiscoverService::shared() {
  static DiscoverService instance;
  return instance;
}

DiscoverService::~DiscoverService() {
  // Discovery was given a raw pointer to this object, so it must be taken back before the object
  // goes away.
  if (delegateAdded_) Discovery::shared().removeDelegate(this);
}

void DiscoverService::start() {
  // The flag keeps a repeated start() from registering the delegate twice.
  if (!delegateAdded_) {
    Discovery::shared().addDelegate(this);
    delegateAdded_ = true;
  }
  WebFileServer::shared().start();
  Discovery::shared().startService(
      [](QHostAddress localAddress, QString to) -> QCoro::Task<std::optional<UserPresenceMessage>> {
        // The presence is built anew for each request, because it depends on the local address and
        // the recipient.
        const ADUser user = co_await Application::makeUser(localAddress.toString());
        ADUser::PresenceOptions options;
        options.to = to;
        co_return user.presenceMessage(options);
      });
  timer_ = std::make_unique<QTimer>();
  // A QTimer first fires after one full interval, so by default the first timed broadcast comes 10
  // seconds after start().
  timer_->setInterval(interval_);
  QObject::connect(timer_.get(), &QTimer::timeout, [] { Discovery::shared().broadcast(); });
  timer_->start();
}

void DiscoverService::stop() {
  if (delegateAdded_) {
    Discovery::shared().removeDelegate(this);
    delegateAdded_ = false;
  }
  Discovery::shared().stopService();
  timer_.reset();
  listeners_.clear();
}

void DiscoverService::listen(const void* owner, Handler handler) {
  // The first handler of an owner stays in place; to replace it, call remove() before listen().
  const bool present = std::any_of(listeners_.begin(), listeners_.end(),
                                   [owner](const auto& entry) { return entry.first == owner; });
  if (!present) listeners_.emplace_back(owner, std::move(handler));
}

void DiscoverService::remove(const void* owner) {
  std::erase_if(listeners_, [owner](const auto& entry) { return entry.first == owner; });
}

void DiscoverService::onDiscovered(const UserPresenceMessage& message,
                                   const QHostAddress& localAddress) {
  if (!message.fields().presence) return;
  const DiscoverUserInfo info{message, localAddress.toString()};
  // A listener may remove itself (or others) while being told.
  const auto snapshot = listeners_;
  // Changes made to the list during this loop take effect from the next message on.
  for (const auto& entry : snapshot) entry.second(info);
}

}  // namespace zelvo
