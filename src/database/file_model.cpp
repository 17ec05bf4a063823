/*
 * Converts a FileModel to and from a map of column name to value. toMap and fromMap must name the
 * same keys, since a column added to only one of them would be lost in a round trip; fromRecord
 * turns the row into such a map first.
 */
#include "database/file_model.h"

#include "database/model_columns.h"

namespace zelvo {

using namespace model_columns;

// An unset optional keeps its key with a null value, so a statement built from the map writes null
// to that column.
QVariantMap FileModel::toMap() const {
  return {
      {QStringLiteral("path"), path},
      {QStringLiteral("name"), name},
      {QStringLiteral("type"), stringValue(type)},
      {QStringLiteral("size"), toVariant(size)},
      {QStringLiteral("duration"), toVariant(duration)},
      {QStringLiteral("changed"), toVariant(changed)},
      {QStringLiteral("modified"), toVariant(modified)},
      {QStringLiteral("author"), toVariant(author)},
      {QStringLiteral("cover"), toVariant(cover)},
      {QStringLiteral("assetid"), toVariant(assetid)},
  };
}

// A null path or name becomes an empty string, while the optional fields keep null as nullopt.
FileModel FileModel::fromMap(const QVariantMap& map) {
  FileModel model;
  model.path = text(map, QStringLiteral("path")).value_or(QString());
  model.name = text(map, QStringLiteral("name")).value_or(QString());
  model.type =
      MediaTypeExtension::parse(text(map, QStringLiteral("type"))).value_or(MediaType::file);
  model.size = integer(map, QStringLiteral("size"));
  model.duration = integer(map, QStringLiteral("duration"));
  model.changed = integer(map, QStringLiteral("changed"));
  model.modified = integer(map, QStringLiteral("modified"));
  model.author = text(map, QStringLiteral("author"));
  model.cover = text(map, QStringLiteral("cover"));
  model.assetid = text(map, QStringLiteral("assetid"));
  return model;
}

FileModel FileModel::fromRecord(const QSqlRecord& record) {
  // Qualified because the member toMap hides the function of the same name.
  return fromMap(model_columns::toMap(record));
}

}  // namespace zelvo
