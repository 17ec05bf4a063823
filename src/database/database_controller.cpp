#include "database/database_controller.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <qcoro/qcorofuture.h>

#include "common/logging.h"
#include "database/database_error.h"
#include "database/database_extension.h"

namespace zelvo {

namespace {

std::unique_ptr<DatabaseController>& instance() {
  static std::unique_ptr<DatabaseController> controller;
  return controller;
}

constexpr int kSchemaVersion = 1;

const char* const kCreateStatements[] = {
    "CREATE TABLE IF NOT EXISTS \"transfer\" (\"id\" TEXT PRIMARY KEY, \"session\" TEXT NOT NULL, "
    "\"mode\" TEXT NOT NULL, \"state\" TEXT NOT NULL, \"os\" TEXT NOT NULL, \"host\" TEXT, "
    "\"nickname\" TEXT, \"metadataid\" TEXT, \"name\" TEXT, \"path\" TEXT, \"type\" TEXT, "
    "\"size\" INTEGER, \"changetime\" INTEGER, \"timestamp\" INTEGER, \"source\" TEXT)",
    "CREATE TABLE IF NOT EXISTS \"file\" (\"path\" TEXT PRIMARY KEY, \"name\" TEXT NOT NULL, "
    "\"type\" TEXT NOT NULL, \"size\" INTEGER, \"duration\" INTEGER, \"changed\" INTEGER, "
    "\"modified\" INTEGER, \"author\" TEXT, \"cover\" TEXT, \"assetid\" TEXT, \"hash\" TEXT)",
    "CREATE TABLE IF NOT EXISTS \"asset\" (\"id\" TEXT PRIMARY KEY, \"name\" TEXT NOT NULL, "
    "\"type\" TEXT NOT NULL, \"size\" INTEGER, \"duration\" INTEGER, \"changed\" INTEGER, "
    "\"thumbnail\" BLOB, \"live\" INTEGER)",
    "CREATE TABLE IF NOT EXISTS \"playlist\" (\"id\" INTEGER PRIMARY KEY, \"name\" TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS \"playlist_detal\" (\"playlistid\" TEXT NOT NULL, "
    "\"path\" TEXT NOT NULL, \"order\" INTEGER NOT NULL, PRIMARY KEY (\"playlistid\", \"path\"))",
};

// Runs on the worker: open, configure, create when new, add the "source" column when missing.
void openDatabase(QSqlDatabase& db, const QString& path) {
  if (!db.isValid()) throw DatabaseError(QStringLiteral("The SQLite driver is not available"));
  db.setDatabaseName(path);
  if (!db.open()) throw DatabaseError(db.lastError().text());

  // Write-ahead log with NORMAL sync: a crash may lose the last commits but never corrupts the
  // file, which a journal turned off could.
  const QString journalMode =
      database::first<QString>(db, QStringLiteral("PRAGMA journal_mode=WAL")).value_or(QString());
  qCInfo(lcDatabase).noquote() << QStringLiteral("PRAGMA journal_mode: ") + journalMode;
  database::execRaw(db, QStringLiteral("PRAGMA synchronous=NORMAL"));

  const qlonglong version =
      database::first<qlonglong>(db, QStringLiteral("PRAGMA user_version")).value_or(0);
  if (version == 0) {
    if (!db.transaction()) throw DatabaseError(db.lastError().text());
    try {
      for (const char* statement : kCreateStatements) {
        database::execRaw(db, QString::fromLatin1(statement));
      }
      database::execRaw(db,
                        QStringLiteral("PRAGMA user_version = ") + QString::number(kSchemaVersion));
      if (!db.commit()) throw DatabaseError(db.lastError().text());
    } catch (...) {
      db.rollback();
      throw;
    }
  }

  // Histories written before the "source" column existed.
  QSqlQuery columns = database::exec(db, QStringLiteral("PRAGMA table_info(transfer)"));
  bool hasSource = false;
  while (columns.next()) {
    if (columns.value(QStringLiteral("name")).toString() == QLatin1String("source")) {
      hasSource = true;
    }
  }
  columns.finish();
  if (!hasSource) {
    database::execRaw(db, QStringLiteral("ALTER TABLE \"transfer\" ADD COLUMN \"source\" TEXT"));
  }
}

}  // namespace

DatabaseController::DatabaseController(QString path, std::shared_ptr<DatabaseWorker> worker)
    : path_(std::move(path)),
      worker_(std::move(worker)),
      runner_(std::make_unique<TaskRunner>(kLanes)) {}

DatabaseController::~DatabaseController() {
  transfer_.reset();
  file_.reset();
  playlist_.reset();
  runner_.reset();
  worker_->stop();
}

QCoro::Task<void> DatabaseController::setup(QString path) {
  const int separator = path.lastIndexOf(QLatin1Char('/'));
  if (separator > 0) QDir().mkpath(path.left(separator));

  auto worker = std::make_shared<DatabaseWorker>();
  // Temporaries stay out of co_await expressions: g++ 12 may destroy them twice.
  QFuture<void> opened = worker->submit<void>([path](QSqlDatabase& db) { openDatabase(db, path); });
  co_await opened;

  instance().reset(new DatabaseController(path, std::move(worker)));
  DatabaseController* controller = instance().get();

  const QStringList builtInPlaylists{QStringLiteral(":favorite"), QStringLiteral(":recent")};
  for (const QString& name : builtInPlaylists) {
    auto load = controller->playlist()->load(name);
    const std::optional<PlaylistModel> found = co_await load;
    if (!found) {
      PlaylistModel playlist;
      playlist.name = name;
      auto save = controller->playlist()->save(playlist);
      co_await save;
    }
  }
}

DatabaseController* DatabaseController::shared() { return instance().get(); }

void DatabaseController::resetForTesting() { instance().reset(); }

QCoro::Task<bool> DatabaseController::reserve() {
  QFuture<void> future = worker_->submit<void>([](QSqlDatabase& db) {
    database::execRaw(db,
                      QStringLiteral("CREATE TABLE IF NOT EXISTS \"reserve\" (\"space\" BLOB)"));
    database::execRaw(db, QStringLiteral("INSERT INTO \"reserve\" VALUES(zeroblob(8192))"));
    database::execRaw(db, QStringLiteral("DROP TABLE IF EXISTS \"reserve\""));
  });
  try {
    co_await future;
  } catch (const DatabaseError& e) {
    qCWarning(lcDatabase) << "reserve failed:" << e.what();
    co_return false;
  }
  co_return true;
}

TransferDAOQueue* DatabaseController::transfer() {
  if (!transfer_) transfer_ = std::make_unique<TransferDAOQueue>(worker_, runner_.get());
  return transfer_.get();
}

FileDAOQueue* DatabaseController::file() {
  if (!file_) file_ = std::make_unique<FileDAOQueue>(worker_, runner_.get());
  return file_.get();
}

PlaylistDAOQueue* DatabaseController::playlist() {
  if (!playlist_) playlist_ = std::make_unique<PlaylistDAOQueue>(worker_, runner_.get());
  return playlist_.get();
}

}  // namespace zelvo
