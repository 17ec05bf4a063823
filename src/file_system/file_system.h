#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "base/result.h"
#include "common/method_channel.h"

namespace zelvo {

// Client of the host's file cache (the file-cache channel): copies of phone-side assets and
// contacts that the host writes for sending. Every call passes a list of one text. An error
// answer, or an answer of the wrong type, fails the task with ChannelCallError.
class FileSystem {
 public:
  FileSystem() = delete;

  static QCoro::Task<void> deleteCache(QString cachePath);
  // The cached file's path, or nullopt.
  static QCoro::Task<std::optional<QString>> writeContactToCache(QString contactId);
  // The host's Result (value: the cached file's path), read by Result::fromJson. Nullopt when
  // the host answers null or the answer holds neither a path nor an error.
  static QCoro::Task<std::optional<Result<QString>>> writePhotoToCache(QString assetId);
  static QCoro::Task<std::optional<Result<QString>>> writeVideoToCache(QString assetId);
  static QCoro::Task<std::optional<Result<QString>>> writeLivePhotoPhotoPartToCache(
      QString assetId);
  static QCoro::Task<std::optional<Result<QString>>> writeLivePhotoVideoPartToCache(
      QString assetId);

  static MethodChannelMapper& channel();
  static void resetForTesting(MethodChannelMessenger* messenger = nullptr);
};

}  // namespace zelvo
