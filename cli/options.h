#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zelvo::cli {

// Exit codes of zelvo-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // a transfer failed, a peer refused or was unreachable
inline constexpr int kExitUsage = 2;   // bad arguments or missing paths

struct Options {
  QString command;  // serve, send, discover, trust, history, config, hotspot, qr, feed-sign; empty
                    // with --help alone
  bool help = false;
  QString profile;
  QString receiveDir;
  QString name;
  bool json = false;
  bool checkDigests = true;
  // serve
  QString accept = QStringLiteral("ask");
  QStringList sendPaths;
  // send
  QString to;
  QString from;
  // send paths, or the trust, config or hotspot action and its arguments
  QStringList positional;
  // discover
  int seconds = 5;
  // history
  int limit = 50;
};

struct ParseResult {
  std::optional<Options> options;
  QString error;  // set when options is empty
};

// Global options may stand before or after the command.
ParseResult parseArguments(const QStringList& arguments);
// The help text of a command (the general one for an empty or unknown command).
QString helpText(const QString& command);

}  // namespace zelvo::cli
