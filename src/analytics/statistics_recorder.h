#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include "analytics/statistics_event.h"
#include "analytics/statistics_options.h"
#include "common/json.h"

namespace zelvo {

class StatisticsStore;

// Keeps events in memory and stores them as one row: at once from the (waitCount + 1)-th pending
// event on, else after waitPeriod.
//
// Contract:
// - Event thread only. onLogEvent() stamps the event and returns; the rest runs in a later step
//   of the event loop, in the order the events came.
// - A save takes the pending events at its start, so events that arrive while it runs go to the
//   next row. A failed save (header or insert) is logged and its events are dropped.
class StatisticsRecorder : public QObject {
  Q_OBJECT

 public:
  // `afterEvent` runs after each event was taken in (the uploader's tryUploadPeriodic).
  StatisticsRecorder(StatisticsOptions options, StatisticsStore* store,
                     std::function<void()> afterEvent = {});
  ~StatisticsRecorder() override;

  void onLogEvent(const QString& name, const Json& params);
  // Takes in the events handed over but not yet taken, and saves the pending events now.
  QCoro::Task<void> flush();

  int pendingCount() const { return int(pending_.size()); }
  bool saveTimerActive() const { return timer_.isActive(); }

 Q_SIGNALS:
  // After each save attempt, with the number of events it held.
  void saved(bool ok, int events);

 private:
  void takeNext();
  void take(StatisticsEvent event);
  QCoro::Task<void> save();

  StatisticsOptions options_;
  StatisticsStore* store_;
  std::function<void()> afterEvent_;
  // Handed to onLogEvent, waiting for their step on the event loop.
  QList<StatisticsEvent> incoming_;
  QList<StatisticsEvent> pending_;
  QTimer timer_;
  // Saves in flight; each guards against this object going away meanwhile.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zelvo
