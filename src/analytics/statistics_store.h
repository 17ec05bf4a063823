#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

namespace zelvo {

class DatabaseWorker;

// One stored batch: the header's JSON text and the event lines ("lat" and "lng" stay unset).
struct StatisticsBatch {
  qint64 id = 0;
  QString header;
  QString events;
  std::optional<QString> lat;
  std::optional<QString> lng;
};

// The store of collected batches, "tellam.db" with its table "log", kept on the history's
// database worker: the file is attached to the worker's connection under the schema name
// "tellam", so it needs no thread or connection of its own.
//
// Contract:
// - Event thread only. Every operation is one job on the worker; a failure is logged and
//   answered as false / an empty list (nothing is thrown).
// - init() must have succeeded before the other operations do anything.
class StatisticsStore {
 public:
  static constexpr int kSchemaVersion = 1;
  static inline const QString kFileName = QStringLiteral("tellam.db");

  explicit StatisticsStore(std::shared_ptr<DatabaseWorker> worker);

  // Opens (and when new, creates) `folder`/tellam.db; true when the store is usable.
  QCoro::Task<bool> init(QString folder);
  bool isOpen() const { return open_; }

  // Inserts one row; true when it was stored.
  QCoro::Task<bool> saveItems(StatisticsBatch log);
  // The first `limit` rows by id.
  QCoro::Task<QList<StatisticsBatch>> getItems(int limit = 50);
  // Deletes the rows with these ids in one statement.
  QCoro::Task<bool> deleteItems(QList<qint64> ids);
  // Deletes every row.
  QCoro::Task<bool> clear();

 private:
  std::shared_ptr<DatabaseWorker> worker_;
  bool open_ = false;
};

}  // namespace zelvo
