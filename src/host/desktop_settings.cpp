/*
 * Reads and writes the three desktop switches through the settings store. read() starts from the
 * defaults, asks the store for each switch and lets switchValue() judge what it finds, while
 * write() stores a plain bool. Both build the key with storeKey(), so a value written under a name
 * is read back under it.
 */
#include "host/desktop_settings.h"

#include "host/settings_store.h"
#include "host/shell_host.h"

namespace zelvo {

DesktopSettings DesktopSettings::read(const SettingsStore& store) {
  DesktopSettings settings;
  const auto stored = [&store](const QString& name, bool fallback) {
    return switchValue(store.value(storeKey(name))).value_or(fallback);
  };
  // Each fallback is the field's own default, still in place because settings was just built.
  settings.keepRunning = stored(kKeepRunningKey, settings.keepRunning);
  settings.startAtLogin = stored(kStartAtLoginKey, settings.startAtLogin);
  settings.notifications = stored(kNotificationsKey, settings.notifications);
  return settings;
}

bool DesktopSettings::write(SettingsStore& store, const QString& name, bool on) {
  return store.setValue(storeKey(name), on);
}

QString DesktopSettings::storeKey(const QString& name) {
  return ShellHost::registryKey(ShellHost::kProgramKeyPath, name);
}

std::optional<bool> DesktopSettings::switchValue(const QVariant& value) {
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
    // Other numbers count as unreadable: a stored 2 gives nullopt, and read() then keeps the
    // default.
    const qint64 n = value.toLongLong();
    if (n == 0 || n == 1) return n == 1;
    return std::nullopt;
  }
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  const QString text = value.toString().trimmed().toLower();
  if (text == QLatin1String("true") || text == QLatin1String("on") || text == QLatin1String("1"))
    return true;
  if (text == QLatin1String("false") || text == QLatin1String("off") || text == QLatin1String("0"))
    return false;
  return std::nullopt;
}

}  // namespace zelvo
