#pragma once

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "base/task_runner.h"
#include "database/database_error.h"
#include "database/database_extension.h"
#include "database/database_worker.h"
#include "database/job_reply.h"

namespace zelvo {

// Base of the data-access queues: each operation is one job on the controller's shared task
// runner, executed on the database worker. A job holds its lane until the worker has run it, so
// at most as many jobs as the runner has lanes are on the worker at once.
//
// Contract:
// - The job is handed to the runner inside the call, before the returned task first suspends, so
//   operations issued one after another reach the worker, and run there, in that order even
//   when nobody awaits in between.
// - The returned task completes on the event thread with the job's result or throws its
//   DatabaseError. A job dropped before it ran (the controller was reset) fails with
//   DatabaseError.
// - The queue must not outlive its controller; tasks already issued may.
class TableQueue {
 public:
  TableQueue(std::shared_ptr<DatabaseWorker> worker, TaskRunner* runner)
      : worker_(std::move(worker)), runner_(runner) {}
  virtual ~TableQueue() = default;
  TableQueue(const TableQueue&) = delete;
  TableQueue& operator=(const TableQueue&) = delete;

 protected:
  template <class T>
  QCoro::Task<T> enqueue(std::function<T(DatabaseExtension&)> job);

 private:
  // Fails the reply when the runner drops the job without running it.
  template <class T>
  struct DropGuard {
    JobReply<T> reply;
    bool started = false;
    ~DropGuard() {
      if (!started) DatabaseWorker::failLater(reply, QStringLiteral("The database is closed"));
    }
  };

  // A queued job's run, with its state as parameters: the runner may drop the job's function
  // while the run waits.
  template <class T>
  static QCoro::Task<void> runJob(std::shared_ptr<DatabaseWorker> worker,
                                  std::function<T(DatabaseExtension&)> job,
                                  std::shared_ptr<DropGuard<T>> guard);

  std::shared_ptr<DatabaseWorker> worker_;
  TaskRunner* runner_;
};

template <class T>
QCoro::Task<void> TableQueue::runJob(std::shared_ptr<DatabaseWorker> worker,
                                     std::function<T(DatabaseExtension&)> job,
                                     std::shared_ptr<DropGuard<T>> guard) {
  guard->started = true;
  worker->post(guard->reply, job);
  co_await guard->reply.settled();
}

template <class T>
QCoro::Task<T> TableQueue::enqueue(std::function<T(DatabaseExtension&)> job) {
  const JobReply<T> reply;
  auto guard = std::make_shared<DropGuard<T>>();
  guard->reply = reply;
  // The runner holds the only reference to the guard, so dropping the job fails the reply.
  runner_->add([worker = worker_, job = std::move(job), guard = std::move(guard)] {
    return runJob<T>(worker, job, guard);
  });
  co_return co_await reply;
}

}  // namespace zelvo
