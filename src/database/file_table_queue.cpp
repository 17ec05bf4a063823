/*
 * Turns writes and lookups of file rows into worker jobs, with the row values and the stored path
 * worked out before the job is queued. A failed write ends here as false, while a failed lookup
 * reaches the awaiter as an exception.
 */
#include "database/file_table_queue.h"

#include <QSqlRecord>
#include <exception>

#include "base/logging.h"
#include "common/absolute_path.h"
#include "database/database_extension.h"

namespace zelvo {

// model.path is written as it stands, unlike the path given to load, so it must already be
// root-relative.
QCoro::Task<bool> FileTableQueue::insert(FileModel model) {
  // Issued before the first suspension, like every queued operation.
  auto write = enqueue<void>([values = model.toMap()](DatabaseExtension& db) {
    db.replace(QStringLiteral("file"), values);
  });
  try {
    // A failed job throws at this await, so it has to stay inside the try.
    co_await write;
    co_return true;
  } catch (const std::exception& e) {
    qCWarning(lcDatabase) << "FileTableQueue insert failed:" << e.what();
  } catch (...) {
    qCWarning(lcDatabase) << "FileTableQueue insert failed";
  }
  co_return false;
}

QCoro::Task<std::optional<FileModel>> FileTableQueue::load(QString path) {
  return enqueue<std::optional<FileModel>>([stored = AbsolutePath::root().relative(path)](
                                               DatabaseExtension& db) -> std::optional<FileModel> {
    const QList<QSqlRecord> rows =
        db.select(QStringLiteral("SELECT * FROM \"file\" WHERE \"path\" = ? LIMIT 1"), {stored});
    if (rows.isEmpty()) return std::nullopt;
    return FileModel::fromRecord(rows.first());
  });
}

}  // namespace zelvo
