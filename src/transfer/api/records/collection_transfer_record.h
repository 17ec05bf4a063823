#pragma once

#include "transfer/api/records/transfer_record.h"

namespace zelvo {

// A folder as one record: offered by the peer and received file by file into one local folder,
// or one of ours offered whole to another PC (its tree announced by "contents_notify", each
// file asked for by its local path, which must lie inside the folder).
class CollectionTransferRecord : public TransferRecordCallback {
 public:
  // Our folder at `path` with everything below it: files, and folders even when empty. Links
  // are left out (never followed), as is anything that is neither file nor folder. nullptr when
  // there is no file in it at all: such a folder has nothing to fetch.
  static std::shared_ptr<CollectionTransferRecord> fromFolder(
      const QString& path, const QString& host, std::weak_ptr<TransferRecordListener> listener);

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
