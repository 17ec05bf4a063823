#include "transfer/api/document_factory.h"

#include <QFile>

#include "common/encrypt.h"
#include "file_system/safe_path.h"
#include "file_system/storage_folder_error.h"
#include "file_system/storage_paths.h"
#include "transfer/file_format.h"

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
    makeFolder(folder);
  }
  co_return uniquePath(joinPath(folder, name));
}

QCoro::Task<QString> tempStoragePath(DocumentFactory::TempFolder tempFolder, QString name) {
  const QString folder = co_await tempFolder();
  makeFolder(folder);
  QString hash = Encrypt::getMd5(name);
  for (;;) {
    const QString candidate = joinPath(folder, hash + QStringLiteral(".tmp"));
    if (!fileExists(candidate)) {
      QFile file(candidate);
      // NewOnly: a file made by someone else in between is never truncated; we rehash instead.
      if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) co_return candidate;
      if (!fileExists(candidate))
        throw StorageFolderError(candidate, QStringLiteral("Cannot create the temporary file"));
    }
    hash = Encrypt::getMd5(hash);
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
