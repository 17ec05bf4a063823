#pragma once

#include <QString>
#include <QUrl>
#include <utility>
#include <vector>

namespace zelvo {

// One HTTP download that a received record needs. Tasks of a record are told apart by `key`.
class TransferRecordTask {
 public:
  using Query = std::vector<std::pair<QString, QString>>;  // ordered

  TransferRecordTask(QString key, QString relativePath, Query query)
      : key(std::move(key)), relativePath(std::move(relativePath)), query(std::move(query)) {}
  virtual ~TransferRecordTask() = default;

  // "http://" + authority + "/download?" + the query, form-encoded in order.
  virtual QUrl uri(const QString& authority, qint64 position) const;

  QString key;
  // Below the record's local path, starting with "/"; empty for a whole-record file.
  QString relativePath;
  Query query;

 protected:
  static QUrl buildUri(const QString& authority, const Query& query);
};

// The one download of a single-file record: key = the record id.
class TransferRecordFileTask : public TransferRecordTask {
 public:
  using TransferRecordTask::TransferRecordTask;
};

// One file of a folder or one part of a split app. Its URI carries the resume "position".
class TransferRecordCollectionTask : public TransferRecordTask {
 public:
  using TransferRecordTask::TransferRecordTask;
  QUrl uri(const QString& authority, qint64 position) const override;
};

}  // namespace zelvo
