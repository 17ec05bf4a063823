/*
 * Runs SQL text with bound values on the worker's connection and turns driver errors into
 * DatabaseError. exec and select both go through run, which keeps prepared statements keyed by
 * their exact text; replace builds its text and hands it to exec, so it shares that cache. execRaw
 * and first use a query of their own that ends with the call and leaves the cache alone.
 */
#include "database/database_extension.h"

#include <QSqlError>
#include <QStringList>

#include "database/database_error.h"

namespace zelvo {

QString DatabaseExtension::quoted(const QString& identifier) {
  // Identifiers are our own texts; a quote inside one would be a programming error.
  Q_ASSERT(!identifier.contains(QLatin1Char('"')));
  return QLatin1Char('"') + identifier + QLatin1Char('"');
}

// The returned reference points into statements_. It holds only until the next run, which may
// clear the hash or move its entries, so callers finish the query before they return.
QSqlQuery& DatabaseExtension::run(const QString& sql, const QVariantList& values) {
  auto it = statements_.find(sql);
  if (it == statements_.end()) {
    // The whole cache is dropped before a 65th text would be added, so the hash never outgrows the
    // limit.
    if (statements_.size() >= kMaxStatements) statements_.clear();
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    // Thrown before the emplace below, so a text that cannot be prepared is never kept.
    if (!query.prepare(sql)) throw DatabaseError(query.lastError().text());
    it = statements_.emplace(sql, std::move(query));
  }
  QSqlQuery& query = it.value();
  for (int i = 0; i < values.size(); ++i) query.bindValue(i, values.at(i));
  if (!query.exec()) {
    // Copied first: the erase below destroys the object `query` refers to.
    const QString error = query.lastError().text();
    // Prepared again next time: the failure may have been the schema changing under it.
    statements_.erase(it);
    throw DatabaseError(error);
  }
  return query;
}

void DatabaseExtension::exec(const QString& sql, const QVariantList& values) {
  // Finished at once: a statement left open would pin the reader's snapshot.
  run(sql, values).finish();
}

QList<QSqlRecord> DatabaseExtension::select(const QString& sql, const QVariantList& values) {
  QSqlQuery& query = run(sql, values);
  QList<QSqlRecord> rows;
  while (query.next()) rows << query.record();
  // next() gives false after the last row and on a failure alike. Only the error tells them apart,
  // and it keeps a partial list from passing as complete.
  const QSqlError error = query.lastError();
  query.finish();
  if (error.isValid()) throw DatabaseError(error.text());
  return rows;
}

void DatabaseExtension::execRaw(const QString& sql) {
  QSqlQuery query(db_);
  if (!query.exec(sql)) throw DatabaseError(query.lastError().text());
}

void DatabaseExtension::replace(const QString& table, const QVariantMap& values) {
  QStringList columns;
  QStringList marks;
  QVariantList bound;
  // A QVariantMap iterates in key order, so the same set of keys gives the same text and reuses
  // one statement. Keys "name" and "id" give ("id", "name") VALUES (?, ?), with `bound` in that
  // order too.
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    columns << quoted(it.key());
    marks << QStringLiteral("?");
    bound << it.value();
  }
  exec(QStringLiteral("INSERT OR REPLACE INTO ") + quoted(table) + QStringLiteral(" (") +
           columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
           marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
       bound);
}

std::optional<QVariant> DatabaseExtension::first(const QString& sql) {
  QSqlQuery query(db_);
  query.setForwardOnly(true);
  if (!query.exec(sql)) throw DatabaseError(query.lastError().text());
  if (!query.next()) return std::nullopt;
  QVariant value = query.value(0);
  if (value.isNull()) return std::nullopt;
  return value;
}

}  // namespace zelvo
