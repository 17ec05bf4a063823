#pragma once

#include <QString>
#include <atomic>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "base/task_runner.h"
#include "database/database_worker.h"
#include "database/file_table_queue.h"
#include "database/playlist_table_queue.h"
#include "database/transfer_table_queue.h"

namespace zelvo {

// The transfer history: the open database on its worker thread, the task runner that all
// queues share, and the queues themselves, made on first use.
//
// Contract:
// - setup() opens (and if needed creates and upgrades) the file and publishes the instance;
//   shared() is nullptr until then. A failure to open throws DatabaseError and publishes nothing.
// - Everything is called on the event thread; only the worker touches SQLite.
class DatabaseController {
 public:
  // How many queued jobs may be handed to the worker at once. The worker runs them one after
  // another whatever this is; what it finds waiting shares one transaction and one delivery
  // back. With 5, thousands of small files' history went 5 jobs per round trip between the
  // threads, and on a busy machine each round trip waits for the scheduler: the rows lagged
  // seconds behind the files. The bound only keeps the worker's queue from growing without end.
  static constexpr int kLanes = 256;

  ~DatabaseController();
  DatabaseController(const DatabaseController&) = delete;
  DatabaseController& operator=(const DatabaseController&) = delete;

  // Opens `path` (creating its folder), publishes the instance, adds the two built-in playlists
  // once and adds the "source" column to histories made before it existed. A second call
  // replaces the instance.
  static QCoro::Task<void> setup(QString path);
  static DatabaseController* shared();
  // Stops the worker after the jobs it already has, closes the database and forgets the instance;
  // jobs still waiting for a lane fail with DatabaseError.
  static void close();

  // Whether 8192 bytes can still be written (a table made, filled and dropped). Runs on the
  // worker directly, not behind the queued jobs' lanes; false on a database error. Calls made
  // while a probe waits to run share that probe.
  QCoro::Task<bool> reserve();

  TransferTableQueue* transfer();
  FileTableQueue* file();
  PlaylistTableQueue* playlist();

  const QString& path() const { return path_; }
  // The worker thread and its connection, for stores that live beside the history (attached to
  // the same connection) instead of starting a thread of their own.
  const std::shared_ptr<DatabaseWorker>& worker() const { return worker_; }
  // The connection name the worker uses (unique per controller).
  const QString& connectionName() const { return worker_->connectionName(); }

 private:
  DatabaseController(QString path, std::shared_ptr<DatabaseWorker> worker);

  QString path_;
  std::shared_ptr<DatabaseWorker> worker_;
  // Declared after the worker, destroyed before it: jobs waiting for a lane are dropped first.
  std::unique_ptr<TaskRunner> runner_;
  std::unique_ptr<TransferTableQueue> transfer_;
  std::unique_ptr<FileTableQueue> file_;
  std::unique_ptr<PlaylistTableQueue> playlist_;
  std::optional<JobReply<void>> pendingReserve_;
  std::shared_ptr<std::atomic<bool>> reserveStarted_;
};

}  // namespace zelvo
