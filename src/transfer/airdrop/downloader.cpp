#include "transfer/airdrop/downloader.h"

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

std::shared_ptr<DownloadTask> Downloader::addPrepared(Prepare prepare) {
  auto task = std::make_shared<DownloadTask>(stallTimeout_, connections_);
  if (disabled_) return task;
  runner_.add([task, prepare = std::move(prepare)]() -> QCoro::Task<void> {
    if (task->stopped()) co_return;
    std::optional<DownloadHooks> hooks = co_await prepare();
    // Cancelled while being prepared: started all the same, it ends at once through its failure
    // hook, which can let go of what `prepare` made.
    if (!hooks) co_return;
    co_await task->start(std::move(*hooks));
  });
  return task;
}

void Downloader::setDisabled() {
  disabled_ = true;
  runner_.clear();
  connections_->clear();
}

}  // namespace zelvo
