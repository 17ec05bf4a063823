#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "analytics/statistics_options.h"
#include "common/json.h"

class QNetworkAccessManager;

namespace zelvo {

class StatisticsStore;
struct StatisticsBatch;

// Posts the oldest stored rows to the collection URL every uploadIntervalTimeMax and deletes
// them once the service confirms the exact envelope length it took.
//
// Contract:
// - Event thread only. One run at a time: a tick during a run is skipped.
// - Rows leave the store only after an answer 200 with {"code":200,"len":L}, L equal to the
//   number of envelope bytes posted; anything else keeps them for the next run.
class StatisticsUpload : public QObject {
  Q_OBJECT

 public:
  enum class Outcome { Skipped, Empty, Failed, Confirmed };
  Q_ENUM(Outcome)

  StatisticsUpload(StatisticsOptions options, StatisticsStore* store);
  ~StatisticsUpload() override;

  // Starts the periodic timer when there is none; restarts it when the last run ended more than
  // two intervals ago (a timer that stopped ticking).
  void tryUploadPeriodic();
  // One run, as a timer tick does it.
  QCoro::Task<Outcome> runOnce();

  bool busy() const { return busy_; }
  bool timerActive() const { return timer_.isActive(); }

  // The JSON array posted for `rows` (each row's lines with its id appended).
  static Json payload(const QList<StatisticsBatch>& rows);
  // Whether an answer confirms an envelope of `length` bytes.
  static bool confirms(int status, const QByteArray& body, qint64 length);

 Q_SIGNALS:
  void runFinished(zelvo::StatisticsUpload::Outcome outcome);

 private:
  QCoro::Task<Outcome> run();
  qint64 now() const;

  StatisticsOptions options_;
  StatisticsStore* store_;
  std::unique_ptr<QNetworkAccessManager> network_;
  QTimer timer_;
  bool busy_ = false;
  std::optional<qint64> lastRunEndMs_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zelvo
