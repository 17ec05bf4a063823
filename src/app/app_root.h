#pragma once

#include <QMetaObject>
#include <QString>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "host/host_paths.h"

namespace zelvo {

class LinuxHost;

// The program's long-lived parts, made in order and taken down in reverse. Made with the root:
// the host the program talks to (installed, so host() answers it), the mediator of the host's
// events, the files handed in by a second start, the hotspot, the discovery socket, the HTTP server
// and the file server on it, the listener, the discovery service and the connect service over them;
// each is what its shared() hands out from then on. start() opens the history and, for a client,
// the usage statistics and the update service. Both front ends build on it, so nothing else
// creates, wires, starts or resets these parts.
//
// - start() once, then stop() (also when start() failed); stop() is safe to call twice. The
//   parts themselves go with the root.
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
  // The home page's start, after start(): the update check (not awaited), then (connect())
  // the network facts, the listener and discovery, and the hotspot made beside them.
  void checkForUpdate();
  QCoro::Task<void> connect();
  // The listener and discovery alone (zelvo-cli serve), and their end; stopping twice is fine.
  void startListening();
  void stopListening();
  // Starts the file server (zelvo-cli send) and gives its port.
  int startFileServer();
  // The access point, when it is up, is stopped: the window gives the Wi-Fi adapter back to the
  // user's network at its end (zelvo-cli leaves a hotspot it was asked to start).
  QCoro::Task<void> stopHotspot();

  // In reverse: the listener and discovery, the file server, the statistics still in memory are
  // stored, the update service goes, the history is closed.
  QCoro::Task<void> stop();

  // The data folder (history, statistics store); empty before a successful start().
  const QString& dataFolder() const { return dataFolder_; }

 private:
  struct Services;

  std::unique_ptr<LinuxHost> host_;
  std::unique_ptr<Services> services_;
  QString dataFolder_;
  bool started_ = false;
  QMetaObject::Connection connectResults_;
  QMetaObject::Connection settingsChanges_;
  QMetaObject::Connection upgradeChecks_;
};

}  // namespace zelvo
