#pragma once

#include <QString>

namespace zelvo {

// Converts between the stored form of file paths (relative to a base directory, URIs as they
// are) and the absolute form. The process-wide instance, root(), has the empty base: absolute
// paths are stored normalized and relative paths are left alone.
class AbsolutePath {
 public:
  explicit AbsolutePath(QString base = {});

  // The process-wide instance.
  static AbsolutePath& root();
  // (Re)creates root() with the empty base; called once at start-up.
  static void setupRootPath();

  const QString& base() const { return base_; }

  // A URI with a scheme is returned unchanged; an absolute path is made relative to the base
  // (with the empty base: normalized); anything else is returned unchanged.
  QString relative(const QString& path) const;
  // A URI with a scheme is returned unchanged; a relative path is joined to the base (with the
  // empty base: returned as it is); an absolute path is returned unchanged.
  QString absolute(const QString& path) const;

  // True when `text` parses as a URI with a scheme of two or more characters (a one-letter
  // "scheme" is a drive letter, and text that does not parse is a path).
  static bool isUri(const QString& text);

 private:
  QString base_;
};

}  // namespace zelvo
