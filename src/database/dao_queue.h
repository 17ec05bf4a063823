#pragma once

#include <QFuture>
#include <QPromise>
#include <QSqlDatabase>
#include <functional>
#include <memory>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include "base/one_shot.h"
#include "base/task_runner.h"
#include "database/database_error.h"
#include "database/database_worker.h"

namespace zelvo {

// Base of the data-access queues: each operation is one job on the controller's shared task
// runner, executed on the database worker.
//
// Contract:
// - The job is handed to the runner inside the call, before the returned task first suspends, so
//   operations issued one after another reach the worker, and run there, in that order even
//   when nobody awaits in between.
// - The returned task completes on the event thread with the job's result or throws its
//   DatabaseError. A job dropped before it ran (the controller was reset) fails with
//   DatabaseError.
// - The queue must not outlive its controller; tasks already issued may.
class DAOQueue {
 public:
  DAOQueue(std::shared_ptr<DatabaseWorker> worker, TaskRunner* runner)
      : worker_(std::move(worker)), runner_(runner) {}
  virtual ~DAOQueue() = default;
  DAOQueue(const DAOQueue&) = delete;
  DAOQueue& operator=(const DAOQueue&) = delete;

 protected:
  template <class T>
  QCoro::Task<T> enqueue(std::function<T(QSqlDatabase&)> job);

 private:
  template <class T>
  static QFuture<T> failed(const QString& message) {
    QPromise<T> promise;
    promise.start();
    promise.setException(std::make_exception_ptr(DatabaseError(message)));
    promise.finish();
    return promise.future();
  }

  // Completes the caller's wait when the runner drops the job without running it.
  template <class T>
  struct Handoff {
    OneShot<QFuture<T>> done;
    ~Handoff() {
      if (!done.isCompleted()) done.complete(failed<T>(QStringLiteral("The database is closed")));
    }
  };

  std::shared_ptr<DatabaseWorker> worker_;
  TaskRunner* runner_;
};

template <class T>
QCoro::Task<T> DAOQueue::enqueue(std::function<T(QSqlDatabase&)> job) {
  auto handoff = std::make_shared<Handoff<T>>();
  const OneShot<QFuture<T>> done = handoff->done;
  // The runner holds the only reference, so dropping the job completes the wait.
  runner_->add([worker = worker_, job = std::move(job),
                handoff = std::move(handoff)]() -> QCoro::Task<void> {
    QFuture<T> future = worker->submit<T>(job);
    try {
      // Holds the lane until the job has run; the caller reads the outcome.
      co_await future;
    } catch (...) {
    }
    handoff->done.complete(future);
  });
  QFuture<T> future = co_await done;
  if constexpr (std::is_void_v<T>) {
    future.waitForFinished();  // rethrows the job's error
  } else {
    co_return future.result();
  }
}

}  // namespace zelvo
