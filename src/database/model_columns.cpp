/*
 * Maps nullable columns to optionals and back, so that null has one meaning in the models.
 */
#include "database/model_columns.h"

namespace zelvo::model_columns {

std::optional<QString> text(const QVariantMap& map, const QString& key) {
  const QVariant value = map.value(key);
  // A missing key gives an invalid QVariant, which also counts as null.
  if (value.isNull()) return std::nullopt;
  return value.toString();
}

std::optional<qint64> integer(const QVariantMap& map, const QString& key) {
  const QVariant value = map.value(key);
  if (value.isNull()) return std::nullopt;
  // A failed conversion returns 0, so only `ok` tells "abc" from a real 0.
  bool ok = false;
  const qint64 number = value.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return number;
}

QVariant toVariant(const std::optional<QString>& value) {
  return value ? QVariant(*value) : QVariant();
}

QVariant toVariant(const std::optional<qint64>& value) {
  return value ? QVariant(*value) : QVariant();
}

// If two columns share a name, the later one wins.
QVariantMap toMap(const QSqlRecord& record) {
  QVariantMap map;
  for (int i = 0; i < record.count(); ++i) map.insert(record.fieldName(i), record.value(i));
  return map;
}

}  // namespace zelvo::model_columns
