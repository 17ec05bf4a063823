/*
 * Decides from the theme and desktop settings whether the window keeps glib's event loop, and
 * otherwise sets QT_NO_GLIB, which Qt reads when the application object is made.
 */
#include "app/window/event_loop.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

namespace zelvo {

bool windowNeedsGlibLoop(const WindowEventLoopFacts& facts) {
  // A theme named in the environment settles it alone: "kde" gives false even on GNOME with the
  // GTK theme installed.
  if (!facts.platformTheme.isEmpty())
    return facts.platformTheme.contains(QStringLiteral("gtk"), Qt::CaseInsensitive);
  if (!facts.gtkThemeInstalled) return false;
  // The desktops for which Qt prefers its GTK theme.
  static const QStringList kGtkDesktops{QStringLiteral("GNOME"), QStringLiteral("X-CINNAMON"),
                                        QStringLiteral("UNITY"), QStringLiteral("MATE"),
                                        QStringLiteral("XFCE"),  QStringLiteral("LXDE")};
  // The desktop value can list several names, so "ubuntu:GNOME" matches on its second part.
  for (const QString& part : facts.desktop.split(QLatin1Char(':'), Qt::SkipEmptyParts))
    if (kGtkDesktops.contains(part.trimmed().toUpper())) return true;
  return false;
}

void chooseWindowEventLoop() {
  if (!qEnvironmentVariableIsEmpty("QT_NO_GLIB")) return;
  WindowEventLoopFacts facts;
  facts.platformTheme = qEnvironmentVariable("QT_QPA_PLATFORMTHEME");
  facts.desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
  facts.gtkThemeInstalled = QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                              QStringLiteral("/platformthemes/libqgtk3.so"));
  if (!windowNeedsGlibLoop(facts)) qputenv("QT_NO_GLIB", "1");
}

}  // namespace zelvo
