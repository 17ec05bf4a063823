#include "transfer/airdrop/downloader.h"

namespace zelvo {

Downloader::Downloader(int lanes) : runner_(lanes) {}

Downloader::~Downloader() = default;

std::shared_ptr<DownloadTask> Downloader::add(DownloadHooks hooks) {
  auto task = std::make_shared<DownloadTask>(stallTimeout_);
  if (disabled_) return task;
  runner_.add(
      [task, hooks = std::move(hooks)]() -> QCoro::Task<void> { return task->start(hooks); });
  return task;
}

void Downloader::setDisabled() {
  disabled_ = true;
  runner_.clear();
}

}  // namespace zelvo
