#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zelvo {

// The windowed client's command line: the global options zelvo-cli also takes, and the host's
// own arguments ("/installation", "/waitfile:PATH") passed on as they are. "--send PATH..." (the
// file managers' entries) turns the rest of the line into "/waitfile:" arguments; every such
// path is made absolute here, since a running instance in another folder may take it.
struct AppOptions {
  QString profile;
  QString receiveDir;
  QString name;
  // Start with the window hidden and the tray icon shown (the autostart entry's start).
  bool hidden = false;
  bool help = false;
  bool version = false;
  QStringList hostArguments;

  struct Parsed;
  static Parsed parse(const QStringList& arguments);
  static QString helpText();

  // "alreadyRunning" queues the file of its first argument only. One argument list per file a
  // start names, a folder's files (those below it too) in path order; arguments without a
  // "/waitfile:" go on unchanged as one list.
  static QList<QStringList> waitFileRequests(const QStringList& hostArguments);
};

struct AppOptions::Parsed {
  std::optional<AppOptions> options;
  QString error;  // set when options is empty
};

}  // namespace zelvo
