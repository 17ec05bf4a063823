/*
 * Stores a playlist's name and reads the row back by that name, each as one job on the database
 * worker.
 */
#include "database/playlist_table_queue.h"

#include <QSqlRecord>

#include "database/database_extension.h"

namespace zelvo {

QCoro::Task<void> PlaylistTableQueue::save(PlaylistModel model) {
  return enqueue<void>([name = model.name](DatabaseExtension& db) {
    // The model's id and list are ignored here.
    db.replace(QStringLiteral("playlist"), {{QStringLiteral("name"), name}});
  });
}

QCoro::Task<std::optional<PlaylistModel>> PlaylistTableQueue::load(QString name) {
  return enqueue<std::optional<PlaylistModel>>(
      [name](DatabaseExtension& db) -> std::optional<PlaylistModel> {
        const QList<QSqlRecord> rows = db.select(
            QStringLiteral("SELECT * FROM \"playlist\" WHERE \"name\" = ? LIMIT 1"), {name});
        // With no ORDER BY, SQLite decides which of several rows with this name is the one
        // returned.
        if (rows.isEmpty()) return std::nullopt;
        return PlaylistModel::fromRecord(rows.first());
      });
}

}  // namespace zelvo
