/*
 * Turns dotted version text into numbers that compare part by part, refusing loose spellings that
 * Qt's own number parsing would accept.
 */
#include "upgrade/upgrade_file_version.h"

#include <QList>
#include <limits>

namespace zelvo {

namespace upgrade_text {

std::optional<qint64> decimalInteger(QStringView text) {
  const QStringView digits = text.startsWith(u'-') ? text.mid(1) : text;
  if (digits.isEmpty()) return std::nullopt;
  // toLongLong() alone would let through a "+" or surrounding spaces.
  for (const QChar c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
  }
  bool ok = false;
  const qint64 value = text.toLongLong(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace upgrade_text

std::optional<UpgradeFileVersion> UpgradeFileVersion::fromString(QStringView text) {
  // Empty parts are kept, so "5..1" fails on its middle part.
  const QList<QStringView> parts = text.split(u'.');
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  // "5.1.3" becomes {5, 1, 3, -1}.
  int values[4] = {0, 0, -1, -1};
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const std::optional<qint64> value = upgrade_text::decimalInteger(parts[i]);
    if (!value || *value < 0 || *value > std::numeric_limits<int>::max()) return std::nullopt;
    values[i] = static_cast<int>(*value);
  }
  return UpgradeFileVersion{values[0], values[1], values[2], values[3]};
}

}  // namespace zelvo
