/*
 * Answers the file-cache channel: deleteCache removes one file, and the write methods return fixed
 * answers. The constructor fills the channel's table, and install() makes it reachable through the
 * messenger. deleteCached() resolves the links in both folders before it compares them, so the
 * test works on real locations.
 */
#include "host/file_cache_host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/logging.h"
#include "common/channel_names.h"

namespace zelvo {

namespace {

// Sent as a successful result whose value is a map with an error entry.
QVariantMap unsupported() {
  return {{QStringLiteral("error"),
           QVariantMap{{QStringLiteral("code"), QStringLiteral("unsupported")},
                       {QStringLiteral("message"),
                        QStringLiteral("This computer has no phone media library.")}}}};
}

}  // namespace

FileCacheHost::FileCacheHost(QString cacheDir, MethodChannelMessenger& messenger)
    : cacheDir_(std::move(cacheDir)), channel_(channel_names::kFileCache, messenger) {
  const ArgSpec oneText{ArgType::Text};
  // The handler holds its own copy of the folder, as the channel's table can outlive this object.
  // It answers success whether or not a file was removed.
  channel_.onSync(QStringLiteral("deleteCache"), oneText,
                  [dir = cacheDir_](const QVariantList& args) {
                    deleteCached(dir, args[0].toString());
                    return MethodResult::success();
                  });
  channel_.onConstant(QStringLiteral("wirteContactToCache"), oneText, QVariant());
  for (const char* method : {"writePhotoToCache", "writeVideoToCache",
                             "writeLivePhotoPhotoPartToCache", "writeLivePhotoVideoPartToCahce"}) {
    channel_.onConstant(QString::fromLatin1(method), oneText, unsupported());
  }
}

void FileCacheHost::install() { channel_.install(); }

void FileCacheHost::uninstall() { channel_.uninstall(); }

QCoro::Task<MethodResult> FileCacheHost::call(const QString& method,
                                              const QVariant& arguments) const {
  return channel_.call(method, arguments);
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
