#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "service/repository_directory.h"
#include "transfer/media_type.h"

namespace zelvo {

// What the document factory needs to know of an incoming record.
struct StorageItem {
  QString fullName;                       // the item's name as the peer sent it
  MediaType mediaType = MediaType::file;  // the kind the peer announced
  std::optional<QString> documentPath;    // a folder chosen in advance, if any
};

// Decides where received files land and names temporary download files. Every path it answers
// has been prepared on disk: its folder exists (and a temporary file exists, empty).
//
// Failures: a folder or file that cannot be made throws StorageFolderError; a failed host call
// throws ChannelCallError. Operations keep no reference to the factory once they wait, so the
// factory may be dropped while one is under way.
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
  // A new, empty temporary file for downloading an item called `name`:
  // <temp folder>/<md5 of name>.tmp, rehashed while the name is taken.
  virtual QCoro::Task<QString> getFileTempStoragePath(QString name) const;
  // The folder, created if needed, for received content with this extension (dot optional).
  QCoro::Task<QString> validFileDirPath(QString extension) const;

  // True when anything — file, folder, or link (also a dangling one) — exists at `path`.
  static bool fileExists(const QString& path);
  // The kind that picks a record's folder: its name's format when the name has an extension,
  // its announced kind otherwise.
  static MediaType storageKind(const QString& fullName, MediaType announced);
  // `candidate` if nothing exists there, else the first free "<base>(n)<ext>" counting on from a
  // single trailing "(d)" of the base name. The folder of the answer is created.
  static QString uniquePath(const QString& candidate);
  // Creates `folder` with its parents; throws StorageFolderError when it cannot.
  static void makeFolder(const QString& folder);

 private:
  TempFolder tempFolder_;
  std::shared_ptr<RepositoryDirectory> repository_;
};

// The factory of phone and PC connections: temporary files in WindowsUserDirectory::fileTemp,
// received files below the receive folder, in a folder named after the peer's device model.
class WindowsDocumentFactory : public DocumentFactory {
 public:
  explicit WindowsDocumentFactory(std::shared_ptr<ZelvoWindowsRepositoryDirectory> repository);
};

// The factory of the phone-backup connection: no folders of its own, and "" as temporary path.
class ReplaceDocumentFactory : public DocumentFactory {
 public:
  ReplaceDocumentFactory();
  QCoro::Task<QString> getFileTempStoragePath(QString name) const override;
};

}  // namespace zelvo
