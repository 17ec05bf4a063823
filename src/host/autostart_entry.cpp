/*
 * Builds, finds and deletes the desktop entry that starts the program at login. write() turns the
 * command into an Exec value with execValue() before it touches the disk, so a command that cannot
 * be expressed leaves no folder or file behind. No state is kept: entryPath() reads the
 * environment on each call, and write(), remove() and exists() agree on the file only while that
 * environment stays the same.
 */
#include "host/autostart_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "base/logging.h"

namespace zelvo::autostart {

namespace {

// The characters that make a desktop entry's Exec value quote an argument.
bool needsQuotes(const QString& argument) {
  static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
  // Without quotes an empty argument would leave nothing between two spaces and be lost.
  if (argument.isEmpty()) return true;
  for (const QChar c : argument)
    if (reserved.contains(c)) return true;
  return false;
}

}  // namespace

QString entryPath() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty() || !QDir::isAbsolutePath(base))
    base = QDir::homePath() + QStringLiteral("/.config");
  return QDir::cleanPath(base) + QStringLiteral("/autostart/zelvo.desktop");
}

// The argument a$b is quoted to "a\$b", and the last step doubles the backslash, giving "a\\$b".
// The argument 50% needs no quotes and becomes 50%%.
std::optional<QString> execValue(const QStringList& command) {
  if (command.isEmpty() || command.first().isEmpty()) return std::nullopt;
  QStringList parts;
  for (const QString& argument : command) {
    // A line break would end the Exec line and let the rest be read as another key. A tab is
    // refused here too, so it does not reach the quoting.
    for (const QChar c : argument)
      if (c.category() == QChar::Other_Control) return std::nullopt;
    QString part;
    if (needsQuotes(argument)) {
      part += QLatin1Char('"');
      for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
          part += QLatin1Char('\\');
        part += c;
      }
      part += QLatin1Char('"');
    } else {
      part = argument;
    }
    // "%" starts a field code; a literal one is doubled.
    part.replace(QLatin1Char('%'), QStringLiteral("%%"));
    parts << part;
  }
  // The value is a string first: its own escape doubles every backslash the quoting left.
  return parts.join(QLatin1Char(' ')).replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

bool write(const QStringList& command) {
  const std::optional<QString> exec = execValue(command);
  if (!exec) {
    qCWarning(lcHost) << "the autostart entry cannot hold this program's path";
    return false;
  }
  const QString path = entryPath();
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    qCWarning(lcHost) << "cannot make the autostart folder";
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    qCWarning(lcHost) << "cannot write the autostart entry:" << file.errorString();
    return false;
  }
  // A single arg() call does not scan the text it inserts, so a "%1" inside the command is left
  // alone.
  const QString text = QStringLiteral(
                           "[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=Zelvo\n"
                           "Exec=%1\n"
                           "Icon=zelvo\n"
                           "Terminal=false\n"
                           "X-GNOME-Autostart-enabled=true\n")
                           .arg(*exec);
  // The result is not looked at here: QSaveFile remembers a write error, and commit() then returns
  // false and leaves the old entry in place.
  file.write(text.toUtf8());
  return file.commit();
}

bool remove() {
  const QString path = entryPath();
  return !QFileInfo::exists(path) || QFile::remove(path);
}

bool exists() { return QFileInfo::exists(entryPath()); }

}  // namespace zelvo::autostart
