/*
 * Saves a playlist by its name alone and finds it again by name, each through one queued job that
 * holds its own copy of the name.
 */
#include "database/playlist_dao_queue.h"

#include <QSqlQuery>

#include "database/database_extension.h"

namespace zelvo {

QCoro::Task<void> PlaylistDAOQueue::save(PlaylistModel model) {
  return enqueue<void>([name = model.name](QSqlDatabase& db) {
    // The model's id and list are not written.
    database::replace(db, QStringLiteral("playlist"), {{QStringLiteral("name"), name}});
  });
}

QCoro::Task<std::optional<PlaylistModel>> PlaylistDAOQueue::load(QString name) {
  return enqueue<std::optional<PlaylistModel>>(
      [name](QSqlDatabase& db) -> std::optional<PlaylistModel> {
        QSqlQuery query = database::exec(
            db, QStringLiteral("SELECT * FROM \"playlist\" WHERE \"name\" = ? LIMIT 1"), {name});
        // next() both tests for a row and moves onto it, which record() needs to carry values.
        if (!query.next()) return std::nullopt;
        return PlaylistModel::fromRecord(query.record());
      });
}

}  // namespace zelvo
