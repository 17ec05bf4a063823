#include "transfer/api/document_factory.h"

#include <QFile>

#include "common/encrypt.h"
#include "file_system/safe_path.h"
#include "file_system/storage_folder_error.h"
#include "file_system/storage_paths.h"
#include "transfer/file_format.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace zelvo {

namespace {

QCoro::Task<QString> storagePath(std::shared_ptr<RepositoryDirectory> repository,
                                 StorageItem record) {
  const QString name = safePathComponent(record.fullName);
  QString folder;
  if (record.documentPath) {
    folder = *record.documentPath;
  } else {
    folder = co_await repository->folder(DocumentFactory::storageKind(name, record.mediaType));
  }
  makeFolder(folder);
  co_return freePath(joinPath(folder, name));
}

QCoro::Task<QString> tempStoragePath(DocumentFactory::TempFolder tempFolder, QString name) {
  const QString folder = co_await tempFolder();
  QString hash = Encrypt::getMd5(name);
  bool folderMade = false;
  for (;;) {
    const QString candidate = joinPath(folder, hash + QStringLiteral(".tmp"));
    // O_EXCL: a file (or link) made by someone else is never truncated or followed; we rehash
    // instead. The folder is made only when it is missing: one system call per file otherwise.
    const int fd = ::open(QFile::encodeName(candidate).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      co_return candidate;
    }
    const int error = errno;
    if (error == EEXIST) {
      hash = Encrypt::getMd5(hash);
    } else if ((error == ENOENT || error == ENOTDIR) && !folderMade) {
      makeFolder(folder);
      folderMade = true;
    } else {
      throw StorageFolderError(candidate, QStringLiteral("Cannot create the temporary file"));
    }
  }
}

QCoro::Task<QString> extensionFolder(std::shared_ptr<RepositoryDirectory> repository,
                                     QString extension) {
  if (extension.startsWith(QLatin1Char('.'))) extension.remove(0, 1);
  const QString folder =
      co_await repository->folder(FileFormat::parseExtension(extension).mediaType());
  makeFolder(folder);
  co_return folder;
}

}  // namespace

QString repositoryKindName(MediaType kind) {
  switch (kind) {
    case MediaType::contact:
    case MediaType::photo:
    case MediaType::music:
    case MediaType::video:
      return stringValue(kind);
    case MediaType::file:
    case MediaType::app:
      break;
  }
  return QStringLiteral("file");
}

QCoro::Task<QString> ReplaceRepositoryDirectory::folder(MediaType /*kind*/) { co_return QString(); }

DocumentFactory::DocumentFactory(TempFolder tempFolder,
                                 std::shared_ptr<RepositoryDirectory> repository)
    : tempFolder_(std::move(tempFolder)), repository_(std::move(repository)) {}

QCoro::Task<QString> DocumentFactory::getFileStoragePath(StorageItem record) const {
  return storagePath(repository_, std::move(record));
}

QCoro::Task<QString> DocumentFactory::getFileTempStoragePath(QString name) const {
  return tempStoragePath(tempFolder_, std::move(name));
}

QCoro::Task<QString> DocumentFactory::validFileDirPath(QString extension) const {
  return extensionFolder(repository_, std::move(extension));
}

MediaType DocumentFactory::storageKind(const QString& fullName, MediaType announced) {
  const qsizetype dot = fullName.lastIndexOf(QLatin1Char('.'));
  if (dot < 0 || dot == fullName.size() - 1) return announced;
  return FileFormat::parse(fullName).mediaType();
}

ReplaceDocumentFactory::ReplaceDocumentFactory()
    : DocumentFactory([]() -> QCoro::Task<QString> { co_return QString(); },
                      std::make_shared<ReplaceRepositoryDirectory>()) {}

QCoro::Task<QString> ReplaceDocumentFactory::getFileTempStoragePath(QString /*name*/) const {
  co_return QString();
}

}  // namespace zelvo
