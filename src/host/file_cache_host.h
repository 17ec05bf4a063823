#pragma once

#include <QString>

#include "file_system/file_cache.h"

namespace zelvo {

// The headless host's file cache. This platform has no phone photo library or address book to
// export, so the writes answer that they are unsupported; deleteCache removes only files inside
// the host's own cache folder.
class FileCacheHost : public FileCache {
 public:
  explicit FileCacheHost(QString cacheDir);

  QCoro::Task<void> deleteCache(QString cachePath) override;
  QCoro::Task<std::optional<QString>> writeContact(QString contactId) override;
  QCoro::Task<std::optional<Result<QString>>> writeAsset(CachedAsset kind,
                                                         QString assetId) override;

  // Deletes `path` when it names a file (or link) directly or indirectly inside `cacheDir`;
  // false, and nothing touched, otherwise.
  static bool deleteCached(const QString& cacheDir, const QString& path);

 private:
  QString cacheDir_;
};

}  // namespace zelvo
