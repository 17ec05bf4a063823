#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <qcoro/qcorotask.h>

#include "transfer/api/records/transfer_record.h"

namespace zelvo {

class TransferSession;

// An announced item that is on this PC already, and where (a finished twin may know no place).
struct ItemHere {
  std::optional<QString> localPath;
};

// What the file server tells about each outgoing record as it moves (the history keeps its rows
// by these calls). Failures stay inside: a history writer never stops a transfer.
class SendHistoryWriter {
 public:
  virtual ~SendHistoryWriter() = default;

  // Queues the "waiting" row and returns without waiting for the write.
  virtual QCoro::Task<void> transferSaveDb(std::shared_ptr<TransferRecord> record, QString sid,
                                           QString nickname) = 0;
  virtual QCoro::Task<bool> transferWillStart(std::shared_ptr<TransferRecord> record) = 0;
  virtual QCoro::Task<void> transferDidFinish(std::shared_ptr<TransferRecord> record) = 0;
  virtual QCoro::Task<void> transferDidFailure(std::shared_ptr<TransferRecord> record) = 0;
  // The peer has the item already: "finished" when the row exists.
  virtual QCoro::Task<void> transferExist(QString recordId) = 0;
  virtual QCoro::Task<void> transferWillCancelled(std::shared_ptr<TransferRecord> record) = 0;
};

// What the receiver tells about each announced record, and asks: whether there is room to keep
// the history of more items, and whether an item is on this PC already.
class ReceiveHistoryWriter {
 public:
  using Sessions = std::vector<std::shared_ptr<TransferSession>>;
  virtual ~ReceiveHistoryWriter() = default;

  // False when even the history of more items would not fit: the items are then refused.
  virtual QCoro::Task<bool> hasRoom() = 0;

  // Saves the "waiting" row and waits for it; a failure reaches the caller.
  virtual QCoro::Task<void> transferSaveDb(std::shared_ptr<TransferRecord> record, QString sid,
                                           QString nickname) = 0;
  // The same for several records of their sessions, in one write.
  virtual QCoro::Task<void> transferSaveDb(
      std::vector<std::pair<std::shared_ptr<TransferSession>, std::shared_ptr<TransferRecord>>>
          records,
      QString nickname) = 0;
  // Where each record's item already is on this PC, in their order (nullopt: not here): a
  // finished record of these sessions, or a history row whose stored file still exists. The
  // history marks the row of a found item "finished"; the record itself is the caller's to mark
  // (receivedBefore()).
  virtual QCoro::Task<std::vector<std::optional<ItemHere>>> queryExistedAll(
      std::vector<std::shared_ptr<TransferRecord>> records, Sessions sessions) = 0;
  // The same for one record, marked "finished" at the place found; true when it was found.
  QCoro::Task<bool> queryExisted(std::shared_ptr<TransferRecord> record, Sessions sessions);
  virtual QCoro::Task<void> transferWillStart(std::shared_ptr<TransferRecord> record) = 0;
  // `path`: where the file or folder now is.
  virtual QCoro::Task<void> transferDidFinish(std::shared_ptr<TransferRecord> record,
                                              std::optional<QString> path) = 0;
  virtual QCoro::Task<void> transferDidFailure(std::shared_ptr<TransferRecord> record) = 0;
  virtual QCoro::Task<void> transferWillCancelled(std::shared_ptr<TransferRecord> record) = 0;
  // A kept partial download of an earlier record goes on as a new one: the earlier row goes, so
  // the item keeps one row in the history. By default nothing is kept.
  virtual QCoro::Task<void> transferSuperseded(QString earlierRecordId);
};

inline QCoro::Task<void> ReceiveHistoryWriter::transferSuperseded(QString) { co_return; }

// A record whose item is on this PC already: it is done, at `localPath`. The receiving side is
// the one writer of a record's state; the history only records it.
inline void receivedBefore(TransferRecord& record, const ItemHere& here) {
  record.state = TransferState::finished();
  record.localPath = here.localPath;
}

inline QCoro::Task<bool> ReceiveHistoryWriter::queryExisted(std::shared_ptr<TransferRecord> record,
                                                            Sessions sessions) {
  std::vector<std::shared_ptr<TransferRecord>> one{record};
  auto asking = queryExistedAll(std::move(one), std::move(sessions));
  const std::vector<std::optional<ItemHere>> found = co_await std::move(asking);
  if (found.empty() || !found.front()) co_return false;
  receivedBefore(*record, *found.front());
  co_return true;
}

}  // namespace zelvo
