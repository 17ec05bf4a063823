#pragma once

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace zelvo {

// One row of the "playlist" table. The media library is never filled here, so `list` (the
// playlist's paths) stays empty when read.
struct PlaylistModel {
  // Given by SQLite on insert.
  std::optional<qint64> id;
  QString name;
  QStringList list;

  // "id", "name", "list".
  QVariantMap toMap() const;

  static PlaylistModel fromMap(const QVariantMap& map);
  static PlaylistModel fromRecord(const QSqlRecord& record);

  friend bool operator==(const PlaylistModel&, const PlaylistModel&) = default;
};

}  // namespace zelvo
