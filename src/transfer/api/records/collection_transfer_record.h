#pragma once

#include "transfer/api/records/transfer_record.h"

namespace zelvo {

// A folder offered by the peer, received file by file into one local folder.
class CollectionTransferRecord : public TransferRecordCallback {
 public:
  static std::shared_ptr<CollectionTransferRecord> create(
      qint64 changeTime, std::optional<ContentCollectionChild> child, QString host, QString id,
      QString metadataid, qint64 size, std::weak_ptr<TransferRecordListener> listener, QString name,
      MediaType type);

  int itemCount() const override;
  bool isCollection() const override { return true; }
  bool announcedAsItem() const override { return false; }
  ContentItem createContentItem(const QString& sender, const QString& sid) const override;
  std::vector<std::shared_ptr<TransferRecordTask>> tasklist() const override;

 protected:
  CollectionTransferRecord() = default;
};

}  // namespace zelvo
