#pragma once

#include <QStringList>

#include "transfer/api/records/transfer_record.h"

namespace zelvo {

// A plain file: an outgoing file dropped by the user, or a file the peer offers.
class FileTransferRecord : public TransferRecordCallback {
 public:
  static std::shared_ptr<FileTransferRecord> create() {
    return std::shared_ptr<FileTransferRecord>(new FileTransferRecord);
  }
  // An outgoing record for the file at `path`; `host` is this device's id.
  static std::shared_ptr<FileTransferRecord> fromPath(
      const QString& path, const QString& host, std::weak_ptr<TransferRecordListener> listener);

  qint64 createTime = 0;  // milliseconds since 1970-01-01 UTC
  QString rawfileExt;     // without the dot, case kept
  qint64 duration = 0;
  MediaType fileType = MediaType::file;  // detected from the name

  QString fullName() const override;
  ContentItem createContentItem(const QString& sender, const QString& sid) const override;
  std::vector<std::shared_ptr<TransferRecordTask>> tasklist() const override;
  QCoro::Task<std::optional<QString>> writeToCache() override;

  // Builds identifierText from the current fields.
  void updateIdentifier();

 protected:
  FileTransferRecord() = default;
  // recordid, metadatatype, metadataid, filetype, msgid.
  TransferRecordTask::Query baseQuery() const;
  ContentItem baseContentItem(const QString& sender, const QString& sid) const;
};

// An app package, possibly split into a base and named parts.
class ApkTransferRecord : public FileTransferRecord {
 public:
  static std::shared_ptr<ApkTransferRecord> create() {
    return std::shared_ptr<ApkTransferRecord>(new ApkTransferRecord);
  }

  std::optional<QStringList> splitNames;
  QString filepath;  // phone-side path of the package
  QString versionname;
  qint64 versioncode = 0;
  std::optional<QString> appname;

  bool isCollection() const override { return splitNames.has_value(); }
  ContentItem createContentItem(const QString& sender, const QString& sid) const override;
  std::vector<std::shared_ptr<TransferRecordTask>> tasklist() const override;

 protected:
  ApkTransferRecord() = default;
};

// The media type a name's extension suggests: contact, photo, video, music, else file.
MediaType fileTypeOfName(const QString& name);

// The last path component ("/" or "\" separated).
QString lastPathComponent(const QString& path);

}  // namespace zelvo
