#pragma once

#include "transfer/api/records/transfer_record.h"

namespace zelvo {

// A photo, video, piece of music or contact from the peer's library.
class AssetTransferRecord : public TransferRecordCallback {
 public:
  // The incoming record for an announced item, or nullptr for an unknown kind. `documentPath` is
  // the folder chosen for it (nullopt: the storage rules choose).
  static std::shared_ptr<TransferRecord> generateRecord(
      const ContentItem& item, std::optional<QString> documentPath,
      std::weak_ptr<TransferRecordListener> listener);

  qint64 createTime = 0;
  std::optional<QString> cachePath;
  QString rawfileExt;
  Json parts = Json::array();
  std::optional<QString> filepath;

  QString fullName() const override;
  // The id of the asset in the peer's library: the text after the last "_" of metadataid.
  virtual QString localId() const;
  ContentItem createContentItem(const QString& sender, const QString& sid) const override;
  std::vector<std::shared_ptr<TransferRecordTask>> tasklist() const override;
  QCoro::Task<void> destroyCache() override;

  void updateIdentifier();

 protected:
  AssetTransferRecord() = default;
  // The cached copy at `path`, kept in cachePath when the file exists.
  std::optional<QString> keepCache(const std::optional<QString>& path);
  static QString localIdOf(const QString& id);
  // For live media: the first element when `metadataid` is a JSON list of two, else metadataid.
  QString liveMetadataId() const;
};

class AssetPhotoTransferRecord : public AssetTransferRecord {
 public:
  static std::shared_ptr<AssetPhotoTransferRecord> create() {
    return std::shared_ptr<AssetPhotoTransferRecord>(new AssetPhotoTransferRecord);
  }
  bool livePhoto = false;
  bool partsSeparate = false;

  QString localId() const override;
  ContentItem createContentItem(const QString& sender, const QString& sid) const override;
  QCoro::Task<std::optional<QString>> writeToCache() override;

 protected:
  AssetPhotoTransferRecord() = default;
};

// Videos and music.
class AssetVideoTransferRecord : public AssetTransferRecord {
 public:
  static std::shared_ptr<AssetVideoTransferRecord> create() {
    return std::shared_ptr<AssetVideoTransferRecord>(new AssetVideoTransferRecord);
  }
  qint64 duration = 0;
  bool livePart = false;

  QString localId() const override;
  ContentItem createContentItem(const QString& sender, const QString& sid) const override;
  QCoro::Task<std::optional<QString>> writeToCache() override;

 protected:
  AssetVideoTransferRecord() = default;
};

class ContactTransferRecord : public AssetTransferRecord {
 public:
  static std::shared_ptr<ContactTransferRecord> create() {
    return std::shared_ptr<ContactTransferRecord>(new ContactTransferRecord);
  }
  ContentItem createContentItem(const QString& sender, const QString& sid) const override;
  QCoro::Task<std::optional<QString>> writeToCache() override;

 protected:
  ContactTransferRecord() = default;
};

// The lookup id of an asset record in the history: the live id for live media, else metadataid.
// Malformed JSON falls back to metadataid.
QString liveAwareMetadataId(const QString& metadataid, bool live);

}  // namespace zelvo
