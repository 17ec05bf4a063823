/*
 * Converts file paths between a stored form relative to a base and the absolute form. Both
 * directions first let URIs through untouched.
 */
#include "common/absolute_path.h"

#include <QDir>
#include <QUrl>

namespace zelvo {

namespace {
bool isAsciiLetter(QChar c) {
  return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
         (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}
}  // namespace

AbsolutePath::AbsolutePath(QString base) : base_(std::move(base)) {}

AbsolutePath& AbsolutePath::root() {
  static AbsolutePath instance;
  return instance;
}

// Assigns into the existing instance, so references already taken from root() stay valid and see
// the new base.
void AbsolutePath::setupRootPath() { root() = AbsolutePath(); }

bool AbsolutePath::isUri(const QString& text) {
  // A scheme starts with a letter: paths ("/home/...") are told apart without parsing them.
  if (text.isEmpty() || !isAsciiLetter(text.front())) return false;
  const QUrl url(text, QUrl::StrictMode);
  // "C:/x" parses with the one-letter scheme "c" and so counts as a path.
  return url.isValid() && url.scheme().size() > 1;
}

QString AbsolutePath::relative(const QString& path) const {
  if (isUri(path) || !QDir::isAbsolutePath(path)) return path;
  // An empty base must not reach QDir, which would take it as the current directory.
  if (base_.isEmpty()) return QDir::cleanPath(path);
  return QDir(base_).relativeFilePath(path);
}

QString AbsolutePath::absolute(const QString& path) const {
  if (isUri(path) || QDir::isAbsolutePath(path) || base_.isEmpty()) return path;
  return QDir::cleanPath(base_ + QLatin1Char('/') + path);
}

}  // namespace zelvo
