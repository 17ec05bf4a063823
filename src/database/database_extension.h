#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace zelvo {

// The history connection as jobs see it on the database worker: the database, the statements
// already prepared (the same few texts run thousands of times), and the helpers replace and
// first. Every failure throws DatabaseError with the driver's text. Table and column names
// passed here are fixed texts of our own; values always travel as bound parameters.
class DatabaseExtension {
 public:
  explicit DatabaseExtension(QSqlDatabase db) : db_(db) {}
  DatabaseExtension(const DatabaseExtension&) = delete;
  DatabaseExtension& operator=(const DatabaseExtension&) = delete;

  QSqlDatabase& database() { return db_; }

  // Runs a statement with `values` bound by position; rows it may give are ignored.
  void exec(const QString& sql, const QVariantList& values = {});
  // The rows of a query with `values` bound by position.
  QList<QSqlRecord> select(const QString& sql, const QVariantList& values = {});
  // Runs a statement without parameters and without keeping it (schema statements, PRAGMA).
  void execRaw(const QString& sql);

  // INSERT OR REPLACE INTO "table" ("k", …) VALUES (?, …) with the map's keys and values.
  void replace(const QString& table, const QVariantMap& values);

  // The first column of the first row of `sql`, or nullopt when there is no row or it is null.
  std::optional<QVariant> first(const QString& sql);
  // The same, only when the value has the type T (SQLite gives QString for text and qlonglong for
  // integers).
  template <class T>
  std::optional<T> first(const QString& sql) {
    const std::optional<QVariant> value = first(sql);
    if (!value || value->metaType() != QMetaType::fromType<T>()) return std::nullopt;
    return value->value<T>();
  }

  // Drops the prepared statements; due before the connection closes.
  void clearStatements() { statements_.clear(); }

  // "name" with the double quotes SQL uses for identifiers.
  static QString quoted(const QString& identifier);

 private:
  // The prepared statement for `sql` with `values` bound and executed.
  QSqlQuery& run(const QString& sql, const QVariantList& values);

  static constexpr int kMaxStatements = 64;

  QSqlDatabase db_;
  QHash<QString, QSqlQuery> statements_;
};

}  // namespace zelvo
