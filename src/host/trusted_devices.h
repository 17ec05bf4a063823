#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace zelvo {

class SettingsStore;

struct TrustedDevice {
  QString id;
  QString name;
  qint64 avatar = 0;
  qint64 timeMs = 0;

  friend bool operator==(const TrustedDevice&, const TrustedDevice&) = default;
};

// The peers the user chose to trust, kept in the settings store under their user id (any text).
class TrustedDevices {
 public:
  explicit TrustedDevices(std::shared_ptr<SettingsStore> store);

  bool contains(const QString& id) const;
  std::optional<TrustedDevice> find(const QString& id) const;
  QList<TrustedDevice> all() const;
  // Adds or replaces; false for an empty id or when the store cannot be written.
  bool add(const TrustedDevice& device);
  bool remove(const QString& id);

 private:
  std::shared_ptr<SettingsStore> store_;
};

}  // namespace zelvo
