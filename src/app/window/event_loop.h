#pragma once

#include <QString>

namespace zelvo {

// Whether the window must keep glib's event loop: GTK's native dialogs, which Qt's GTK platform
// theme shows, are only served by it. That theme loads when asked for by name, or on a GTK-based
// desktop when it is installed (as Qt itself picks it).
struct WindowEventLoopFacts {
  QString platformTheme;  // QT_QPA_PLATFORMTHEME
  QString desktop;        // XDG_CURRENT_DESKTOP
  bool gtkThemeInstalled = false;
};
bool windowNeedsGlibLoop(const WindowEventLoopFacts& facts);

// Before the application object is made: Qt's own event loop for the window unless
// windowNeedsGlibLoop() or QT_NO_GLIB is already set. Qt's loop wakes itself once per burst of
// posted events where glib writes its wake-up descriptor for each; on a 1 GiB receive that was
// about a tenth more CPU, and throughput, than zelvo-cli, which runs Qt's loop.
void chooseWindowEventLoop();

}  // namespace zelvo
