/*
 * Gathers single events into batches and writes each batch as one row through the store. An event
 * goes from onLogEvent() into incoming_, by a queued call into pending_, and from there save()
 * turns it into text under a header. A full batch, the timer or flush() starts a save. The store
 * is borrowed and must outlive the collector.
 */
#include "analytics/tellam_collector.h"

#include <QMetaObject>

#include "analytics/tellam_db_provider.h"
#include "base/logging.h"
#include "common/log_failure.h"
#include "common/utils.h"

namespace zelvo {

TellamCollector::TellamCollector(TellamOptions options, TellamDbProvider* store,
                                 std::function<void()> afterEvent)
    : options_(std::move(options)), store_(store), afterEvent_(std::move(afterEvent)) {
  timer_.setInterval(options_.waitPeriod);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // QTimer repeats by default. Stopped here, it runs again when take() receives the next event.
    timer_.stop();
    logFailure(save(), lcStatistics(), "statistics save");
  });
}

TellamCollector::~TellamCollector() { *alive_ = false; }

void TellamCollector::onLogEvent(const QString& name, const Json& params) {
  TellamEvent event;
  // Stamped at the call, so the wait in the queue and before the save does not shift the event's
  // time.
  event.time = options_.clock ? options_.clock() : utils::nowMs();
  event.name = name;
  event.params = params.is_object() ? params : Json::object();
  incoming_.append(std::move(event));
  QMetaObject::invokeMethod(this, &TellamCollector::takeNext, Qt::QueuedConnection);
}

void TellamCollector::takeNext() {
  // flush() may have taken it already.
  if (!incoming_.isEmpty()) take(incoming_.takeFirst());
}

void TellamCollector::take(TellamEvent event) {
  const int before = int(pending_.size());
  pending_.append(std::move(event));
  // With a waitCount of 2, the third event finds two pending and all three are saved at once.
  if (before >= options_.waitCount) {
    timer_.stop();
    logFailure(save(), lcStatistics(), "statistics save");
  } else if (!timer_.isActive()) {
    // A running timer is not restarted, so the wait counts from the first pending event and a
    // steady stream cannot put the save off.
    timer_.start();
  }
  if (afterEvent_) afterEvent_();
}

QCoro::Task<void> TellamCollector::flush() {
  while (!incoming_.isEmpty()) take(incoming_.takeFirst());
  timer_.stop();
  co_await save();
}

QCoro::Task<void> TellamCollector::save() {
  if (pending_.isEmpty()) co_return;
  // Emptied before the first wait, so an overlapping save cannot store the same events twice.
  const QList<TellamEvent> events = std::exchange(pending_, {});
  const std::shared_ptr<bool> alive = alive_;
  TellamDbProvider* const store = store_;

  QString lines;
  for (const TellamEvent& event : events) lines += tellam_line::eventLine(event);

  bool ok = false;
  try {
    TellamHeader header;
    if (options_.generateTellamHeader) header = co_await options_.generateTellamHeader();
    // The collector may have been destroyed during the wait. From here on members and the store
    // are used, so the copied flag is checked first.
    if (!*alive) co_return;
    if (!header.sdkVer) header.sdkVer = TellamHeader::kSdkVer;
    if (!header.commitTime) header.commitTime = options_.clock ? options_.clock() : utils::nowMs();
    // This platform does not tell the kind of network apart.
    header.netType = 0;
    TellamLog log;
    log.header = json::toQString(json::dump(header.toJson()));
    log.events = lines;
    ok = co_await store->saveItems(log);
    if (!*alive) co_return;
  } catch (const std::exception& error) {
    qCWarning(lcStatistics) << "statistics header failed:" << error.what();
  }
  if (!ok) qCWarning(lcStatistics) << "insert failed:" << events.size() << "event(s) dropped";
  Q_EMIT saved(ok, int(events.size()));
}

}  // namespace zelvo
