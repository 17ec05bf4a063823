#include "host/settings_store.h"

#include <QByteArray>
#include <QSettings>

#include "base/logging.h"

namespace zelvo {

namespace {

// INI keeps only text, so non-text values carry a tag. QSettings itself escapes a leading "@"
// of a text by doubling it; we do the same one level up so that a text that looks like a tag
// stays a text.
const QString kIntTag = QStringLiteral("@Int(");
const QString kBoolTag = QStringLiteral("@Bool(");
// An empty part would vanish in a "/"-joined key; "%" alone is never produced by the encoding.
const QString kEmptyPart = QStringLiteral("%");

QVariant encodeValue(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QString: {
      const QString text = value.toString();
      return text.startsWith(QLatin1Char('@')) ? QVariant(QLatin1Char('@') + text) : value;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
      return QVariant(kIntTag + QString::number(value.toLongLong()) + QLatin1Char(')'));
    case QMetaType::Bool:
      return QVariant(kBoolTag +
                      (value.toBool() ? QStringLiteral("true") : QStringLiteral("false")) +
                      QLatin1Char(')'));
    case QMetaType::QByteArray:
      return value;  // QSettings writes @ByteArray(...) and reads it back as bytes
    default:
      return {};
  }
}

QVariant decodeValue(const QVariant& stored) {
  if (stored.typeId() == QMetaType::QByteArray) return stored;
  if (stored.typeId() != QMetaType::QString) {
    // Only a hand-edited file produces lists here; take them as text.
    return stored.canConvert<QString>() ? QVariant(stored.toString()) : QVariant();
  }
  const QString text = stored.toString();
  if (!text.startsWith(QLatin1Char('@'))) return text;
  if (text.startsWith(QStringLiteral("@@"))) return text.mid(1);
  if (text.startsWith(kIntTag) && text.endsWith(QLatin1Char(')'))) {
    bool ok = false;
    const qint64 n =
        QStringView(text).mid(kIntTag.size(), text.size() - kIntTag.size() - 1).toLongLong(&ok);
    if (ok) return QVariant(n);
  }
  if (text == kBoolTag + QStringLiteral("true)")) return QVariant(true);
  if (text == kBoolTag + QStringLiteral("false)")) return QVariant(false);
  return text;
}

}  // namespace

SettingsStore::SettingsStore(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::filePath() const { return settings_->fileName(); }

QVariant SettingsStore::value(const QString& key) const {
  const QVariant stored = settings_->value(key);
  if (!stored.isValid()) return {};
  return decodeValue(stored);
}

bool SettingsStore::contains(const QString& key) const { return settings_->contains(key); }

bool SettingsStore::setValue(const QString& key, const QVariant& value) {
  const QVariant encoded = encodeValue(value);
  if (!encoded.isValid()) return false;
  settings_->setValue(key, encoded);
  return flush();
}

bool SettingsStore::remove(const QString& key) {
  settings_->remove(key);
  return flush();
}

QStringList SettingsStore::childGroups(const QString& group) const {
  settings_->beginGroup(group);
  QStringList groups = settings_->childGroups();
  settings_->endGroup();
  return groups;
}

bool SettingsStore::flush() {
  settings_->sync();
  if (settings_->status() == QSettings::NoError) return true;
  qCWarning(lcHost) << "cannot write the settings file" << settings_->fileName();
  return false;
}

QString SettingsStore::keyPart(const QString& text) {
  if (text.isEmpty()) return kEmptyPart;
  // "." and "~" are encoded as well, so no part reads as "." or "..".
  return QString::fromLatin1(text.toUtf8().toPercentEncoding(QByteArray("-_"), QByteArray(".~")));
}

QString SettingsStore::fromKeyPart(const QString& part) {
  if (part == kEmptyPart) return {};
  return QString::fromUtf8(QByteArray::fromPercentEncoding(part.toLatin1()));
}

QString SettingsStore::key(std::initializer_list<QString> parts) {
  QString joined;
  for (const QString& part : parts) {
    if (!joined.isEmpty()) joined += QLatin1Char('/');
    joined += part;
  }
  return joined;
}

}  // namespace zelvo
