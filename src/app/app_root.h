#pragma once

#include <QMetaObject>
#include <QString>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "host/host_paths.h"

namespace zelvo {

class LinuxHost;

// The program's long-lived parts, made in order and taken down in reverse: the host the program
// talks to (installed, so host() answers it), the history, the usage statistics, the file server
// and the connect services. Both front ends build on it, so nothing else creates, wires or resets
// these parts.
//
// - start() once, then stop() (also when start() failed); stop() is safe to call twice.
// - Single event thread.
class AppRoot {
 public:
  explicit AppRoot(HostPaths paths);
  ~AppRoot();
  AppRoot(const AppRoot&) = delete;
  AppRoot& operator=(const AppRoot&) = delete;

  // Installed from construction on, so settings can be read before start().
  LinuxHost& host() const { return *host_; }

  // This run's choices from the command line (empty ones are left alone): the name peers see
  // and the receive folder (made when missing). The problem in words when one is refused.
  std::optional<QString> applyChoices(const QString& name, const QString& receiveDir);

  // Opens the history in the data folder. A front end that runs as a client (it shows or makes
  // connections) also starts the usage statistics, counts the start and has connection results
  // and settings changes reach them, and the menu's "check for updates" start a check. The problem
  // in words when the history cannot be opened.
  QCoro::Task<std::optional<QString>> start(bool asClient);
  // Closes the file server, stores the statistics still in memory and closes the history.
  QCoro::Task<void> stop();

  // The data folder (history, statistics store); empty before a successful start().
  const QString& dataFolder() const { return dataFolder_; }

 private:
  std::unique_ptr<LinuxHost> host_;
  QString dataFolder_;
  bool started_ = false;
  QMetaObject::Connection connectResults_;
  QMetaObject::Connection settingsChanges_;
  QMetaObject::Connection upgradeChecks_;
};

}  // namespace zelvo
