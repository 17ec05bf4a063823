#include "database/database_worker.h"

#include <QThread>
#include <atomic>

#include "common/logging.h"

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

bool DatabaseWorker::post(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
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
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) break;
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      job(db);
    }
    db.close();
  }
  // Only once no QSqlDatabase handle of this name is left.
  QSqlDatabase::removeDatabase(connectionName_);
  qCDebug(lcDatabase) << "database worker stopped:" << connectionName_;
}

}  // namespace zelvo
