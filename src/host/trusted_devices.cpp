/*
 * Keeps each trusted peer as three values in the settings store, below "trustedDevices" and the
 * encoded id. The "time" value marks an entry as present: contains() looks at nothing else, and
 * find() and all() go through it. Nothing is cached here, so every call asks the store.
 */
#include "host/trusted_devices.h"

#include "host/settings_store.h"

namespace zelvo {

namespace {

const QString kGroup = QStringLiteral("trustedDevices");

QString deviceKey(const QString& id, const char* field) {
  return SettingsStore::key({kGroup, SettingsStore::keyPart(id), QString::fromLatin1(field)});
}

}  // namespace

TrustedDevices::TrustedDevices(std::shared_ptr<SettingsStore> store) : store_(std::move(store)) {}

bool TrustedDevices::contains(const QString& id) const {
  return !id.isEmpty() && store_->contains(deviceKey(id, "time"));
}

std::optional<TrustedDevice> TrustedDevices::find(const QString& id) const {
  if (!contains(id)) return std::nullopt;
  TrustedDevice device;
  device.id = id;
  device.name = store_->value(deviceKey(id, "name")).toString();
  device.avatar = store_->value(deviceKey(id, "avatar")).toLongLong();
  device.timeMs = store_->value(deviceKey(id, "time")).toLongLong();
  return device;
}

QList<TrustedDevice> TrustedDevices::all() const {
  QList<TrustedDevice> devices;
  for (const QString& part : store_->childGroups(kGroup)) {
    // The group names are encoded, and find() encodes the id again, so it must be decoded first.
    // Groups without a "time" are left out.
    if (auto device = find(SettingsStore::fromKeyPart(part))) devices.append(*device);
  }
  return devices;
}

bool TrustedDevices::add(const TrustedDevice& device) {
  if (device.id.isEmpty()) return false;
  // "time" goes last: it is what contains() looks at, so a half-written entry never counts.
  return store_->setValue(deviceKey(device.id, "name"), device.name) &&
         store_->setValue(deviceKey(device.id, "avatar"), device.avatar) &&
         store_->setValue(deviceKey(device.id, "time"), device.timeMs);
}

bool TrustedDevices::remove(const QString& id) {
  if (id.isEmpty()) return false;
  // The key stops at the id, so it names the whole entry and not one field.
  return store_->remove(SettingsStore::key({kGroup, SettingsStore::keyPart(id)}));
}

}  // namespace zelvo
