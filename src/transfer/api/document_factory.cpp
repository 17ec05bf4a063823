#include "transfer/api/document_factory.h"

#include <QFile>

#include "common/md5.h"
#include "file_system/safe_path.h"
#include "file_system/storage_folder_error.h"
#include "file_system/storage_paths.h"
#include "transfer/file_format.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace zelvo {

namespace {

// Folder and name stay apart so that the folder can be created, or checked for being empty, before
// the two are joined.
struct Target {
  QString folder;
  QString name;
};

QCoro::Task<Target> storageTarget(std::shared_ptr<RepositoryDirectory> repository,
                                  StorageItem record) {
  // The name is made safe first, so the kind below is judged from the name that will be used on
  // disk, not from the one the peer sent.
  Target target{QString(), safePathComponent(record.fullName)};
  if (record.documentPath) {
    target.folder = *record.documentPath;
  } else {
    target.folder =
        co_await repository->folder(DocumentFactory::storageKind(target.name, record.mediaType));
  }
  co_return target;
}

QCoro::Task<QString> storagePath(std::shared_ptr<RepositoryDirectory> repository,
                                 StorageItem record) {
  const Target target = co_await storageTarget(std::move(repository), std::move(record));
  makeFolder(target.folder);
  co_return freePath(joinPath(target.folder, target.name));
}

QCoro::Task<TempFile> tempStorage(DocumentFactory::TempFolder tempFolder, QString name) {
  const QString folder = co_await tempFolder();
  QString hash = Md5::hex(name);
  bool folderMade = false;
  for (;;) {
    const QString candidate = joinPath(folder, hash + QStringLiteral(".tmp"));
    // O_EXCL: a file (or link) made by someone else is never truncated or followed; we rehash
    // instead. The folder is made only when it is missing: one system call per file otherwise.
    const int fd = ::open(QFile::encodeName(candidate).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      auto file = std::make_unique<QFile>(candidate);
      // Unbuffered: the downloader writes large chunks.
      if (!file->open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFile::AutoCloseHandle)) {
        ::close(fd);
        file.reset();
      }
      co_return TempFile{candidate, std::move(file)};
    }
    const int error = errno;
    if (error == EEXIST) {
      hash = Md5::hex(hash);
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
  // Both ".jpg" and "jpg" reach the parser as "jpg"; only one leading dot is dropped.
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

// With an empty folder, getFileStorageTarget throws unless the record brings its own document
// path.
QCoro::Task<QString> ReplaceRepositoryDirectory::folder(MediaType /*kind*/) { co_return QString(); }

DocumentFactory::DocumentFactory(TempFolder tempFolder,
                                 std::shared_ptr<RepositoryDirectory> repository)
    : tempFolder_(std::move(tempFolder)), repository_(std::move(repository)) {}

QCoro::Task<QString> DocumentFactory::getFileStoragePath(StorageItem record) const {
  return storagePath(repository_, std::move(record));
}

QCoro::Task<QString> DocumentFactory::getFileStorageTarget(StorageItem record) const {
  auto finding = storageTarget(repository_, std::move(record));
  const Target target = co_await std::move(finding);
  // No folder is no place: never the root of the file system.
  if (target.folder.isEmpty())
    throw StorageFolderError(target.folder, QStringLiteral("Cannot create the folder"));
  co_return joinPath(target.folder, target.name);
}

// Goes through the virtual call, so a subclass changes this path too. The open file is closed on
// return, but stays on disk and keeps the name taken.
QCoro::Task<QString> DocumentFactory::getFileTempStoragePath(QString name) const {
  auto making = openFileTempStorage(std::move(name));
  const TempFile temp = co_await std::move(making);
  co_return temp.path;
}

QCoro::Task<TempFile> DocumentFactory::openFileTempStorage(QString name) const {
  return tempStorage(tempFolder_, std::move(name));
}

QCoro::Task<QString> DocumentFactory::validFileDirPath(QString extension) const {
  return extensionFolder(repository_, std::move(extension));
}

MediaType DocumentFactory::storageKind(const QString& fullName, MediaType announced) {
  const qsizetype dot = fullName.lastIndexOf(QLatin1Char('.'));
  // "notes" (no dot) and "notes." (dot 5, size 6) carry no extension, so the announced kind
  // decides; "notes.txt" is judged by its format.
  if (dot < 0 || dot == fullName.size() - 1) return announced;
  return FileFormat::parse(fullName).mediaType();
}

ReplaceDocumentFactory::ReplaceDocumentFactory()
    : DocumentFactory([]() -> QCoro::Task<QString> { co_return QString(); },
                      std::make_shared<ReplaceRepositoryDirectory>()) {}

// Touches no disk: the path is empty and the file null.
QCoro::Task<TempFile> ReplaceDocumentFactory::openFileTempStorage(QString /*name*/) const {
  co_return TempFile{};
}

}  // namespace zelvo
