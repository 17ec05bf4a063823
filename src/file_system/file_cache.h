#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "base/result.h"

namespace zelvo {

// The kinds of phone-side media the host copies into its cache for sending.
enum class CachedAsset {
  Photo,
  Video,
  LivePhotoPhoto,
  LivePhotoVideo,
};

// The host's file cache: copies of phone-side assets and contacts that the host writes for
// sending. Failures (a host without the answer) throw a std::exception.
class FileCache {
 public:
  virtual ~FileCache() = default;

  virtual QCoro::Task<void> deleteCache(QString cachePath) = 0;
  // The cached file's path, or nullopt.
  virtual QCoro::Task<std::optional<QString>> writeContact(QString contactId) = 0;
  // The cached file's path or the host's error; nullopt when it answers neither.
  virtual QCoro::Task<std::optional<Result<QString>>> writeAsset(CachedAsset kind,
                                                                 QString assetId) = 0;
};

// The file cache the transfer records use: the one the composition root (or a test) installed
// with the host; without one every call fails.
FileCache& fileCache();

// Makes `cache` the one fileCache() answers while this object lives; the one before comes back
// afterwards.
class FileCacheInstallation {
 public:
  explicit FileCacheInstallation(FileCache& cache);
  ~FileCacheInstallation();
  FileCacheInstallation(const FileCacheInstallation&) = delete;
  FileCacheInstallation& operator=(const FileCacheInstallation&) = delete;

 private:
  FileCache* previous_;
};

}  // namespace zelvo
