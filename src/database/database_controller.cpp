#include "database/database_controller.h"

#include <QDir>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>

#include "base/logging.h"
#include "database/database_error.h"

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
void openDatabase(DatabaseExtension& connection, const QString& path) {
  QSqlDatabase& db = connection.database();
  if (!db.isValid()) throw DatabaseError(QStringLiteral("The SQLite driver is not available"));
  db.setDatabaseName(path);
  if (!db.open()) throw DatabaseError(db.lastError().text());

  // Write-ahead log with NORMAL sync: a crash may lose the last commits but never corrupts the
  // file, which a journal turned off could.
  const QString journalMode =
      connection.first<QString>(QStringLiteral("PRAGMA journal_mode=WAL")).value_or(QString());
  qCInfo(lcDatabase).noquote() << QStringLiteral("PRAGMA journal_mode: ") + journalMode;
  connection.execRaw(QStringLiteral("PRAGMA synchronous=NORMAL"));

  const qlonglong version =
      connection.first<qlonglong>(QStringLiteral("PRAGMA user_version")).value_or(0);
  if (version == 0) {
    if (!db.transaction()) throw DatabaseError(db.lastError().text());
    try {
      for (const char* statement : kCreateStatements) {
        connection.execRaw(QString::fromLatin1(statement));
      }
      connection.execRaw(QStringLiteral("PRAGMA user_version = ") +
                         QString::number(kSchemaVersion));
      if (!db.commit()) throw DatabaseError(db.lastError().text());
    } catch (...) {
      db.rollback();
      throw;
    }
  }

  // Histories written before the "source" column existed.
  bool hasSource = false;
  for (const QSqlRecord& column :
       connection.select(QStringLiteral("PRAGMA table_info(transfer)"))) {
    if (column.value(QStringLiteral("name")).toString() == QLatin1String("source"))
      hasSource = true;
  }
  if (!hasSource) {
    connection.execRaw(QStringLiteral("ALTER TABLE \"transfer\" ADD COLUMN \"source\" TEXT"));
  }
  // Every announced item looks its source id up in the history; without an index that is a scan
  // of the whole table per item. Our own addition, invisible to readers of the file.
  connection.execRaw(QStringLiteral(
      "CREATE INDEX IF NOT EXISTS \"transfer_metadataid\" ON \"transfer\" (\"metadataid\")"));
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
  const JobReply<void> opened = worker->submit<void>(
      [path](DatabaseExtension& db) { openDatabase(db, path); }, DatabaseWorker::Mode::standalone);
  co_await opened;

  instance().reset(new DatabaseController(path, std::move(worker)));
  DatabaseController* controller = instance().get();

  const QStringList builtInPlaylists{QStringLiteral(":favorite"), QStringLiteral(":recent")};
  for (const QString& name : builtInPlaylists) {
    if (instance().get() != controller) co_return;  // reset or replaced meanwhile
    auto load = controller->playlist()->load(name);
    const std::optional<PlaylistModel> found = co_await load;
    if (instance().get() != controller) co_return;
    if (!found) {
      PlaylistModel playlist;
      playlist.name = name;
      auto save = controller->playlist()->save(playlist);
      co_await save;
    }
  }
}

DatabaseController* DatabaseController::shared() { return instance().get(); }

void DatabaseController::close() { instance().reset(); }

QCoro::Task<bool> DatabaseController::reserve() {
  // Those who ask while a probe still waits for the worker share its answer: it runs after each
  // of them asked, so it tells each what a probe of its own would. Thousands of announced items
  // then cost a few probes instead of one each.
  if (!pendingReserve_ || reserveStarted_->load()) {
    auto started = std::make_shared<std::atomic<bool>>(false);
    // Standalone: each statement commits by itself, so a full disk shows here and not in the
    // commit of somebody else's batch.
    pendingReserve_ = worker_->submit<void>(
        [started](DatabaseExtension& db) {
          started->store(true);
          db.execRaw(QStringLiteral("CREATE TABLE IF NOT EXISTS \"reserve\" (\"space\" BLOB)"));
          db.execRaw(QStringLiteral("INSERT INTO \"reserve\" VALUES(zeroblob(8192))"));
          db.execRaw(QStringLiteral("DROP TABLE IF EXISTS \"reserve\""));
        },
        DatabaseWorker::Mode::standalone);
    reserveStarted_ = std::move(started);
  }
  const JobReply<void> reserved = *pendingReserve_;
  try {
    co_await reserved;
  } catch (const DatabaseError& e) {
    qCWarning(lcDatabase) << "reserve failed:" << e.what();
    co_return false;
  }
  co_return true;
}

TransferTableQueue* DatabaseController::transfer() {
  if (!transfer_) transfer_ = std::make_unique<TransferTableQueue>(worker_, runner_.get());
  return transfer_.get();
}

FileTableQueue* DatabaseController::file() {
  if (!file_) file_ = std::make_unique<FileTableQueue>(worker_, runner_.get());
  return file_.get();
}

PlaylistTableQueue* DatabaseController::playlist() {
  if (!playlist_) playlist_ = std::make_unique<PlaylistTableQueue>(worker_, runner_.get());
  return playlist_.get();
}

}  // namespace zelvo
