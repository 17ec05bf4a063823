#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zelvo {

// The windowed client's command line: the global options zelvo-cli also takes, and the host's
// own arguments ("/installation", "/waitfile:PATH") passed on as they are.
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
};

struct AppOptions::Parsed {
  std::optional<AppOptions> options;
  QString error;  // set when options is empty
};

}  // namespace zelvo
