/*
 * Mirrors the life of transfer records into database rows: makeTransferModel builds a waiting row
 * at registration, and later events move its state on through setState. The sending side also has
 * a record's cache destroyed when it finishes or fails. The receiving side answers beforehand
 * whether an announced item is here already: takeTwin searches the finished records of the given
 * sessions, then storedBefore checks rows found in the history. That second search relies on what
 * transferDidFinish wrote for earlier items, a path in stored form and a file row under the same
 * path.
 */
#include "history/transfer_history.h"

#include <QFileInfo>

#include "base/logging.h"
#include "common/absolute_path.h"
#include "common/log_failure.h"
#include "common/utils.h"
#include "database/database_controller.h"
#include "database/file_table_queue.h"
#include "database/transfer_table_queue.h"
#include "file_system/storage_paths.h"
#include "transfer/api/records/asset_transfer_record.h"
#include "transfer/api/records/file_transfer_record.h"
#include "transfer/api/transfer_session.h"

namespace zelvo {

namespace {

// Looked up at each use, never kept across a suspension: the database may be closed meanwhile.
TransferTableQueue* transferQueue() {
  DatabaseController* db = DatabaseController::shared();
  return db ? db->transfer() : nullptr;
}

FileTableQueue* fileQueue() {
  DatabaseController* db = DatabaseController::shared();
  return db ? db->file() : nullptr;
}

// Each change is stamped with the current time. The queue is fetched here and used before the
// first suspension, so callers may await other work first and need not hold a queue themselves.
QCoro::Task<void> setState(QString id, TransferState state, std::optional<QString> path,
                           const char* what) {
  TransferTableQueue* queue = transferQueue();
  if (!queue) co_return;
  co_await logFailure(queue->updateField(std::move(id), state, std::move(path), utils::nowMs()),
                      lcDatabase(), what);
}

bool isAsset(const TransferRecord& record) {
  return dynamic_cast<const AssetTransferRecord*>(&record) != nullptr;
}

// The id under which an announced asset was stored: live media by the first id of their pair.
QString historyLookupId(const TransferRecord& record) {
  if (auto photo = dynamic_cast<const AssetPhotoTransferRecord*>(&record)) {
    // With partsSeparate set the flag passed is false, so a live photo that travels as separate
    // parts is looked up like a plain photo.
    return liveAwareMetadataId(record.metadataid, photo->livePhoto && !photo->partsSeparate);
  }
  if (auto video = dynamic_cast<const AssetVideoTransferRecord*>(&record)) {
    return liveAwareMetadataId(record.metadataid, video->livePart);
  }
  return record.metadataid;
}

}  // namespace

// makeTransferModel stores this id, while queryExistedAll searches by historyLookupId. The two
// have to give the same id for the same item, or an item received earlier is not found again.
QString historyMetadataId(const TransferRecord& record) {
  // Contacts keep the plain text after the last "_"; live media their pair's first id.
  if (auto asset = dynamic_cast<const AssetTransferRecord*>(&record)) return asset->localId();
  return record.metadataid;
}

TransferModel makeTransferModel(const TransferRecord& record, const QString& sid,
                                const QString& nickname, TransferType mode) {
  TransferModel m;
  m.id = record.id;
  m.session = sid;
  m.mode = mode;
  m.state = TransferState::waiting();
  m.os = QStringLiteral("android");
  // An empty host is a value here (the history's identity check needs it present); a null
  // QString would be stored as NULL.
  m.host = record.host.isNull() ? QStringLiteral("") : record.host;
  m.nickname = nickname;
  m.metadataid = historyMetadataId(record);
  m.name = record.fullName();
  m.type = record.type;
  m.size = record.length;
  m.changetime = record.changeTime;
  if (mode == TransferType::receive()) {
    m.path = record.localPath;
  } else if (dynamic_cast<const FileTransferRecord*>(&record)) {
    // For an outgoing file record metadataid is the source path. If its stored form has
    // "/external/" anywhere in it, the row gets only the source mark and its path stays unset.
    // Outgoing records of other types get neither.
    const QString stored = AbsolutePath::root().relative(record.metadataid);
    if (stored.contains(QStringLiteral("/external/"))) {
      m.source = QStringLiteral("external");
    } else {
      m.path = stored;
    }
  }
  return m;
}

// --- sending ---

QCoro::Task<void> SendTransferHistory::transferSaveDb(std::shared_ptr<TransferRecord> record,
                                                      QString sid, QString nickname) {
  TransferTableQueue* queue = transferQueue();
  if (!queue) co_return;
  // Not awaited: registration goes on while the row is written.
  logFailure(queue->save(makeTransferModel(*record, sid, nickname, TransferType::send())),
             lcDatabase(), "SendHistoryWriter transferSaveDb: ");
  co_return;
}

// The answer is true in either case, also when no database is open and no row was touched.
QCoro::Task<bool> SendTransferHistory::transferWillStart(std::shared_ptr<TransferRecord> record) {
  co_await setState(record->id, TransferState::transferring(), std::nullopt,
                    "SendHistoryWriter transferWillStart: ");
  co_return true;
}

QCoro::Task<void> SendTransferHistory::transferDidFinish(std::shared_ptr<TransferRecord> record) {
  // Awaited before the state is written, so the row reads finished only after the record's cache
  // has been dealt with. transferDidFailure keeps the same order.
  co_await record->destroyCache();
  co_await setState(record->id, TransferState::finished(), std::nullopt,
                    "SendHistoryWriter transferDidFinish: ");
}

QCoro::Task<void> SendTransferHistory::transferDidFailure(std::shared_ptr<TransferRecord> record) {
  co_await record->destroyCache();
  co_await setState(record->id, TransferState::failure(), std::nullopt,
                    "SendHistoryWriter transferDidFailure: ");
}

// Only an id that has a row is marked finished: when the load finds none or throws, nothing is
// written. setState fetches the queue again because the load may have suspended.
QCoro::Task<void> SendTransferHistory::transferExist(QString recordId) {
  TransferTableQueue* queue = transferQueue();
  if (!queue) co_return;
  try {
    if (!co_await queue->load(recordId, std::nullopt)) co_return;
  } catch (const std::exception& e) {
    qCWarning(lcDatabase) << "SendHistoryWriter transferExist:" << e.what();
    co_return;
  }
  co_await setState(recordId, TransferState::finished(), std::nullopt,
                    "SendHistoryWriter transferExist: ");
}

QCoro::Task<void> SendTransferHistory::transferWillCancelled(
    std::shared_ptr<TransferRecord> record) {
  co_await setState(record->id, TransferState::cancelled(), std::nullopt,
                    "SendHistoryWriter transferWillCancelled: ");
}

// --- receiving ---

QCoro::Task<bool> ReceiveTransferHistory::hasRoom() {
  DatabaseController* db = DatabaseController::shared();
  if (!db) co_return true;
  co_return co_await db->reserve();
}

// Unlike on the sending side, the save is awaited and not wrapped in logFailure, so a failed write
// reaches the caller as an exception and the caller knows the row exists once this returns.
QCoro::Task<void> ReceiveTransferHistory::transferSaveDb(std::shared_ptr<TransferRecord> record,
                                                         QString sid, QString nickname) {
  TransferTableQueue* queue = transferQueue();
  if (!queue) co_return;
  co_await queue->save(makeTransferModel(*record, sid, nickname, TransferType::receive()));
}

QCoro::Task<void> ReceiveTransferHistory::transferSaveDb(
    std::vector<std::pair<std::shared_ptr<TransferSession>, std::shared_ptr<TransferRecord>>>
        records,
    QString nickname) {
  TransferTableQueue* queue = transferQueue();
  if (!queue) co_return;
  QList<TransferModel> rows;
  rows.reserve(static_cast<qsizetype>(records.size()));
  // Neither pointer of a pair may be null. Each row takes the sid of its own session, so one batch
  // can span several sessions, while the nickname is shared by all rows.
  for (const auto& [session, record] : records) {
    rows.append(makeTransferModel(*record, session->sid, nickname, TransferType::receive()));
  }
  auto saving = queue->saveAll(std::move(rows));
  co_await std::move(saving);
}

namespace {

// A finished record of these sessions with the same content as `record`, or nullptr.
std::shared_ptr<TransferRecord> finishedTwin(const std::shared_ptr<TransferRecord>& record,
                                             const ReceiveHistoryWriter::Sessions& sessions) {
  const bool asset = isAsset(*record);
  for (const auto& session : sessions) {
    if (!session) continue;
    for (const auto& r : session->records) {
      if (!r || r == record || r->state != TransferState::finished()) continue;
      const bool same = asset
                            ? r->metadataid == record->metadataid
                            : !r->identifier().isEmpty() && r->identifier() == record->identifier();
      if (same) return r;
    }
  }
  return nullptr;
}

// Whether a history row can name a stored file at all; most rows of new items cannot.
bool namesAFile(const std::optional<TransferModel>& row) {
  return row && row->path && row->host && row->size && row->changetime && row->metadataid;
}

}  // namespace

QCoro::Task<std::optional<ItemHere>> ReceiveTransferHistory::takeTwin(
    std::shared_ptr<TransferRecord> record, Sessions sessions) {
  const auto twin = finishedTwin(record, sessions);
  if (!twin) co_return std::nullopt;
  // A twin without a path still counts as found: the row gets a default string as its path, and
  // the caller receives the missing path as it is.
  co_await setState(record->id, TransferState::finished(), twin->localPath.value_or(QString()),
                    "ReceiveHistoryWriter queryExisted: ");
  co_return ItemHere{twin->localPath};
}

// The answer has one slot per record, in the same order, and an empty slot means the item is not
// here. Twins are tried first because they need no search in the database; only the remaining
// records are looked up there.
QCoro::Task<std::vector<std::optional<ItemHere>>> ReceiveTransferHistory::queryExistedAll(
    std::vector<std::shared_ptr<TransferRecord>> records, Sessions sessions) {
  std::vector<std::optional<ItemHere>> found(records.size());
  QStringList lookups;
  // Maps a look-up's position back to its record. If records 0 and 2 of four have twins, lookups
  // holds the ids of records 1 and 3, asked is {1, 3}, and rows[1] belongs to records[3].
  std::vector<std::size_t> asked;
  for (std::size_t i = 0; i < records.size(); ++i) {
    auto twin = takeTwin(records[i], sessions);
    if (std::optional<ItemHere> here = co_await std::move(twin)) {
      found[i] = std::move(here);
    } else {
      lookups << historyLookupId(*records[i]);
      asked.push_back(i);
    }
  }
  // The queue is asked for only now, after the awaits above. Without a database the twins found so
  // far are still returned.
  if (lookups.isEmpty() || !transferQueue()) co_return found;
  // One job for all of them: thousands of announced files otherwise queue a look-up each.
  auto loading = transferQueue()->loadByMetadataIds(std::move(lookups));
  std::vector<std::optional<TransferModel>> rows = co_await std::move(loading);
  // Should fewer rows than look-ups come back, the records beyond them keep their empty slots and
  // count as not here.
  for (std::size_t k = 0; k < asked.size() && k < rows.size(); ++k) {
    if (!namesAFile(rows[k])) continue;
    auto checking = storedBefore(records[asked[k]], std::move(*rows[k]));
    found[asked[k]] = co_await std::move(checking);
  }
  co_return found;
}

// The row is believed only if the path has a file row, something still exists there on disk, and
// the identity matches. The first test that fails ends the check with nullopt and leaves the
// record's state alone.
QCoro::Task<std::optional<ItemHere>> ReceiveTransferHistory::storedBefore(
    std::shared_ptr<TransferRecord> record, TransferModel row) {
  const QString stored = *row.path;
  if (!fileQueue()) co_return std::nullopt;
  auto fileRow = fileQueue()->load(stored);
  const bool known = static_cast<bool>(co_await std::move(fileRow));
  if (!known) co_return std::nullopt;
  const QString absolute = AbsolutePath::root().absolute(stored);
  if (!fileExists(absolute)) co_return std::nullopt;
  // Rebuilt from the history row and compared with the announced record. A shared metadata id
  // alone is not enough, because type, host, size and change time go into the identity as well.
  const QString identity =
      transferIdentifier(row.type, *row.host, *row.metadataid, *row.size, *row.changetime);
  if (identity != record->identifier()) co_return std::nullopt;

  // The row keeps the stored form of the path, while the caller gets the absolute one.
  co_await setState(record->id, TransferState::finished(), stored,
                    "ReceiveHistoryWriter queryExisted: ");
  co_return ItemHere{absolute};
}

QCoro::Task<void> ReceiveTransferHistory::transferWillStart(
    std::shared_ptr<TransferRecord> record) {
  co_await setState(record->id, TransferState::transferring(), std::nullopt,
                    "ReceiveHistoryWriter transferWillStart: ");
}

QCoro::Task<void> ReceiveTransferHistory::transferDidFinish(std::shared_ptr<TransferRecord> record,
                                                            std::optional<QString> path) {
  // No suspension lies between this test and the later use of transferQueue(), because the branch
  // that awaits returns. An await added in between would need a new test.
  if (!transferQueue()) co_return;
  const char* what = "ReceiveHistoryWriter transferDidFinish: ";
  // Without a path nothing is written and the row keeps its state. With a path that does not exist
  // on disk, the row is marked as failed instead of finished.
  if (path) {
    if (!fileExists(*path)) {
      co_await setState(record->id, TransferState::failure(), std::nullopt, what);
      co_return;
    }
    // This form is the key of the file row and also the path in the transfer row. storedBefore
    // later loads the file row by it and turns it back with absolute(), so both rows must hold the
    // same text.
    const QString stored = AbsolutePath::root().relative(*path);
    FileModel file;
    file.path = stored;
    file.name = record->name;
    file.type = record->type;
    file.size = record->length;
    file.changed = record->changeTime;
    file.modified = record->changeTime;
    // The row's state and path and the file's row in one write: thousands of small files
    // otherwise queue three round trips to the database each.
    auto finishing =
        transferQueue()->finishReceived(record->id, stored, utils::nowMs(), std::move(file));
    co_await logFailure(std::move(finishing), lcDatabase(), what);
  }
}

QCoro::Task<void> ReceiveTransferHistory::transferDidFailure(
    std::shared_ptr<TransferRecord> record) {
  co_await setState(record->id, TransferState::failure(), std::nullopt,
                    "ReceiveHistoryWriter transferDidFailure: ");
}

QCoro::Task<void> ReceiveTransferHistory::transferWillCancelled(
    std::shared_ptr<TransferRecord> record) {
  co_await setState(record->id, TransferState::cancelled(), std::nullopt,
                    "ReceiveHistoryWriter transferWillCancelled: ");
}

// Removes the earlier record's row altogether instead of giving it a final state. A failed removal
// is only logged, so the caller goes on either way.
QCoro::Task<void> ReceiveTransferHistory::transferSuperseded(QString earlierRecordId) {
  TransferTableQueue* queue = transferQueue();
  if (!queue) co_return;
  try {
    co_await queue->remove(std::move(earlierRecordId));
  } catch (const std::exception& e) {
    qCWarning(lcDatabase) << "ReceiveHistoryWriter transferSuperseded:" << e.what();
  }
}

}  // namespace zelvo
