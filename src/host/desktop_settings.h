#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace zelvo {

class SettingsStore;

// How the program lives on the desktop, as values under the program's key in the host's
// settings store (the settings window and zelvo-cli config write them):
// - keepRunning: closing the window hides it and a tray icon stays (only where there is a tray);
// - startAtLogin: an autostart entry starts the program hidden at login;
// - notifications: the desktop's notifications while the window is hidden or not active.
struct DesktopSettings {
  static inline const QString kKeepRunningKey = QStringLiteral("desktop/keepRunning");
  static inline const QString kStartAtLoginKey = QStringLiteral("desktop/startAtLogin");
  static inline const QString kNotificationsKey = QStringLiteral("desktop/notifications");

  bool keepRunning = false;
  bool startAtLogin = false;
  bool notifications = true;

  // Absent or unreadable values take the defaults above.
  static DesktopSettings read(const SettingsStore& store);
  // Stores one of the three switches; false when the store refused it.
  static bool write(SettingsStore& store, const QString& name, bool on);
  // The store key of one of the names above.
  static QString storeKey(const QString& name);

  // true/false, 1/0, on/off (as text or as the value itself); nullopt otherwise.
  static std::optional<bool> switchValue(const QVariant& value);
};

}  // namespace zelvo
