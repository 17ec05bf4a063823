// The window keeps glib's event loop only where GTK's native dialogs need it.
#include <gtest/gtest.h>

#include "app/window/event_loop.h"

namespace zelvo {
namespace {

TEST(WindowEventLoop, GlibOnlyWhereTheGtkThemeLoads) {
  struct Case {
    const char* theme;
    const char* desktop;
    bool installed;
    bool glib;
  };
  const Case cases[] = {
      {"", "", false, false},
      {"", "KDE", true, false},
      {"", "GNOME", false, false},  // the theme is not there to load
      {"", "GNOME", true, true},
      {"", "ubuntu:GNOME", true, true},
      {"", "X-Cinnamon", true, true},
      {"gtk3", "KDE", false, true},  // asked for by name
      {"xdgdesktopportal", "GNOME", true, false},
  };
  for (const Case& c : cases) {
    const WindowEventLoopFacts facts{QString::fromLatin1(c.theme), QString::fromLatin1(c.desktop),
                                     c.installed};
    EXPECT_EQ(windowNeedsGlibLoop(facts), c.glib)
        << "theme '" << c.theme << "', desktop '" << c.desktop << "', installed " << c.installed;
  }
}

}  // namespace
}  // namespace zelvo
