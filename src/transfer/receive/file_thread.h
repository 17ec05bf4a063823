#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <coroutine>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "transfer/receive/file_transfer_data_writer.h"

namespace zelvo {

// The thread that writes gathered bodies out as files (FileTransferDataWriter::place), so that
// creating, writing and naming thousands of small files stays off the event thread.
//
// Bodies handed over while it works are written in one round and their outcomes come back to the
// event thread in one event, not one wake-up and one event per file. Outcomes are given in the
// order the bodies were handed over. One thread for the process, started on first use, stopped
// (after writing what it holds) when the program ends. Hand bodies over on the event thread.
class FileThread {
 public:
  using Placed = FileTransferDataWriter::Placed;

  static FileThread& shared();
  ~FileThread();

  // `done` runs on the event thread, from the event loop, once the file is written or failed.
  void place(QString destination, std::shared_ptr<const QByteArray> body,
             std::function<void(Placed)> done);

  // co_await FileThread::shared().placing(...): the coroutine resumes with the outcome.
  struct Placing {
    FileThread* thread;
    QString destination;
    std::shared_ptr<const QByteArray> body;
    Placed placed;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) {
      thread->place(std::move(destination), std::move(body), [this, waiting](Placed outcome) {
        placed = std::move(outcome);
        waiting.resume();
      });
    }
    Placed await_resume() { return std::move(placed); }
  };
  Placing placing(QString destination, std::shared_ptr<const QByteArray> body) {
    return Placing{this, std::move(destination), std::move(body), {}};
  }

 private:
  FileThread() = default;
  struct Job {
    QString destination;
    std::shared_ptr<const QByteArray> body;
    std::function<void(Placed)> done;
  };
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace zelvo
