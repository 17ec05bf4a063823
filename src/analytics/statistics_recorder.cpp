#include "analytics/statistics_recorder.h"

#include <QMetaObject>

#include "analytics/statistics_store.h"
#include "base/logging.h"
#include "common/log_failure.h"
#include "common/utils.h"

namespace zelvo {

StatisticsRecorder::StatisticsRecorder(StatisticsOptions options, StatisticsStore* store,
                                       std::function<void()> afterEvent)
    : options_(std::move(options)), store_(store), afterEvent_(std::move(afterEvent)) {
  timer_.setInterval(options_.waitPeriod);
  connect(&timer_, &QTimer::timeout, this, [this] {
    timer_.stop();
    logFailure(save(), lcStatistics(), "statistics save");
  });
}

StatisticsRecorder::~StatisticsRecorder() { *alive_ = false; }

void StatisticsRecorder::onLogEvent(const QString& name, const Json& params) {
  StatisticsEvent event;
  event.time = options_.clock ? options_.clock() : utils::nowMs();
  event.name = name;
  event.params = params.is_object() ? params : Json::object();
  incoming_.append(std::move(event));
  QMetaObject::invokeMethod(this, &StatisticsRecorder::takeNext, Qt::QueuedConnection);
}

void StatisticsRecorder::takeNext() {
  // flush() may have taken it already.
  if (!incoming_.isEmpty()) take(incoming_.takeFirst());
}

void StatisticsRecorder::take(StatisticsEvent event) {
  const int before = int(pending_.size());
  pending_.append(std::move(event));
  if (before >= options_.waitCount) {
    timer_.stop();
    logFailure(save(), lcStatistics(), "statistics save");
  } else if (!timer_.isActive()) {
    timer_.start();
  }
  if (afterEvent_) afterEvent_();
}

QCoro::Task<void> StatisticsRecorder::flush() {
  while (!incoming_.isEmpty()) take(incoming_.takeFirst());
  timer_.stop();
  co_await save();
}

QCoro::Task<void> StatisticsRecorder::save() {
  if (pending_.isEmpty()) co_return;
  const QList<StatisticsEvent> events = std::exchange(pending_, {});
  const std::shared_ptr<bool> alive = alive_;
  StatisticsStore* const store = store_;

  QString lines;
  for (const StatisticsEvent& event : events) lines += statistics_line::eventLine(event);

  bool ok = false;
  try {
    StatisticsHeader header;
    if (options_.generateStatisticsHeader) header = co_await options_.generateStatisticsHeader();
    if (!*alive) co_return;
    if (!header.sdkVer) header.sdkVer = StatisticsHeader::kSdkVer;
    if (!header.commitTime) header.commitTime = options_.clock ? options_.clock() : utils::nowMs();
    // This platform does not tell the kind of network apart.
    header.netType = 0;
    StatisticsBatch log;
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
