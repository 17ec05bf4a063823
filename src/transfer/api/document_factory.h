#pragma once

#include <QFile>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "transfer/media_type.h"

namespace zelvo {

// Where received content of each kind goes.
class RepositoryDirectory {
 public:
  virtual ~RepositoryDirectory() = default;

  // The folder for one kind; an app counts as a file.
  virtual QCoro::Task<QString> folder(MediaType kind) = 0;

  QCoro::Task<QString> file() { return folder(MediaType::file); }
  QCoro::Task<QString> contact() { return folder(MediaType::contact); }
  QCoro::Task<QString> photo() { return folder(MediaType::photo); }
  QCoro::Task<QString> music() { return folder(MediaType::music); }
  QCoro::Task<QString> video() { return folder(MediaType::video); }
};

// Every folder is "" (the phone-backup connection chooses its own paths).
class ReplaceRepositoryDirectory : public RepositoryDirectory {
 public:
  QCoro::Task<QString> folder(MediaType kind) override;
};

// "file", "contact", "photo", "music" or "video" (an app is a file).
QString repositoryKindName(MediaType kind);

// What the document factory needs to know of an incoming record.
struct StorageItem {
  QString fullName;                       // the item's name as the peer sent it
  MediaType mediaType = MediaType::file;  // the kind the peer announced
  std::optional<QString> documentPath;    // a folder chosen in advance, if any
};

// A new temporary file and, where one was made, that file open for writing (unbuffered).
struct TempFile {
  QString path;
  std::unique_ptr<QFile> file;
};

// Decides where received files land and names temporary download files. Every path it answers
// has been prepared on disk: its folder exists (and a temporary file exists, empty).
//
// Failures: a folder or file that cannot be made throws StorageFolderError; a failed host call
// throws (HostError from the host). Operations keep no reference to the factory once they wait, so
// the factory may be dropped while one is under way.
class DocumentFactory {
 public:
  using TempFolder = std::function<QCoro::Task<QString>()>;

  DocumentFactory(TempFolder tempFolder, std::shared_ptr<RepositoryDirectory> repository);
  virtual ~DocumentFactory() = default;

  QCoro::Task<QString> tempFolder() const { return tempFolder_(); }
  const std::shared_ptr<RepositoryDirectory>& repository() const { return repository_; }

  // The final path of a received file: the record's document path, or the folder of its kind,
  // then its name (made one safe path component), numbered until nothing exists there.
  QCoro::Task<QString> getFileStoragePath(StorageItem record) const;
  // Where a received file is meant to go, as above but neither numbered nor prepared: for a
  // move that takes the next free number and makes the folder itself (one rename instead of
  // looking first).
  QCoro::Task<QString> getFileStorageTarget(StorageItem record) const;
  // A new, empty temporary file for downloading an item called `name`:
  // <temp folder>/<md5 of name>.tmp, rehashed while the name is taken.
  QCoro::Task<QString> getFileTempStoragePath(QString name) const;
  // The same file left open, so that the download does not open it a second time.
  virtual QCoro::Task<TempFile> openFileTempStorage(QString name) const;
  // The folder, created if needed, for received content with this extension (dot optional).
  QCoro::Task<QString> validFileDirPath(QString extension) const;

  // The kind that picks a record's folder: its name's format when the name has an extension,
  // its announced kind otherwise.
  static MediaType storageKind(const QString& fullName, MediaType announced);

 private:
  TempFolder tempFolder_;
  std::shared_ptr<RepositoryDirectory> repository_;
};

// The factory of the phone-backup connection: no folders of its own, and "" as temporary path.
class ReplaceDocumentFactory : public DocumentFactory {
 public:
  ReplaceDocumentFactory();
  QCoro::Task<TempFile> openFileTempStorage(QString name) const override;
};

}  // namespace zelvo
