#include "transfer/receive/downloader.h"

#include <algorithm>

namespace zelvo {

Downloader::Downloader(int lanes, std::shared_ptr<DownloadConnections> connections)
    : runner_(lanes),
      connections_(connections ? std::move(connections)
                               : std::make_shared<DownloadConnections>(std::max(lanes, 1))) {}

Downloader::~Downloader() = default;

std::shared_ptr<DownloadTask> Downloader::add(DownloadHooks hooks) {
  auto task = std::make_shared<DownloadTask>(stallTimeout_, connections_);
  if (disabled_) return task;
  runner_.add(
      [task, hooks = std::move(hooks)]() -> QCoro::Task<void> { return task->start(hooks); });
  return task;
}

QCoro::Task<void> Downloader::skipped() { co_return; }

QCoro::Task<void> Downloader::runPrepared(std::shared_ptr<DownloadTask> task,
                                          QCoro::Task<std::optional<DownloadHooks>> preparing) {
  std::optional<DownloadHooks> hooks = co_await std::move(preparing);
  // Cancelled while being prepared: started all the same, it ends at once through its failure
  // hook, which can let go of what `prepare` made.
  if (!hooks) co_return;
  co_await task->start(std::move(*hooks));
}

void Downloader::setDisabled() {
  disabled_ = true;
  runner_.clear();
  connections_->clear();
}

}  // namespace zelvo
