/*
 * Builds the SQL for transfer rows and queues each operation as one job that owns its values.
 * Reads come back through readRow, which gives nothing for rows the model cannot represent.
 * finishReceived and updateField convert their path to the stored form, whereas save, saveAll and
 * update write the model's path as it is. Placeholders are positional, so bound values follow the
 * order of the question marks, with the id of an UPDATE last.
 */
#include "database/transfer_table_queue.h"

#include <QSqlRecord>
#include <QStringList>
#include <exception>

#include "base/logging.h"
#include "common/absolute_path.h"
#include "database/database_extension.h"

namespace zelvo {

namespace {
const QString kTable = QStringLiteral("transfer");

// The id is logged so that the row can be found; the row itself stays in the table.
std::optional<TransferModel> readRow(const QSqlRecord& row) {
  auto model = TransferModel::fromRecord(row);
  if (!model) {
    qCWarning(lcDatabase) << "transfer row with an unknown mode or state skipped:"
                          << row.value(QStringLiteral("id")).toString();
  }
  return model;
}
}  // namespace

QCoro::Task<void> TransferTableQueue::save(TransferModel model) {
  return enqueue<void>(
      [values = model.toMap()](DatabaseExtension& db) { db.replace(kTable, values); });
}

QCoro::Task<void> TransferTableQueue::saveAll(QList<TransferModel> models) {
  // Made into rows on the worker: while thousands of announced files wait for it, a model costs a
  // tenth of its row.
  return enqueue<void>([models = std::move(models)](DatabaseExtension& db) {
    // Rows go in list order, so of two models with the same id the later one stays. An exception
    // from one ends the loop and fails the job.
    for (const TransferModel& model : models) db.replace(kTable, model.toMap());
  });
}

QCoro::Task<void> TransferTableQueue::finishReceived(QString id, QString path, qint64 timestamp,
                                                     FileModel file) {
  const QString stored = AbsolutePath::root().relative(path);
  // Both rows must carry the same path text, so this overrides whatever the caller put in
  // file.path.
  file.path = stored;
  return enqueue<void>([id, stored, timestamp, file = std::move(file)](DatabaseExtension& db) {
    const QVariantMap values = file.toMap();
    db.exec(QStringLiteral("UPDATE \"transfer\" SET \"state\" = ?, \"timestamp\" = ?, \"path\" = ? "
                           "WHERE \"id\" = ?"),
            {TransferState::finished().text(), timestamp, stored, id});
    // Caught inside the job, because an exception leaving it would fail the state change too. The
    // UPDATE stands outside the try: its failure skips the file row and reaches the awaiter.
    try {
      db.replace(QStringLiteral("file"), values);
    } catch (const std::exception& e) {
      qCWarning(lcDatabase) << "finishReceived: the file row failed:" << e.what();
    }
  });
}

QCoro::Task<void> TransferTableQueue::remove(QString id) {
  return enqueue<void>([id = std::move(id)](DatabaseExtension& db) {
    db.exec(QStringLiteral("DELETE FROM \"transfer\" WHERE \"id\" = ?"), {id});
  });
}

QCoro::Task<void> TransferTableQueue::update(TransferModel model) {
  return enqueue<void>([values = model.toMap(), id = model.id](DatabaseExtension& db) {
    QStringList assignments;
    QVariantList bound;
    // Text and values grow in one pass and so stay paired: keys a and b give two assignments and
    // bind a's value, b's value, then the id.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
      assignments << DatabaseExtension::quoted(it.key()) + QStringLiteral(" = ?");
      bound << it.value();
    }
    bound << id;
    db.exec(QStringLiteral("UPDATE \"transfer\" SET ") + assignments.join(QStringLiteral(", ")) +
                QStringLiteral(" WHERE \"id\" = ?"),
            bound);
  });
}

QCoro::Task<void> TransferTableQueue::updateField(QString id, std::optional<TransferState> state,
                                                  std::optional<QString> path,
                                                  std::optional<qint64> timestamp) {
  QStringList assignments;
  QVariantList bound;
  // An empty argument leaves its column alone, so null cannot be written this way. State and path
  // without a timestamp give two assignments and bind the state text, the stored path and the id.
  if (state) {
    assignments << QStringLiteral("\"state\" = ?");
    bound << state->text();
  }
  if (timestamp) {
    assignments << QStringLiteral("\"timestamp\" = ?");
    bound << *timestamp;
  }
  if (path) {
    assignments << QStringLiteral("\"path\" = ?");
    bound << AbsolutePath::root().relative(*path);
  }
  bound << id;
  const QString sql = QStringLiteral("UPDATE \"transfer\" SET ") +
                      assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE \"id\" = ?");
  // Without assignments the text above has WHERE directly after SET, which is not valid SQL, so
  // the job must not run it.
  const bool nothingToChange = assignments.isEmpty();
  // Still queued when empty, so it completes after the writes issued before it.
  return enqueue<void>([sql, bound, nothingToChange](DatabaseExtension& db) {
    if (!nothingToChange) db.exec(sql, bound);
  });
}

QCoro::Task<std::optional<TransferModel>> TransferTableQueue::load(
    std::optional<QString> recordid, std::optional<QString> metadataid) {
  QStringList conditions;
  QVariantList bound;
  if (recordid) {
    conditions << QStringLiteral("\"id\" = ?");
    bound << *recordid;
  }
  if (metadataid) {
    conditions << QStringLiteral("\"metadataid\" = ?");
    bound << *metadataid;
  }
  QString sql = QStringLiteral("SELECT * FROM \"transfer\"");
  if (!conditions.isEmpty())
    sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
  sql += QStringLiteral(" LIMIT 1");
  return enqueue<std::optional<TransferModel>>(
      [sql, bound](DatabaseExtension& db) -> std::optional<TransferModel> {
        const QList<QSqlRecord> rows = db.select(sql, bound);
        if (rows.isEmpty()) return std::nullopt;
        return readRow(rows.first());
      });
}

QCoro::Task<std::vector<std::optional<TransferModel>>> TransferTableQueue::loadByMetadataIds(
    QStringList metadataids) {
  return enqueue<std::vector<std::optional<TransferModel>>>(
      [metadataids = std::move(metadataids)](DatabaseExtension& db) {
        std::vector<std::optional<TransferModel>> models;
        models.reserve(static_cast<std::size_t>(metadataids.size()));
        for (const QString& id : metadataids) {
          const QList<QSqlRecord> rows = db.select(
              QStringLiteral("SELECT * FROM \"transfer\" WHERE \"metadataid\" = ? LIMIT 1"), {id});
          // One entry per requested id, in request order: for a, b, a with no row for b, the
          // result is a's model, nullopt, a's model. An unreadable row also gives nullopt, which
          // keeps the positions matching.
          models.push_back(rows.isEmpty() ? std::nullopt
                                          : std::optional<TransferModel>(readRow(rows.first())));
        }
        return models;
      });
}

QCoro::Task<QList<TransferModel>> TransferTableQueue::list(int limit) {
  return enqueue<QList<TransferModel>>([limit](DatabaseExtension& db) {
    QList<TransferModel> models;
    const QList<QSqlRecord> rows = db.select(
        QStringLiteral("SELECT * FROM \"transfer\" ORDER BY \"timestamp\" DESC NULLS LAST, "
                       "rowid DESC LIMIT ?"),
        {limit});
    for (const QSqlRecord& row : rows) {
      // Rows are skipped after LIMIT has applied, so the result can be shorter than limit although
      // more rows exist.
      if (auto model = readRow(row)) models << std::move(*model);
    }
    return models;
  });
}

}  // namespace zelvo
