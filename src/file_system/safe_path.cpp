/*
 * Builds and takes apart path texts without touching the disk.
 */
#include "file_system/safe_path.h"

namespace zelvo {

QString safePathComponent(const QString& name) {
  QString safe;
  safe.reserve(name.size());
  for (const QChar c : name) {
    const bool separator = c == QLatin1Char('/') || c == QLatin1Char('\\');
    // Category Cc covers C0, DEL and C1; NUL would cut the path short in the system calls.
    const bool control = c.category() == QChar::Other_Control;
    // Replaces one for one, so the length stays the same, but different names can meet: "a/b" and
    // "a\b" both give "a_b".
    safe.append(separator || control ? QLatin1Char('_') : c);
  }
  if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
    return QStringLiteral("unnamed");
  return safe;
}

QString joinPath(const QString& folder, const QString& name) {
  if (folder.endsWith(QLatin1Char('/'))) return folder + name;
  return folder + QLatin1Char('/') + name;
}

// Slashes at the end are skipped first: "/a/b.tar.gz/" has the last component "b.tar.gz" and gives
// ".gz". A name ending in a dot gives just ".".
QString pathExtension(const QString& path) {
  qsizetype end = path.size();
  while (end > 0 && path[end - 1] == QLatin1Char('/')) --end;
  if (end == 0) return {};
  const qsizetype start = path.lastIndexOf(QLatin1Char('/'), end - 1) + 1;
  const QStringView name = QStringView(path).mid(start, end - start);
  // The last dot of ".." is at index 1, so the test below would let it through and return ".".
  if (name == u"..") return {};
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot <= 0) return {};
  return name.mid(dot).toString();
}

}  // namespace zelvo
