#pragma once

#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace zelvo::model_columns {

// Column conversions shared by the models. Null or absent reads as nullopt, nullopt writes null.
std::optional<QString> text(const QVariantMap& map, const QString& key);
// A value that is not a number reads as nullopt.
std::optional<qint64> integer(const QVariantMap& map, const QString& key);
QVariant toVariant(const std::optional<QString>& value);
QVariant toVariant(const std::optional<qint64>& value);
// A row as column name → value.
QVariantMap toMap(const QSqlRecord& record);

}  // namespace zelvo::model_columns
