#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <qcoro/qcorotask.h>

#include "database/transfer_model.h"
#include "transfer/api/history_writers.h"

namespace zelvo {

// Keeps the transfer history in step with the records of the file server: one "transfer" row
// per outgoing record. History failures are logged and never stop a transfer. Without an open
// database every call does nothing.
class SendTransferHistory : public SendHistoryWriter {
 public:
  QCoro::Task<void> transferSaveDb(std::shared_ptr<TransferRecord> record, QString sid,
                                   QString nickname) override;
  QCoro::Task<bool> transferWillStart(std::shared_ptr<TransferRecord> record) override;
  QCoro::Task<void> transferDidFinish(std::shared_ptr<TransferRecord> record) override;
  QCoro::Task<void> transferDidFailure(std::shared_ptr<TransferRecord> record) override;
  QCoro::Task<void> transferExist(QString recordId) override;
  QCoro::Task<void> transferWillCancelled(std::shared_ptr<TransferRecord> record) override;
};

// The receiving side: rows of announced records, "file" rows of stored files, the room check
// and the question whether an announced item is on this PC already. Without an open database
// there is always room, nothing is found and nothing is written.
class ReceiveTransferHistory : public ReceiveHistoryWriter {
 public:
  QCoro::Task<bool> hasRoom() override;
  QCoro::Task<void> transferSaveDb(std::shared_ptr<TransferRecord> record, QString sid,
                                   QString nickname) override;
  QCoro::Task<void> transferSaveDb(
      std::vector<std::pair<std::shared_ptr<TransferSession>, std::shared_ptr<TransferRecord>>>
          records,
      QString nickname) override;
  QCoro::Task<std::vector<std::optional<ItemHere>>> queryExistedAll(
      std::vector<std::shared_ptr<TransferRecord>> records, Sessions sessions) override;
  QCoro::Task<void> transferWillStart(std::shared_ptr<TransferRecord> record) override;
  QCoro::Task<void> transferDidFinish(std::shared_ptr<TransferRecord> record,
                                      std::optional<QString> path) override;
  QCoro::Task<void> transferDidFailure(std::shared_ptr<TransferRecord> record) override;
  QCoro::Task<void> transferWillCancelled(std::shared_ptr<TransferRecord> record) override;
  QCoro::Task<void> transferSuperseded(QString earlierRecordId) override;

 private:
  // A finished record of these sessions with the same content lends its path.
  static QCoro::Task<std::optional<ItemHere>> takeTwin(std::shared_ptr<TransferRecord> record,
                                                       Sessions sessions);
  // The stored file of a row that names one, when it is still there and the same item.
  static QCoro::Task<std::optional<ItemHere>> storedBefore(std::shared_ptr<TransferRecord> record,
                                                           TransferModel row);
};

// The id the history keeps for a record: the library id of photos, videos, music and contacts,
// the source path or package otherwise.
QString historyMetadataId(const TransferRecord& record);

// The "waiting" row of a record at registration. Outgoing files and apps keep their source path
// in stored form, except files from external storage, which are only marked "external".
TransferModel makeTransferModel(const TransferRecord& record, const QString& sid,
                                const QString& nickname, TransferType mode);

}  // namespace zelvo
