#include "connecting/discover_service.h"

#include "base/logging.h"
#include "identity/application.h"
#include "transfer/webserver/web_file_server.h"

namespace zelvo {

DiscoverService& DiscoverService::shared() {
  static DiscoverService instance;
  return instance;
}

DiscoverService::~DiscoverService() {
  if (delegateAdded_) Discovery::shared().removeDelegate(this);
}

void DiscoverService::start() {
  if (!delegateAdded_) {
    Discovery::shared().addDelegate(this);
    delegateAdded_ = true;
  }
  WebFileServer::shared().start();
  Discovery::shared().startService(
      [](QHostAddress localAddress, QString to) -> QCoro::Task<std::optional<UserPresenceMessage>> {
        const Peer user = co_await Application::makeUser(localAddress.toString());
        Peer::PresenceOptions options;
        options.to = to;
        co_return user.presenceMessage(options);
      });
  timer_ = std::make_unique<QTimer>();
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
}

void DiscoverService::onDiscovered(const UserPresenceMessage& message,
                                   const QHostAddress& localAddress) {
  if (!message.fields().presence) return;
  Q_EMIT discovered(DiscoverUserInfo{message, localAddress.toString()});
}

}  // namespace zelvo
