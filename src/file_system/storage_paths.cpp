/*
 * Finds names for new files that nothing on disk has taken yet, and makes the folders they go
 * into. uniquePath asks freePath for the name, and freePath tries one candidate after another with
 * fileExists until one is free.
 */
#include "file_system/storage_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "file_system/safe_path.h"
#include "file_system/storage_folder_error.h"

#include <sys/stat.h>

namespace zelvo {

namespace {

QString parentFolder(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return QStringLiteral(".");
  if (slash == 0) return QStringLiteral("/");
  return path.left(slash);
}

}  // namespace

bool fileExists(const QString& path) {
  if (path.isEmpty()) return false;
  // One lstat: a dangling link takes the name as much as a file does.
  struct stat st;
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QString uniquePath(const QString& candidate) {
  QString path = freePath(candidate);
  // A changed name means the candidate itself was found on disk, so its folder exists already.
  // Only an unchanged name can still lack one.
  if (path == candidate) makeFolder(parentFolder(candidate));
  return path;
}

// With "photo(3).jpg" taken, the base becomes "photo" and the counter 3, so "photo(4).jpg" is
// tried first. A taken "photo(12).jpg" keeps its whole base and leads to "photo(12)(1).jpg".
QString freePath(const QString& candidate) {
  if (!fileExists(candidate)) return candidate;
  const QString folder = parentFolder(candidate);
  const QString fileName = candidate.mid(candidate.lastIndexOf(QLatin1Char('/')) + 1);
  const QString extension = pathExtension(fileName);
  QString base = fileName.left(fileName.size() - extension.size());
  int counter = 0;
  // Only one digit in parentheses continues a count: "photo(12)" is a name of its own.
  static const QRegularExpression numbered(QStringLiteral("^(.*)\\((\\d)\\)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
  if (const QRegularExpressionMatch match = numbered.match(base); match.hasMatch()) {
    base = match.captured(1);
    counter = match.captured(2).toInt();
  }
  // A bare file name has "." as its parent; the empty prefix keeps the answer a bare name too.
  const QString prefix = folder == QLatin1String(".") ? QString() : joinPath(folder, QString());
  for (;;) {
    ++counter;
    QString path =
        prefix + base + QLatin1Char('(') + QString::number(counter) + QLatin1Char(')') + extension;
    if (!fileExists(path)) return path;
  }
}

void makeFolder(const QString& folder) {
  if (QFileInfo(folder).isDir()) return;
  if (!QDir().mkpath(folder))
    throw StorageFolderError(folder, QStringLiteral("Cannot create the folder"));
}

}  // namespace zelvo
