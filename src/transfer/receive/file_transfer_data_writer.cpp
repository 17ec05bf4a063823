#include "transfer/receive/file_transfer_data_writer.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "base/logging.h"
#include "file_system/storage_paths.h"
#include "transfer/transfer_error.h"

#include <fcntl.h>
#include <unistd.h>

namespace zelvo {

namespace {

// Renames lost to another writer before we give up; each loss means someone else took a name.
constexpr int kMoveAttempts = 64;

std::unique_ptr<QFile> openOnce(const QString& path, bool keepContents) {
  auto file = std::make_unique<QFile>(path);
  errno = 0;
  // Not truncated on opening (QFile would for WriteOnly): ext4 flushes a file that was
  // truncated when it is closed, a synchronous write-out per small file. The temporary file is
  // new and empty; one left with bytes is emptied by hand.
  if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered) ||
      (!keepContents && file->size() > 0 && !file->resize(0))) {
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

bool writeAll(int fd, const QByteArray& body) {
  for (qsizetype at = 0; at < body.size();) {
    const ssize_t n = ::write(fd, body.constData() + at, static_cast<size_t>(body.size() - at));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    at += n;
  }
  return true;
}

}  // namespace

FileTransferDataWriter::Placed FileTransferDataWriter::place(const QString& destination,
                                                             const QByteArray& body) {
  Placed placed;
  auto failed = [&placed](int error) {
    placed.osError = error;
    placed.problem = QString::fromLocal8Bit(std::strerror(error));
    return placed;
  };
  try {
    const QString folder = QFileInfo(destination).path();
    const QByteArray folderName = QFile::encodeName(folder);
    int fd = ::open(folderName.constData(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
      makeFolder(folder);
      fd = ::open(folderName.constData(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
    }
    if (fd < 0) {
      const int error = errno;
      // Where the file system has no unnamed files the caller goes the named way.
      if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOSYS) {
        placed.unsupported = true;
        return placed;
      }
      return failed(error);
    }
    if (!writeAll(fd, body)) {
      const int error = errno;
      ::close(fd);
      return failed(error);
    }
    // The descriptor's own name gets the file a name without a privilege (AT_EMPTY_PATH needs
    // one); a name that exists, whatever it is, is never replaced or followed.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    QString candidate = destination;
    for (int attempt = 0; attempt < kMoveAttempts; ++attempt) {
      if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(candidate).constData(),
                   AT_SYMLINK_FOLLOW) == 0) {
        ::close(fd);
        placed.path = candidate;
        return placed;
      }
      const int error = errno;
      if (error != EEXIST) {
        ::close(fd);
        return failed(error);
      }
      candidate = uniquePath(candidate);
    }
    ::close(fd);
    placed.problem = QStringLiteral("no free name for ") + destination;
    return placed;
  } catch (const std::exception& e) {
    placed.problem = QString::fromUtf8(e.what());
    return placed;
  }
}

FileTransferDataWriter::FileTransferDataWriter(QString tempPath, std::unique_ptr<QFile> opened)
    : tempPath_(std::move(tempPath)), opened_(std::move(opened)) {}

std::unique_ptr<QFile> FileTransferDataWriter::openWrite() {
  if (opened_) return std::move(opened_);
  try {
    return openOnce(tempPath_, keepContents_);
  } catch (const FileSystemError& e) {
    qCWarning(lcWeb).noquote() << QStringLiteral("openWrite: ") + e.message();
  }
  return openOnce(tempPath_, keepContents_);
}

std::shared_ptr<FileTransferDataWriter> FileTransferDataWriter::continuing(QString path) {
  auto writer = std::make_shared<FileTransferDataWriter>(std::move(path));
  writer->keepContents_ = true;
  return writer;
}

std::optional<QString> FileTransferDataWriter::move(const QString& destination) const {
  try {
    // The common case in one system call: a rename that never replaces. Only a taken name, a
    // missing folder or a file system that cannot do it costs more.
    QString candidate = destination;
    bool folderMade = false;
    const QByteArray source = QFile::encodeName(tempPath_);
    for (int attempt = 0; attempt < kMoveAttempts; ++attempt) {
      if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD,
                      QFile::encodeName(candidate).constData(), RENAME_NOREPLACE) == 0) {
        return candidate;
      }
      const int error = errno;
      if (error == EEXIST) {
        candidate = uniquePath(candidate);
      } else if ((error == ENOENT || error == ENOTDIR) && !folderMade && fileExists(tempPath_)) {
        makeFolder(QFileInfo(candidate).path());
        folderMade = true;
      } else if (error == EXDEV || error == EINVAL || error == ENOSYS) {
        return moveByCopy(candidate);
      } else {
        return moveFailed(QString::fromLocal8Bit(std::strerror(error)));
      }
    }
    return moveFailed(QStringLiteral("no free name for ") + destination);
  } catch (const std::exception& e) {
    return moveFailed(QString::fromUtf8(e.what()));
  }
}

// Across file systems (or where the system cannot rename without replacing): QFile copies and
// removes the source, refusing an existing destination.
std::optional<QString> FileTransferDataWriter::moveByCopy(const QString& destination) const {
  makeFolder(QFileInfo(destination).path());
  QString candidate = destination;
  for (int attempt = 0; attempt < kMoveAttempts; ++attempt) {
    if (fileExists(candidate)) candidate = uniquePath(candidate);
    QFile file(tempPath_);
    if (file.rename(candidate)) return candidate;
    if (!fileExists(candidate)) return moveFailed(file.errorString());
    // Someone took the name between our look and the rename: number again.
  }
  return moveFailed(QStringLiteral("no free name for ") + destination);
}

void FileTransferDataWriter::removeTemp() const {
  const QFileInfo info(tempPath_);
  // Only our own temporary file: never a folder, a link's target or a device.
  if (info.isFile() && !info.isSymLink()) QFile::remove(tempPath_);
}

}  // namespace zelvo
