/*
 * Keeps one process-wide cache pointer that installations swap and restore, with a fallback whose
 * calls all fail while none is set.
 */
#include "file_system/file_cache.h"

#include <stdexcept>

namespace zelvo {

namespace {

class MissingFileCache final : public FileCache {
 public:
  QCoro::Task<void> deleteCache(QString) override {
    throw std::runtime_error("no file cache is installed");
    // Makes the function a coroutine, so the exception surfaces when the task is awaited, not at
    // the call.
    co_return;
  }
  QCoro::Task<std::optional<QString>> writeContact(QString) override {
    throw std::runtime_error("no file cache is installed");
    co_return std::nullopt;
  }
  QCoro::Task<std::optional<Result<QString>>> writeAsset(CachedAsset, QString) override {
    throw std::runtime_error("no file cache is installed");
    co_return std::nullopt;
  }
};

FileCache*& installed() {
  static FileCache* cache = nullptr;
  return cache;
}

}  // namespace

FileCache& fileCache() {
  static MissingFileCache missing;
  FileCache* cache = installed();
  return cache ? *cache : missing;
}

FileCacheInstallation::FileCacheInstallation(FileCache& cache) : previous_(installed()) {
  installed() = &cache;
}

// Nested installations must end in reverse order, since each puts back just the pointer it found.
FileCacheInstallation::~FileCacheInstallation() { installed() = previous_; }

}  // namespace zelvo
