#pragma once

#include <QString>
#include <memory>

#include <qcoro/qcorotask.h>

#include "common/method_channel.h"
#include "host/host_channel.h"

namespace zelvo {

// The host's side of the file-cache channel. This platform has no phone photo library or
// address book to export, so the write methods answer that they are unsupported; deleteCache
// removes only files inside the host's own cache folder.
class FileCacheHost {
 public:
  FileCacheHost(QString cacheDir, MethodChannelMessenger& messenger);

  void install();
  void uninstall();
  QCoro::Task<MethodResult> call(const QString& method, const QVariant& arguments) const;

  // Deletes `path` when it names a file (or link) directly or indirectly inside `cacheDir`;
  // false, and nothing touched, otherwise.
  static bool deleteCached(const QString& cacheDir, const QString& path);

 private:
  QString cacheDir_;
  HostChannel channel_;
};

}  // namespace zelvo
