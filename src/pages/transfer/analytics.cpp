/*
 * Writes each usage event to the statistics log, then passes it to the single process-wide
 * observer, when one is set.
 */
#include "pages/transfer/analytics.h"

#include "common/logging.h"

namespace zelvo {

namespace {
Analytics::Observer& observer() {
  static Analytics::Observer current;
  return current;
}
}  // namespace

void Analytics::event(const QString& name, const Json& values) {
  qCInfo(lcStatistics).noquote() << "event" << name << json::toQString(json::dump(values));
  if (observer()) observer()(name, values);
}

void Analytics::setObserver(Observer observer_) { observer() = std::move(observer_); }

}  // namespace zelvo
