/*
 * Queues the files that later starts of the program hand over and lets the newest living owner
 * know about them. A path enters through alreadyRunning(), waits in pending_, and leaves when a
 * listener calls take(); notify() itself passes no paths. With no owner the queue simply stays,
 * and own() schedules the notification that was missed.
 */
#include "host_events/external_service.h"

#include <QFileInfo>
#include <algorithm>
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

// Uses new because the constructor is private. A reference obtained here dangles after
// resetForTesting(), so fetch it again instead of keeping it.
ExternalService& ExternalService::shared() {
  auto& service = instance();
  if (!service) service.reset(new ExternalService);
  return *service;
}

void ExternalService::resetForTesting() { instance().reset(); }

// The handler looks the instance up on each call and captures nothing, so it outlives a reset.
void ExternalService::registerHost() {
  BusinessPlugin::alreadyRunning([](QStringList arguments) { shared().alreadyRunning(arguments); });
}

// A second call for the same owner drops the new listener and keeps the owner's place in the
// order. The zero delay keeps the listener from running inside own(), while the caller may still
// be setting itself up.
void ExternalService::own(QObject* owner, Listener listener) {
  const bool present = std::any_of(owners_.begin(), owners_.end(),
                                   [owner](const auto& entry) { return entry.first == owner; });
  if (present) return;
  owners_.emplace_back(owner, std::move(listener));
  if (!pending_.isEmpty()) invoker_.delay(std::chrono::milliseconds(0), [this] { notify(); });
}

bool ExternalService::release(QObject* owner) {
  return std::erase_if(owners_, [owner](const auto& entry) { return entry.first == owner; }) > 0;
}

QStringList ExternalService::take() {
  // Emptied before the signal, so a slot that reads pending() already sees no files.
  QStringList taken = std::exchange(pending_, {});
  if (!taken.isEmpty()) Q_EMIT pendingChanged();
  return taken;
}

// "/waitfile:C:/a.txt" queues "C:/a.txt". The prefix is case-sensitive, a directory is refused,
// and a path sent twice is queued twice.
void ExternalService::alreadyRunning(const QStringList& arguments) {
  if (arguments.isEmpty() || !arguments.first().startsWith(kWaitFile)) return;
  const QString path = arguments.first().mid(kWaitFile.size());
  if (!QFileInfo(path).isFile()) return;
  pending_.append(path);
  Q_EMIT pendingChanged();
  // The waiting notification covers later requests: the listener takes every pending path.
  invoker_.delay(kBatchDelay, [this] { notify(); });
}

void ExternalService::notify() {
  // Owners that were destroyed have let go.
  std::erase_if(owners_, [](const auto& entry) { return entry.first.isNull(); });
  if (owners_.empty()) return;
  // A copy: the owner may let go while it is told.
  const Listener last = owners_.back().second;
  last();
}

}  // namespace zelvo
