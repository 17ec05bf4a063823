#include "transfer/receive/file_thread.h"

#include <QCoreApplication>
#include <utility>
#include <vector>

#include "base/logging.h"

namespace zelvo {

FileThread& FileThread::shared() {
  static FileThread thread;
  return thread;
}

FileThread::~FileThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void FileThread::place(QString destination, std::shared_ptr<const QByteArray> body,
                       std::function<void(Placed)> done) {
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    queue_.push_back(Job{std::move(destination), std::move(body), std::move(done)});
    // It sleeps only on an empty queue: a busy thread takes what came meanwhile by itself.
    wake = queue_.size() == 1;
  }
  if (wake) wake_.notify_one();
}

void FileThread::run() {
  for (;;) {
    std::deque<Job> jobs;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      jobs.swap(queue_);
    }
    auto outcomes = std::make_shared<std::vector<std::pair<std::function<void(Placed)>, Placed>>>();
    outcomes->reserve(jobs.size());
    for (Job& job : jobs) {
      Placed placed = FileTransferDataWriter::place(job.destination, *job.body);
      job.body.reset();
      outcomes->emplace_back(std::move(job.done), std::move(placed));
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
      qCWarning(lcTransfer) << "no application: the outcome of written files is dropped";
      continue;
    }
    // One event for the whole round. The callbacks are let go on the event thread, where what
    // they hold belongs.
    QMetaObject::invokeMethod(
        app,
        [outcomes] {
          for (auto& [done, placed] : *outcomes) {
            if (done) done(std::move(placed));
          }
          outcomes->clear();
        },
        Qt::QueuedConnection);
  }
}

}  // namespace zelvo
