#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "base/task_runner.h"
#include "transfer/receive/download_connections.h"
#include "transfer/receive/download_task.h"

namespace zelvo {

// A queue of downloads, at most `lanes` running at once, the rest started in the order added.
//
// add() makes the task at once and queues its start unless the downloader is disabled; the
// caller keeps the task to cancel it. setDisabled() drops the waiting downloads (their hooks are
// never called) and keeps anything from being queued afterwards; running ones go on until they
// end or are cancelled. The downloader may be destroyed while downloads run. Event thread only.
//
// Its downloads reuse keep-alive connections through a pool of its own (as many idle
// connections as lanes), or through one it shares with another downloader; disabling it closes
// the idle ones.
class Downloader {
 public:
  // Without `connections` the downloader makes a pool of its own.
  explicit Downloader(int lanes, std::shared_ptr<DownloadConnections> connections = nullptr);
  ~Downloader();
  Downloader(const Downloader&) = delete;
  Downloader& operator=(const Downloader&) = delete;

  std::shared_ptr<DownloadTask> add(DownloadHooks hooks);
  // The same, with hooks that `prepare` makes only once a lane takes the download, so that a long
  // queue holds no more than `prepare` captures. nullopt, or a cancel while still queued, skips
  // the download without any hook; a cancel during `prepare` ends it through the failure hook.
  // (A template: the queue then holds `prepare` itself, not a function object wrapping it.)
  template <class Prepare>
  std::shared_ptr<DownloadTask> addPrepared(Prepare prepare) {
    auto task = std::make_shared<DownloadTask>(stallTimeout_, connections_);
    if (disabled_) return task;
    runner_.add([task, prepare = std::move(prepare)]() {
      // Cancelled while queued: never prepared.
      return task->stopped() ? skipped() : runPrepared(task, prepare());
    });
    return task;
  }

  void setDisabled();
  bool disabled() const { return disabled_; }

  // How long a download may go without receiving a byte; applies to tasks added afterwards.
  void setStallTimeout(std::chrono::milliseconds timeout) { stallTimeout_ = timeout; }
  std::chrono::milliseconds stallTimeout() const { return stallTimeout_; }

  const std::shared_ptr<DownloadConnections>& connections() const { return connections_; }

  int running() const { return runner_.running(); }
  int queued() const { return runner_.queued(); }

 private:
  static QCoro::Task<void> skipped();
  static QCoro::Task<void> runPrepared(std::shared_ptr<DownloadTask> task,
                                       QCoro::Task<std::optional<DownloadHooks>> preparing);

  TaskRunner runner_;
  std::shared_ptr<DownloadConnections> connections_;
  bool disabled_ = false;
  std::chrono::milliseconds stallTimeout_ = DownloadTask::kDefaultStallTimeout;
};

}  // namespace zelvo
