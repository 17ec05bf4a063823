#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <qcoro/qcorotask.h>

#include "database/transfer_model.h"
#include "transfer/api/records/transfer_record.h"

namespace zelvo {

class AndroidTransferSession;

// Keeps the transfer history in step with the records of the file server: one "transfer" row
// per outgoing record. History failures are logged and never stop a transfer. Without an open
// database every call does nothing.
class ADSendTransferIntercepter {
 public:
  virtual ~ADSendTransferIntercepter() = default;

  // Queues the "waiting" row and returns without waiting for the write.
  virtual QCoro::Task<void> transferSaveDb(std::shared_ptr<TransferRecord> record, QString sid,
                                           QString nickname);
  virtual QCoro::Task<bool> transferWillStart(std::shared_ptr<TransferRecord> record);
  virtual QCoro::Task<void> transferDidFinish(std::shared_ptr<TransferRecord> record);
  virtual QCoro::Task<void> transferDidFailure(std::shared_ptr<TransferRecord> record);
  // The peer has the item already: "finished" when the row exists.
  virtual QCoro::Task<void> transferExist(QString recordId);
  virtual QCoro::Task<void> transferWillCancelled(std::shared_ptr<TransferRecord> record);
};

// The receiving side: rows of announced records, "file" rows of stored files, and the question
// whether an announced item is on this PC already.
class ADReceiveTransferIntercepter {
 public:
  using Sessions = std::vector<std::shared_ptr<AndroidTransferSession>>;
  virtual ~ADReceiveTransferIntercepter() = default;

  // Saves the "waiting" row and waits for it; a database error reaches the caller.
  virtual QCoro::Task<void> transferSaveDb(std::shared_ptr<TransferRecord> record, QString sid,
                                           QString nickname);
  // The same for several records of their sessions, in one write.
  virtual QCoro::Task<void> transferSaveDb(
      std::vector<
          std::pair<std::shared_ptr<AndroidTransferSession>, std::shared_ptr<TransferRecord>>>
          records,
      QString nickname);
  // True (and the record "finished" with its localPath) when the same item was received before:
  // a finished record of these sessions, or a history row whose stored file still exists.
  virtual QCoro::Task<bool> queryExisted(std::shared_ptr<TransferRecord> record, Sessions sessions);
  virtual QCoro::Task<void> transferWillStart(std::shared_ptr<TransferRecord> record);
  // `path`: where the file or folder now is; `assetId`: its id in a media library, if any.
  virtual QCoro::Task<void> transferDidFinish(std::shared_ptr<TransferRecord> record,
                                              std::optional<QString> path,
                                              std::optional<QString> assetId);
  virtual QCoro::Task<void> transferDidFailure(std::shared_ptr<TransferRecord> record);
  virtual QCoro::Task<void> transferWillCancelled(std::shared_ptr<TransferRecord> record);
};

// The id the history keeps for a record: the library id of photos, videos, music and contacts,
// the source path or package otherwise.
QString historyMetadataId(const TransferRecord& record);

// The "waiting" row of a record at registration. Outgoing files and apps keep their source path
// in stored form, except files from external storage, which are only marked "external".
TransferModel makeTransferModel(const TransferRecord& record, const QString& sid,
                                const QString& nickname, TransferType mode);

}  // namespace zelvo
