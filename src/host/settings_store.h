#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class QSettings;

namespace zelvo {

// The host's persistent key-value store (an INI file at an explicit path), in place of the
// registry. Keys are "/"-separated paths; a part built from outside text (a peer's id, a value
// name) must go through keyPart() so that no text can change the structure of the store.
//
// Values keep their type across a restart: texts read back as QString, integers as qint64,
// booleans as bool, bytes as QByteArray. Values of other types are refused.
class SettingsStore {
 public:
  explicit SettingsStore(const QString& filePath);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  QString filePath() const;

  // A null QVariant when absent.
  QVariant value(const QString& key) const;
  bool contains(const QString& key) const;
  // Stores and writes the file; false for an unsupported type or when the file cannot be
  // written.
  bool setValue(const QString& key, const QVariant& value);
  bool remove(const QString& key);
  // Raw (encoded) names of the groups directly below `group`.
  QStringList childGroups(const QString& group) const;

  // Any text as one key part, and back. The encoded form contains only letters, digits, "-",
  // "_" and "%", so it is never empty, ".", ".." or a path.
  static QString keyPart(const QString& text);
  static QString fromKeyPart(const QString& part);
  // Joins already safe parts with "/".
  static QString key(std::initializer_list<QString> parts);

 private:
  bool flush();

  std::unique_ptr<QSettings> settings_;
};

}  // namespace zelvo
