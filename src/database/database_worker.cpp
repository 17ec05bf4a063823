#include "database/database_worker.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <atomic>

#include "base/logging.h"

namespace zelvo {

namespace {
QString nextConnectionName() {
  static std::atomic<int> counter{0};
  return QStringLiteral("zelvo.history.") + QString::number(++counter);
}
}  // namespace

DatabaseWorker::DatabaseWorker() : connectionName_(nextConnectionName()) {
  thread_.reset(QThread::create([this] { run(); }));
  thread_->setObjectName(QStringLiteral("DatabaseWorker"));
  thread_->start();
}

DatabaseWorker::~DatabaseWorker() { stop(); }

void DatabaseWorker::deliver(std::function<void()> fn) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) {
    qCWarning(lcDatabase) << "no application: a database outcome is dropped";
    return;
  }
  QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

bool DatabaseWorker::enqueue(Job job) {
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    queue_.push_back(std::move(job));
    // The worker sleeps only on an empty queue; while it gathers it wakes by itself or once a
    // round is full, not once per job.
    wake = queue_.size() == 1 || queue_.size() == kRoundJobs;
  }
  if (wake) wake_.notify_one();
  return true;
}

void DatabaseWorker::stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ && !thread_) return;
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_) {
    thread_->wait();
    thread_.reset();
  }
}

void DatabaseWorker::run() {
  {
    DatabaseExtension db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_));
    for (;;) {
      std::deque<Job> jobs;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) break;
        // Jobs come one at a time while many files end: waiting a moment for the next ones turns
        // a commit per job into one per round.
        if (!stopping_ && queue_.size() < kRoundJobs) {
          wake_.wait_for(lock, kGatherTime,
                         [this] { return stopping_ || queue_.size() >= kRoundJobs; });
        }
        jobs.swap(queue_);
      }
      Deliveries deliveries;
      deliveries.reserve(jobs.size());
      runJobs(db, jobs, deliveries);
      // One event for the whole round.
      deliver([deliveries = std::move(deliveries)] {
        for (const auto& outcome : deliveries) outcome();
      });
    }
    db.clearStatements();
    db.database().close();
  }
  // Only once no QSqlDatabase handle of this name is left.
  QSqlDatabase::removeDatabase(connectionName_);
  qCDebug(lcDatabase) << "database worker stopped:" << connectionName_;
}

void DatabaseWorker::runJobs(DatabaseExtension& db, std::deque<Job>& jobs, Deliveries& out) {
  size_t begin = 0;
  while (begin < jobs.size()) {
    size_t end = begin + 1;
    if (jobs[begin].mode == Mode::batched) {
      while (end < jobs.size() && jobs[end].mode == Mode::batched) ++end;
    }
    if (end - begin == 1 || !db.database().isOpen()) {
      for (size_t i = begin; i < end; ++i) out.push_back(jobs[i].run(db).deliver);
    } else {
      runInTransaction(db, jobs, begin, end, out);
    }
    begin = end;
  }
}

void DatabaseWorker::runInTransaction(DatabaseExtension& db, std::deque<Job>& jobs, size_t begin,
                                      size_t end, Deliveries& out) {
  QSqlDatabase& sql = db.database();
  if (sql.transaction()) {
    const size_t first = out.size();
    bool failed = false;
    for (size_t i = begin; i < end && !failed; ++i) {
      Outcome outcome = jobs[i].run(db);
      failed = outcome.failed;
      out.push_back(std::move(outcome.deliver));
    }
    if (!failed && sql.commit()) return;
    out.resize(first);
    // Some errors end the transaction by themselves; a second rollback only fails quietly.
    sql.rollback();
  }
  for (size_t i = begin; i < end; ++i) out.push_back(jobs[i].run(db).deliver);
}

}  // namespace zelvo
