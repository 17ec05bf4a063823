#pragma once

#include <QFuture>
#include <QPromise>
#include <QSqlDatabase>
#include <QString>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>

#include "database/database_error.h"

class QThread;

namespace zelvo {

// The one thread that touches SQLite. It owns its own connection (a name unique to this worker)
// and runs the jobs posted to it one after another, first in first out. Results go back as
// QFutures that the event thread awaits, so it never waits on the database itself.
//
// Contract:
// - submit() may be called from any thread; jobs run in the order they were submitted.
// - A job that throws completes its future with that exception (DatabaseError for driver errors).
// - stop() (also the destructor) runs the jobs already queued, closes the connection and joins the
//   thread. Jobs submitted afterwards fail with DatabaseError at once.
class DatabaseWorker {
 public:
  using Job = std::function<void(QSqlDatabase&)>;

  DatabaseWorker();
  ~DatabaseWorker();
  DatabaseWorker(const DatabaseWorker&) = delete;
  DatabaseWorker& operator=(const DatabaseWorker&) = delete;

  template <class T>
  QFuture<T> submit(std::function<T(QSqlDatabase&)> fn);

  void stop();

  const QString& connectionName() const { return connectionName_; }

 private:
  // False when the worker no longer takes jobs.
  bool post(Job job);
  void run();

  QString connectionName_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::unique_ptr<QThread> thread_;
};

template <class T>
QFuture<T> DatabaseWorker::submit(std::function<T(QSqlDatabase&)> fn) {
  auto promise = std::make_shared<QPromise<T>>();
  QFuture<T> future = promise->future();
  promise->start();
  const bool accepted = post([promise, fn = std::move(fn)](QSqlDatabase& db) {
    try {
      if constexpr (std::is_void_v<T>) {
        fn(db);
      } else {
        promise->addResult(fn(db));
      }
    } catch (...) {
      promise->setException(std::current_exception());
    }
    promise->finish();
  });
  if (!accepted) {
    promise->setException(
        std::make_exception_ptr(DatabaseError(QStringLiteral("The database is closed"))));
    promise->finish();
  }
  return future;
}

}  // namespace zelvo
