#include "analytics/statistics_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlRecord>
#include <QStringList>

#include "base/logging.h"
#include "database/database_error.h"
#include "database/database_worker.h"
#include "database/job_reply.h"

namespace zelvo {

namespace {

const QString kCreateTable = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS \"tellam\".\"log\" (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, "
    "\"header\" TEXT, \"events\" TEXT, \"lat\" TEXT, \"lng\" TEXT)");

// Runs on the worker. Attaching twice is refused by SQLite, so a second init of the same file
// only checks the schema.
void openStore(DatabaseExtension& db, const QString& path) {
  QString attached;
  for (const QSqlRecord& row : db.select(QStringLiteral("PRAGMA database_list"))) {
    if (row.value(QStringLiteral("name")).toString() == QLatin1String("tellam"))
      attached = row.value(QStringLiteral("file")).toString();
  }
  if (attached.isEmpty()) {
    // The path travels as a bound value, never as SQL text.
    db.exec(QStringLiteral("ATTACH DATABASE ? AS \"tellam\""), {path});
  } else if (QFileInfo(attached).canonicalFilePath() != QFileInfo(path).canonicalFilePath()) {
    throw DatabaseError(QStringLiteral("another statistics store is open: ") + attached);
  }
  const qlonglong version =
      db.first<qlonglong>(QStringLiteral("PRAGMA \"tellam\".user_version")).value_or(0);
  if (version == 0) {
    try {
      db.execRaw(kCreateTable);
      db.execRaw(QStringLiteral("PRAGMA \"tellam\".user_version = ") +
                 QString::number(StatisticsStore::kSchemaVersion));
    } catch (const DatabaseError& error) {
      qCWarning(lcStatistics).noquote()
          << QStringLiteral("creating the table failed:") << error.what();
      throw;
    }
  }
}

template <class T>
QCoro::Task<std::optional<T>> run(std::shared_ptr<DatabaseWorker> worker,
                                  std::function<T(DatabaseExtension&)> job,
                                  DatabaseWorker::Mode mode, QString what) {
  const JobReply<T> reply = worker->submit<T>(std::move(job), mode);
  try {
    T value = co_await reply;
    co_return value;
  } catch (const std::exception& error) {
    qCWarning(lcStatistics).noquote() << what << error.what();
  }
  co_return std::nullopt;
}

}  // namespace

StatisticsStore::StatisticsStore(std::shared_ptr<DatabaseWorker> worker)
    : worker_(std::move(worker)) {}

QCoro::Task<bool> StatisticsStore::init(QString folder) {
  open_ = false;
  if (!worker_) co_return false;
  QDir().mkpath(folder);
  const QString path = QDir(folder).filePath(kFileName);
  auto opened = run<bool>(
      worker_,
      [path](DatabaseExtension& db) {
        openStore(db, path);
        return true;
      },
      DatabaseWorker::Mode::standalone, QStringLiteral("cannot open the statistics store:"));
  open_ = (co_await std::move(opened)).value_or(false);
  co_return open_;
}

QCoro::Task<bool> StatisticsStore::saveItems(StatisticsBatch log) {
  if (!open_) co_return false;
  auto saved = run<bool>(
      worker_,
      [log](DatabaseExtension& db) {
        db.exec(QStringLiteral("INSERT INTO \"tellam\".\"log\" (\"header\", \"events\", \"lat\", "
                               "\"lng\") VALUES (?, ?, ?, ?)"),
                {log.header, log.events, log.lat ? QVariant(*log.lat) : QVariant(),
                 log.lng ? QVariant(*log.lng) : QVariant()});
        return true;
      },
      DatabaseWorker::Mode::batched, QStringLiteral("insert failed"));
  co_return (co_await std::move(saved)).value_or(false);
}

QCoro::Task<QList<StatisticsBatch>> StatisticsStore::getItems(int limit) {
  if (!open_) co_return {};
  auto rows = run<QList<StatisticsBatch>>(
      worker_,
      [limit](DatabaseExtension& db) {
        QList<StatisticsBatch> logs;
        const auto records =
            db.select(QStringLiteral("SELECT \"id\", \"header\", \"events\", \"lat\", \"lng\" FROM "
                                     "\"tellam\".\"log\" ORDER BY \"id\" LIMIT ?"),
                      {limit});
        for (const QSqlRecord& record : records) {
          StatisticsBatch log;
          log.id = record.value(0).toLongLong();
          log.header = record.value(1).toString();
          log.events = record.value(2).toString();
          if (!record.isNull(3)) log.lat = record.value(3).toString();
          if (!record.isNull(4)) log.lng = record.value(4).toString();
          logs.append(log);
        }
        return logs;
      },
      DatabaseWorker::Mode::batched, QStringLiteral("cannot read the statistics store:"));
  co_return (co_await std::move(rows)).value_or(QList<StatisticsBatch>());
}

QCoro::Task<bool> StatisticsStore::deleteItems(QList<qint64> ids) {
  if (!open_) co_return false;
  if (ids.isEmpty()) co_return true;
  auto deleted = run<bool>(
      worker_,
      [ids](DatabaseExtension& db) {
        QStringList marks;
        QVariantList values;
        for (const qint64 id : ids) {
          marks << QStringLiteral("?");
          values << id;
        }
        db.exec(QStringLiteral("DELETE FROM \"tellam\".\"log\" WHERE \"id\" IN (") +
                    marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                values);
        return true;
      },
      DatabaseWorker::Mode::batched, QStringLiteral("cannot delete statistics rows:"));
  co_return (co_await std::move(deleted)).value_or(false);
}

QCoro::Task<bool> StatisticsStore::clear() {
  if (!open_) co_return false;
  auto cleared = run<bool>(
      worker_,
      [](DatabaseExtension& db) {
        db.execRaw(QStringLiteral("DELETE FROM \"tellam\".\"log\""));
        return true;
      },
      DatabaseWorker::Mode::batched, QStringLiteral("cannot clear the statistics store:"));
  co_return (co_await std::move(cleared)).value_or(false);
}

}  // namespace zelvo
