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

void Downloader::setDisabled() {
  disabled_ = true;
  runner_.clear();
  connections_->clear();
}

}  // namespace zelvo
