#pragma once

#include <QStringList>
#include <chrono>
#include <memory>

#include <qcoro/qcorotask.h>

#include "ui/host/desktop_presence.h"

namespace zelvo {

class AppRoot;
class MainWindow;
class Navigator;
class TransferActivity;
class WindowedHost;

// The windowed client put together on a composition root: the window and its host, the
// navigator with the first page (the guide after an installation, else the home page), the
// pages' views, and the navigation that shows every new connection as a transfer page above the
// home page. The home page starts the program through `root` (set-up, update check, connecting).
//
// - Made after the catalogue is installed; shown by show().
// - Goes before `root` is stopped: the pages let go of the services first, then the root stops
//   the listener and discovery and the hotspot this run started (shutDown()).
// - The desktop presence (tray, keeping running, notifications) follows every transfer page;
//   `desktop` chooses its tray and bus (tests).
// - Single event thread.
class WindowClient {
 public:
  WindowClient(AppRoot& root, const QStringList& hostArguments,
               DesktopPresence::Options desktop = {});
  ~WindowClient();
  WindowClient(const WindowClient&) = delete;
  WindowClient& operator=(const WindowClient&) = delete;

  MainWindow& window() const;
  Navigator& navigator() const;
  WindowedHost& host() const;
  DesktopPresence& presence() const;
  TransferActivity& activity() const;

  // Asks the host to show the window, as the program does before its first frame.
  void show();
  // At most this long for the peers' goodbyes when the program ends.
  static constexpr std::chrono::milliseconds kGoodbyeLimit{2000};

  // The pages go, then the connect service; every open connection says goodbye (for at most
  // kGoodbyeLimit); the access point this run started is stopped.
  QCoro::Task<void> shutDown();

 private:
  class Navigation;
  void closePages();

  AppRoot& root_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<WindowedHost> host_;
  std::unique_ptr<TransferActivity> activity_;
  std::unique_ptr<DesktopPresence> presence_;
  std::unique_ptr<Navigator> navigator_;
  std::unique_ptr<Navigation> navigation_;
  bool shutDown_ = false;
};

}  // namespace zelvo
