#include "database/database_extension.h"

#include <QSqlError>
#include <QStringList>

#include "database/database_error.h"

namespace zelvo::database {

namespace {
[[noreturn]] void fail(const QSqlError& error) { throw DatabaseError(error.text()); }
}  // namespace

QString quoted(const QString& identifier) {
  // Identifiers are our own texts; a quote inside one would be a programming error.
  Q_ASSERT(!identifier.contains(QLatin1Char('"')));
  return QLatin1Char('"') + identifier + QLatin1Char('"');
}

QSqlQuery exec(QSqlDatabase& db, const QString& sql, const QVariantList& values) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.prepare(sql)) fail(query.lastError());
  for (int i = 0; i < values.size(); ++i) query.bindValue(i, values.at(i));
  if (!query.exec()) fail(query.lastError());
  return query;
}

void execRaw(QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  if (!query.exec(sql)) fail(query.lastError());
}

void replace(QSqlDatabase& db, const QString& table, const QVariantMap& values) {
  QStringList columns;
  QStringList marks;
  QVariantList bound;
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    columns << quoted(it.key());
    marks << QStringLiteral("?");
    bound << it.value();
  }
  exec(db,
       QStringLiteral("INSERT OR REPLACE INTO ") + quoted(table) + QStringLiteral(" (") +
           columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
           marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
       bound);
}

std::optional<QVariant> first(QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.exec(sql)) fail(query.lastError());
  if (!query.next()) return std::nullopt;
  QVariant value = query.value(0);
  if (value.isNull()) return std::nullopt;
  return value;
}

}  // namespace zelvo::database
