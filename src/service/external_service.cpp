/*
 * Queues file paths that the host passes in through its alreadyRunning call and, after a batching
 * delay, tells the most recently added listener. The notification itself carries no path: the
 * listener collects the whole queue with take().
 */
#include "service/external_service.h"

#include <QFileInfo>
#include <memory>

#include "plugins/business_plugin.h"

namespace zelvo {

namespace {

const QString kWaitFile = QStringLiteral("/waitfile:");

std::unique_ptr<ExternalService>& instance() {
  static std::unique_ptr<ExternalService> service;
  return service;
}

}  // namespace

ExternalService& ExternalService::shared() {
  auto& service = instance();
  if (!service) service.reset(new ExternalService);
  return *service;
}

void ExternalService::resetForTesting() { instance().reset(); }

void ExternalService::registerHost() {
  // Going through shared() instead of capturing an instance keeps the host's callback valid after
  // resetForTesting().
  BusinessPlugin::alreadyRunning([](QStringList arguments) { shared().alreadyRunning(arguments); });
}

ExternalService::ListenerId ExternalService::addListener(Listener listener) {
  const ListenerId id = nextId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void ExternalService::removeListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

// Returns the queue and leaves it empty, so each queued path is handed out once.
QStringList ExternalService::take() { return std::exchange(pending_, {}); }

void ExternalService::alreadyRunning(const QStringList& arguments) {
  if (arguments.isEmpty() || !arguments.first().startsWith(kWaitFile)) return;
  // For "/waitfile:C:/a.txt" the ten-character prefix is cut off and "C:/a.txt" remains. Only the
  // first argument is looked at.
  const QString path = arguments.first().mid(kWaitFile.size());
  // Folders and paths that do not exist are ignored.
  if (!QFileInfo(path).isFile()) return;
  pending_.append(path);
  // The waiting notification covers later requests: the listener takes every pending path.
  invoker_.delay(kBatchDelay, [this] { notify(); });
}

void ExternalService::notify() {
  // The paths stay queued when nobody listens, so a later take() still returns them.
  if (listeners_.empty()) return;
  // A copy: the listener may remove itself.
  const Listener last = listeners_.back().second;
  last();
}

}  // namespace zelvo
