/*
 * Parses the command line and turns the files it names into single requests. parse() goes through
 * the arguments once, stores options in their fields and rewrites each named path through
 * waitFile() into an absolute "/waitfile:" argument. waitFileRequests() later takes those
 * arguments and expands folders through appendFiles(). Parsing does not look at the disk for this;
 * whether a path is a folder is decided only at the expansion.
 */
#include "app/app_options.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace zelvo {

namespace {

const QString kWaitFile = QStringLiteral("/waitfile:");

QString waitFile(const QString& path) {
  // In /tmp, "a/../b.txt" becomes "/waitfile:/tmp/b.txt". Links are not resolved, and the file
  // need not exist.
  return kWaitFile + QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// File managers hand in paths or URIs (Nemo's are URIs, to survive its own splitting); only a
// file: URI names something here.
QString localPath(const QString& argument) {
  static const QRegularExpression uri(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
  if (!argument.startsWith(QLatin1String("file:")) && !uri.match(argument).hasMatch())
    return argument;
  const QUrl url(argument);
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

// A folder's files in name order, as the transfer page lists a dropped folder.
void appendFiles(const QString& path, QSet<QString>& expanding, QStringList& out) {
  const QFileInfo info(path);
  // A path that does not exist is not a folder either, so it is passed on for the receiver to deal
  // with.
  if (!info.isDir()) {
    out << path;
    return;
  }
  // A link back to a folder being listed would never end.
  const QString canonical = info.canonicalFilePath();
  if (expanding.contains(canonical)) return;
  expanding.insert(canonical);
  const QDir dir(path);
  for (const QString& name : dir.entryList(
           QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
    appendFiles(dir.filePath(name), expanding, out);
  }
  // The set holds only the folders on the way down to this one. Taking the folder out again lets a
  // second link elsewhere list it once more, while a link to a parent is still cut off.
  expanding.remove(canonical);
}

}  // namespace

AppOptions::Parsed AppOptions::parse(const QStringList& arguments) {
  AppOptions options;
  // An index is used because an option may consume the argument after it.
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    QString* target = nullptr;
    QString value;
    bool inlineValue = false;
    for (const auto& [name, field] :
         {std::pair{QStringLiteral("--profile"), &options.profile},
          std::pair{QStringLiteral("--receive-dir"), &options.receiveDir},
          std::pair{QStringLiteral("--name"), &options.name}}) {
      // The name must match whole or be followed by "=", so "--names" is not taken for "--name"
      // and ends as an unknown option.
      if (a == name) {
        target = field;
      } else if (a.startsWith(name + QLatin1Char('='))) {
        target = field;
        value = a.mid(name.size() + 1);
        inlineValue = true;
      }
    }
    if (target) {
      if (!inlineValue) {
        if (i + 1 >= arguments.size()) return {std::nullopt, a + QStringLiteral(" needs a value")};
        value = arguments[++i];
      }
      // Covers both forms: "--name=" and "--name" followed by an empty argument are refused alike.
      if (value.isEmpty()) return {std::nullopt, a + QStringLiteral(" needs a value")};
      *target = value;
    } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      // Parsing goes on, so a bad option later on the line still returns an error instead of the
      // help.
      options.help = true;
    } else if (a == QLatin1String("--hidden")) {
      options.hidden = true;
    } else if (a == QLatin1String("--version")) {
      options.version = true;
    } else if (a == QLatin1String("--send")) {
      // Everything after it is a path, even one that looks like an option.
      for (++i; i < arguments.size(); ++i) {
        // This loop advances the outer index to the end, so no argument after "--send" is read as
        // an option.
        const QString path = localPath(arguments[i]);
        if (!path.isEmpty()) options.hostArguments << waitFile(path);
      }
    } else if (a.startsWith(QLatin1String("--"))) {
      // Only a double dash is refused; other unknown arguments, such as "-x", are passed to the
      // host.
      return {std::nullopt, QStringLiteral("unknown option ") + a};
    } else if (a.startsWith(kWaitFile) && a.size() > kWaitFile.size()) {
      options.hostArguments << waitFile(a.mid(kWaitFile.size()));
    } else {
      options.hostArguments << a;
    }
  }
  return {options, {}};
}

// A folder /tmp/d with files a and b gives two lists, {"/waitfile:/tmp/d/a"} and
// {"/waitfile:/tmp/d/b"}. Once a path is named, arguments such as "/installation" are left out of
// the result.
QList<QStringList> AppOptions::waitFileRequests(const QStringList& hostArguments) {
  QList<QStringList> requests;
  bool named = false;
  for (const QString& argument : hostArguments) {
    if (!argument.startsWith(kWaitFile)) continue;
    // Set before the expansion, so a start that names only an empty folder yields no request at
    // all, not its raw arguments.
    named = true;
    QStringList files;
    QSet<QString> expanding;
    appendFiles(argument.mid(kWaitFile.size()), expanding, files);
    for (const QString& file : files) requests.append({kWaitFile + file});
  }
  // Also applies to a start without arguments, which gives one empty list.
  if (!named) requests.append(hostArguments);
  return requests;
}

QString AppOptions::helpText() {
  return QStringLiteral(
      "Usage: zelvo [--profile DIR] [--receive-dir DIR] [--name NAME] [--hidden]\n"
      "             [/installation] [/waitfile:PATH]... [--send PATH...]\n"
      "\n"
      "The windowed Zelvo client. One instance runs per profile: a second start hands its\n"
      "arguments to the running one and exits.\n"
      "\n"
      "  --profile DIR      keep settings, history and default folders under DIR\n"
      "  --receive-dir DIR  receive files into DIR\n"
      "  --name NAME        the name peers see\n"
      "  --hidden           start in the tray without showing the window (where there is a\n"
      "                     tray; otherwise the window shows)\n"
      "  /installation      open with the guide\n"
      "  /waitfile:PATH     send the file or folder PATH to the next phone\n"
      "  --send PATH...     the same for every path (or file: URI) after it\n"
      "  --help, --version\n");
}

}  // namespace zelvo
