#pragma once

#include <QString>
#include <optional>

#include "database/file_model.h"
#include "database/table_queue.h"

namespace zelvo {

// Reads and writes of the "file" table (one row per received file or folder).
class FileTableQueue : public TableQueue {
 public:
  using TableQueue::TableQueue;

  // Inserts the row, replacing the one with the same path. Never throws: a failure is logged and
  // gives false.
  QCoro::Task<bool> insert(FileModel model);
  // The row of `path`, given in either form (it is converted to the stored form).
  QCoro::Task<std::optional<FileModel>> load(QString path);
};

}  // namespace zelvo
