#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "database/file_model.h"
#include "database/table_queue.h"
#include "database/transfer_model.h"

namespace zelvo {

// Reads and writes of the "transfer" table (one row per record).
class TransferTableQueue : public TableQueue {
 public:
  using TableQueue::TableQueue;

  // Inserts the row, replacing the one with the same id.
  QCoro::Task<void> save(TransferModel model);
  // Saves every row in one job (one transaction): many announced records at a time.
  QCoro::Task<void> saveAll(QList<TransferModel> models);
  // Deletes the row with `id` (its "file" row, if any, stays).
  QCoro::Task<void> remove(QString id);
  // Writes every column of the row with model.id.
  QCoro::Task<void> update(TransferModel model);
  // Sets only the given columns of the row with `id`; a path is stored in its root-relative form.
  QCoro::Task<void> updateField(QString id, std::optional<TransferState> state,
                                std::optional<QString> path, std::optional<qint64> timestamp);
  // A received file is in place: the row with `id` becomes "finished" with the file's path (and
  // `timestamp`), and the file gets its "file" row (replacing one with the same path), in one
  // job. A failing "file" row is logged and does not undo the state.
  QCoro::Task<void> finishReceived(QString id, QString path, qint64 timestamp, FileModel file);
  // The first row of each source id, in one job.
  QCoro::Task<std::vector<std::optional<TransferModel>>> loadByMetadataIds(QStringList metadataids);
  // The first row matching the given keys (both: both must match; neither: the table's first).
  QCoro::Task<std::optional<TransferModel>> load(std::optional<QString> recordid,
                                                 std::optional<QString> metadataid);
  // At most `limit` rows (negative: all), the latest state change first; rows never changed
  // (no timestamp) last, newest insert first.
  QCoro::Task<QList<TransferModel>> list(int limit);
};

}  // namespace zelvo
