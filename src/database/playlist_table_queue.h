#pragma once

#include <QString>
#include <optional>

#include "database/playlist_model.h"
#include "database/table_queue.h"

namespace zelvo {

// Reads and writes of the "playlist" table.
class PlaylistTableQueue : public TableQueue {
 public:
  using TableQueue::TableQueue;

  // Inserts a playlist with the model's name (SQLite assigns the id).
  QCoro::Task<void> save(PlaylistModel model);
  // The first playlist named `name`.
  QCoro::Task<std::optional<PlaylistModel>> load(QString name);
};

}  // namespace zelvo
