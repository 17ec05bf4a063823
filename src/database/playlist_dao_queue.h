#pragma once

#include <QString>
#include <optional>

#include "database/dao_queue.h"
#include "database/playlist_model.h"

namespace zelvo {

// Reads and writes of the "playlist" table.
class PlaylistDAOQueue : public DAOQueue {
 public:
  using DAOQueue::DAOQueue;

  // Inserts a playlist with the model's name (SQLite assigns the id).
  QCoro::Task<void> save(PlaylistModel model);
  // The first playlist named `name`.
  QCoro::Task<std::optional<PlaylistModel>> load(QString name);
};

}  // namespace zelvo
