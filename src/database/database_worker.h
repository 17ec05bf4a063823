#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "database/database_error.h"
#include "database/database_extension.h"
#include "database/job_reply.h"

class QThread;

namespace zelvo {

// The one thread that touches SQLite. It owns its own connection (a name unique to this worker)
// and runs the jobs posted to it one after another, first in first out. Outcomes go back to the
// event thread in one event per round of jobs, where they complete the jobs' JobReply handles;
// the event thread never waits on the database.
//
// The jobs it finds queued together (it waits up to kGatherTime for more when it finds few) run
// in one transaction (one commit instead of one per job),
// and their outcomes are delivered only after that commit. When any of them fails, or the commit
// does, the transaction is rolled back and the same jobs run again one by one, so each gets the
// outcome it would have had alone and one failure never takes the others' writes with it.
//
// Contract:
// - post() and submit() are called on the event thread; jobs run in the order they were posted.
// - A job that throws fails its reply with that exception (DatabaseError for driver errors).
// - Batched jobs may run twice (see above): they must do nothing but database work.
// - A standalone job runs outside any transaction (opening, schema steps that manage their own
//   transaction, checks whose own commit is the point).
// - Needs a QCoreApplication: outcomes are delivered through its event loop.
// - stop() (also the destructor) runs the jobs already queued, closes the connection and joins the
//   thread. Jobs posted afterwards fail with DatabaseError.
class DatabaseWorker {
 public:
  enum class Mode { batched, standalone };

  DatabaseWorker();
  ~DatabaseWorker();
  DatabaseWorker(const DatabaseWorker&) = delete;
  DatabaseWorker& operator=(const DatabaseWorker&) = delete;

  // Queues `fn`; its outcome completes `reply`.
  template <class T>
  void post(JobReply<T> reply, std::function<T(DatabaseExtension&)> fn, Mode mode = Mode::batched);
  // The same with a new reply.
  template <class T>
  JobReply<T> submit(std::function<T(DatabaseExtension&)> fn, Mode mode = Mode::batched) {
    JobReply<T> reply;
    post(reply, std::move(fn), mode);
    return reply;
  }

  void stop();

  const QString& connectionName() const { return connectionName_; }

  // Runs `fn` on the event thread, from an event of its own.
  static void deliver(std::function<void()> fn);
  // Fails `reply` from an event of its own.
  template <class T>
  static void failLater(JobReply<T> reply, const QString& message) {
    deliver(
        [reply, error = std::make_exception_ptr(DatabaseError(message))] { reply.fail(error); });
  }

 private:
  // What running a job gave: whether it failed, and how to hand the outcome to its reply.
  struct Outcome {
    bool failed = false;
    std::function<void()> deliver;
  };
  struct Job {
    std::function<Outcome(DatabaseExtension&)> run;
    Mode mode = Mode::batched;
  };
  using Deliveries = std::vector<std::function<void()>>;

  // A round waits at most this long for more jobs, and not at all once it has this many.
  static constexpr std::chrono::milliseconds kGatherTime{2};
  static constexpr std::size_t kRoundJobs = 64;

  bool enqueue(Job job);
  void run();
  void runJobs(DatabaseExtension& db, std::deque<Job>& jobs, Deliveries& out);
  void runInTransaction(DatabaseExtension& db, std::deque<Job>& jobs, size_t begin, size_t end,
                        Deliveries& out);

  QString connectionName_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::unique_ptr<QThread> thread_;
};

template <class T>
void DatabaseWorker::post(JobReply<T> reply, std::function<T(DatabaseExtension&)> fn, Mode mode) {
  // Runs on the worker; the outcome it returns is delivered on the event thread.
  auto run = [reply, fn = std::move(fn)](DatabaseExtension& db) -> Outcome {
    try {
      if constexpr (std::is_void_v<T>) {
        fn(db);
        return {false, [reply] { reply.complete({}); }};
      } else {
        return {false, [reply, value = fn(db)]() mutable { reply.complete(std::move(value)); }};
      }
    } catch (...) {
      return {true, [reply, error = std::current_exception()] { reply.fail(error); }};
    }
  };
  if (!enqueue(Job{std::move(run), mode}))
    failLater(reply, QStringLiteral("The database is closed"));
}

}  // namespace zelvo
