#include "host/file_cache_host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/logging.h"

namespace zelvo {

FileCacheHost::FileCacheHost(QString cacheDir) : cacheDir_(std::move(cacheDir)) {}

QCoro::Task<void> FileCacheHost::deleteCache(QString cachePath) {
  deleteCached(cacheDir_, cachePath);
  co_return;
}

QCoro::Task<std::optional<QString>> FileCacheHost::writeContact(QString) { co_return std::nullopt; }

QCoro::Task<std::optional<Result<QString>>> FileCacheHost::writeAsset(CachedAsset, QString) {
  co_return Result<QString>{
      std::nullopt, ResultError{QStringLiteral("unsupported"),
                                QStringLiteral("This computer has no phone media library.")}};
}

bool FileCacheHost::deleteCached(const QString& cacheDir, const QString& path) {
  if (cacheDir.isEmpty() || path.isEmpty() || !QDir::isAbsolutePath(path)) return false;
  const QString root = QFileInfo(cacheDir).canonicalFilePath();
  if (root.isEmpty()) return false;  // no cache folder, nothing of ours to delete
  // The folder holding the entry, with every link resolved; the entry itself stays as it is,
  // so a link inside the cache is removed without touching what it points to.
  const QFileInfo entry(path);
  const QString name = entry.fileName();
  // A final ".." would climb out of the parent folder after that folder had passed the check.
  if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) return false;
  const QString parent = QFileInfo(entry.absolutePath()).canonicalFilePath();
  if (parent.isEmpty()) return false;
  // The added slash matters: with root /c/Zelvo, the folder /c/Zelvo2 shares the prefix but lies
  // outside. Naming /c/Zelvo itself is refused too, as its parent is /c.
  if (parent != root && !parent.startsWith(root + QLatin1Char('/'))) {
    qCWarning(lcHost) << "deleteCache refused a path outside the cache folder";
    return false;
  }
  const QFileInfo target(parent + QLatin1Char('/') + name);
  if (target.isDir() && !target.isSymLink()) return false;
  // exists() follows links, so a dangling link needs the second test to stay removable.
  if (!target.exists() && !target.isSymLink()) return false;
  return QFile::remove(target.filePath());
}

}  // namespace zelvo
