/*
 * Converts a PlaylistModel to and from a map of column name to value, with fromRecord going
 * through fromMap.
 */
#include "database/playlist_model.h"

#include "database/model_columns.h"

namespace zelvo {

using namespace model_columns;

QVariantMap PlaylistModel::toMap() const {
  return {
      {QStringLiteral("id"), toVariant(id)},
      {QStringLiteral("name"), name},
      {QStringLiteral("list"), list},
  };
}

PlaylistModel PlaylistModel::fromMap(const QVariantMap& map) {
  PlaylistModel model;
  model.id = integer(map, QStringLiteral("id"));
  model.name = text(map, QStringLiteral("name")).value_or(QString());
  // A missing or null value converts to an empty list, so a row without this column still reads.
  model.list = map.value(QStringLiteral("list")).toStringList();
  return model;
}

PlaylistModel PlaylistModel::fromRecord(const QSqlRecord& record) {
  return fromMap(model_columns::toMap(record));
}

}  // namespace zelvo
