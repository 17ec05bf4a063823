/*
 * Picks the paths for received content and temporary downloads, and prepares the folders they
 * need. A final path combines the cleaned item name with a folder chosen in advance or the
 * repository's folder for its kind, then goes through uniquePath. A temporary path is claimed by
 * creating the file. The public coroutines hand copies of the factory's parts to free functions,
 * which do the work.
 */
#include "service/document_factory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/encrypt.h"
#include "service/storage_folder_error.h"
#include "service/windows_user_directory.h"
#include "tools/safe_path.h"
#include "transfer/file_format.h"

namespace zelvo {

namespace {

// Splits on forward slashes only: "a.txt" gives ".", "/a.txt" gives "/" and "/d/a.txt" gives "/d".
QString parentFolder(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return QStringLiteral(".");
  if (slash == 0) return QStringLiteral("/");
  return path.left(slash);
}

QCoro::Task<QString> storagePath(std::shared_ptr<RepositoryDirectory> repository,
                                 StorageItem record) {
  // Cleaned before anything else uses it, so the kind is judged from the same name that ends up on
  // disk.
  const QString name = safePathComponent(record.fullName);
  QString folder;
  if (record.documentPath) {
    // No makeFolder is needed here, because uniquePath creates the parent folder when the
    // candidate is free.
    folder = *record.documentPath;
  } else {
    folder = co_await repository->folder(DocumentFactory::storageKind(name, record.mediaType));
    DocumentFactory::makeFolder(folder);
  }
  co_return DocumentFactory::uniquePath(joinPath(folder, name));
}

QCoro::Task<QString> tempStoragePath(DocumentFactory::TempFolder tempFolder, QString name) {
  const QString folder = co_await tempFolder();
  DocumentFactory::makeFolder(folder);
  QString hash = Encrypt::getMd5(name);
  for (;;) {
    const QString candidate = joinPath(folder, hash + QStringLiteral(".tmp"));
    if (!DocumentFactory::fileExists(candidate)) {
      QFile file(candidate);
      // NewOnly: a file made by someone else in between is never truncated; we rehash instead.
      if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) co_return candidate;
      // If a file is there now, another creator was faster and the loop goes on with a new hash.
      // If there is none, the name was not the problem, and retrying could loop without end.
      if (!DocumentFactory::fileExists(candidate))
        throw StorageFolderError(candidate, QStringLiteral("Cannot create the temporary file"));
    }
    // Each further candidate is the MD5 of the hash before it, so one name leads to the same
    // sequence every time.
    hash = Encrypt::getMd5(hash);
  }
}

QCoro::Task<QString> extensionFolder(std::shared_ptr<RepositoryDirectory> repository,
                                     QString extension) {
  if (extension.startsWith(QLatin1Char('.'))) extension.remove(0, 1);
  const QString folder =
      co_await repository->folder(FileFormat::parseExtension(extension).mediaType());
  DocumentFactory::makeFolder(folder);
  co_return folder;
}

}  // namespace

DocumentFactory::DocumentFactory(TempFolder tempFolder,
                                 std::shared_ptr<RepositoryDirectory> repository)
    : tempFolder_(std::move(tempFolder)), repository_(std::move(repository)) {}

// Not a coroutine itself: storagePath takes the repository pointer by value, which keeps the
// repository alive across the waits.
QCoro::Task<QString> DocumentFactory::getFileStoragePath(StorageItem record) const {
  return storagePath(repository_, std::move(record));
}

QCoro::Task<QString> DocumentFactory::getFileTempStoragePath(QString name) const {
  return tempStoragePath(tempFolder_, std::move(name));
}

QCoro::Task<QString> DocumentFactory::validFileDirPath(QString extension) const {
  return extensionFolder(repository_, std::move(extension));
}

bool DocumentFactory::fileExists(const QString& path) {
  const QFileInfo info(path);
  // exists() follows links, so a dangling link would look like a free path without the second
  // test.
  return info.exists() || info.isSymLink();
}

MediaType DocumentFactory::storageKind(const QString& fullName, MediaType announced) {
  const qsizetype dot = fullName.lastIndexOf(QLatin1Char('.'));
  // A name without a dot, or ending in one like "notes.", has no extension to go by. A leading dot
  // does count, so ".png" goes to FileFormat.
  if (dot < 0 || dot == fullName.size() - 1) return announced;
  return FileFormat::parse(fullName).mediaType();
}

QString DocumentFactory::uniquePath(const QString& candidate) {
  if (!fileExists(candidate)) {
    makeFolder(parentFolder(candidate));
    return candidate;
  }
  // Something already exists at the candidate, so its folder exists too and need not be made.
  const QString folder = parentFolder(candidate);
  const QString fileName = candidate.mid(candidate.lastIndexOf(QLatin1Char('/')) + 1);
  const QString extension = pathExtension(fileName);
  QString base = fileName.left(fileName.size() - extension.size());
  int counter = 0;
  // Only one digit in parentheses continues a count: "photo(12)" is a name of its own.
  static const QRegularExpression numbered(QStringLiteral("^(.*)\\((\\d)\\)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
  // "photo(3).jpg" has the base "photo(3)", which splits into "photo" and 3, so "photo(4).jpg" is
  // tried first. "photo(12).jpg" does not match and goes on as "photo(12)(1).jpg".
  if (const QRegularExpressionMatch match = numbered.match(base); match.hasMatch()) {
    base = match.captured(1);
    counter = match.captured(2).toInt();
  }
  const QString prefix = folder == QLatin1String(".") ? QString() : joinPath(folder, QString());
  for (;;) {
    ++counter;
    const QString path =
        prefix + base + QLatin1Char('(') + QString::number(counter) + QLatin1Char(')') + extension;
    if (!fileExists(path)) return path;
  }
}

void DocumentFactory::makeFolder(const QString& folder) {
  // A plain file of that name does not pass this test; mkpath then fails and the error is thrown.
  if (QFileInfo(folder).isDir()) return;
  if (!QDir().mkpath(folder))
    throw StorageFolderError(folder, QStringLiteral("Cannot create the folder"));
}

WindowsDocumentFactory::WindowsDocumentFactory(
    std::shared_ptr<ZelvoWindowsRepositoryDirectory> repository)
    : DocumentFactory(&WindowsUserDirectory::fileTemp, std::move(repository)) {}

ReplaceDocumentFactory::ReplaceDocumentFactory()
    : DocumentFactory([]() -> QCoro::Task<QString> { co_return QString(); },
                      std::make_shared<ReplaceRepositoryDirectory>()) {}

// Replaces the base behaviour entirely, so no folder is made and no file is created.
QCoro::Task<QString> ReplaceDocumentFactory::getFileTempStoragePath(QString /*name*/) const {
  co_return QString();
}

}  // namespace zelvo
