#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace zelvo::database {

// Small helpers over a connection, used only on the database worker. Every failure throws
// DatabaseError with the driver's text. Table and column names passed here are fixed texts of
// our own; values always travel as bound parameters.

// Prepares `sql`, binds `values` by position and executes it; the query is ready for next().
QSqlQuery exec(QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

// Runs a statement without parameters (schema statements, PRAGMA).
void execRaw(QSqlDatabase& db, const QString& sql);

// INSERT OR REPLACE INTO "table" ("k", …) VALUES (?, …) with the map's keys and values.
void replace(QSqlDatabase& db, const QString& table, const QVariantMap& values);

// The first column of the first row of `sql`, or nullopt when there is no row or the value is
// null.
std::optional<QVariant> first(QSqlDatabase& db, const QString& sql);

// The same, only when the value has the type T (SQLite gives QString for text and qlonglong for
// integers).
template <class T>
std::optional<T> first(QSqlDatabase& db, const QString& sql) {
  const std::optional<QVariant> value = first(db, sql);
  if (!value || value->metaType() != QMetaType::fromType<T>()) return std::nullopt;
  return value->value<T>();
}

// "name" with the double quotes SQL uses for identifiers.
QString quoted(const QString& identifier);

}  // namespace zelvo::database
