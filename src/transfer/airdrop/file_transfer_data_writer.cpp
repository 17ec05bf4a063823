#include "transfer/airdrop/file_transfer_data_writer.h"

#include <QFileInfo>
#include <cerrno>
#include <exception>

#include "base/logging.h"
#include "file_system/storage_paths.h"
#include "transfer/transfer_error.h"

namespace zelvo {

namespace {

// Renames lost to another writer before we give up; each loss means someone else took a name.
constexpr int kMoveAttempts = 64;

std::unique_ptr<QFile> openOnce(const QString& path) {
  auto file = std::make_unique<QFile>(path);
  errno = 0;
  // Not truncated on opening (QFile would for WriteOnly): ext4 flushes a file that was
  // truncated when it is closed, a synchronous write-out per small file. The temporary file is
  // new and empty; one left with bytes is emptied by hand.
  if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered) ||
      (file->size() > 0 && !file->resize(0))) {
    const int osError = errno;
    throw FileSystemError(osError, QStringLiteral("Cannot open ") + path + QStringLiteral(": ") +
                                       file->errorString());
  }
  return file;
}

std::nullopt_t moveFailed(const QString& text) {
  TransferErrorStatistics::event(TransferError::receiveMoveFile(text));
  return std::nullopt;
}

}  // namespace

FileTransferDataWriter::FileTransferDataWriter(QString tempPath) : tempPath_(std::move(tempPath)) {}

std::unique_ptr<QFile> FileTransferDataWriter::openWrite() const {
  try {
    return openOnce(tempPath_);
  } catch (const FileSystemError& e) {
    qCWarning(lcWeb).noquote() << QStringLiteral("openWrite: ") + e.message();
  }
  return openOnce(tempPath_);
}

std::optional<QString> FileTransferDataWriter::move(const QString& destination) const {
  try {
    makeFolder(QFileInfo(destination).path());
    QString candidate = destination;
    for (int attempt = 0; attempt < kMoveAttempts; ++attempt) {
      if (fileExists(candidate)) candidate = uniquePath(candidate);
      QFile file(tempPath_);
      // QFile refuses an existing destination and renames without replacing where the system
      // can; across file systems it copies and removes the source.
      if (file.rename(candidate)) return candidate;
      if (!fileExists(candidate)) return moveFailed(file.errorString());
      // Someone took the name between our look and the rename: number again.
    }
    return moveFailed(QStringLiteral("no free name for ") + destination);
  } catch (const std::exception& e) {
    return moveFailed(QString::fromUtf8(e.what()));
  }
}

void FileTransferDataWriter::removeTemp() const {
  const QFileInfo info(tempPath_);
  // Only our own temporary file: never a folder, a link's target or a device.
  if (info.isFile() && !info.isSymLink()) QFile::remove(tempPath_);
}

}  // namespace zelvo
