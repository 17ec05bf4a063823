#pragma once

#include <QFile>
#include <memory>
#include <optional>
#include <stdexcept>

#include <qcoro/qcorotask.h>

namespace zelvo {

class TransferRecord;

// A local file could not be opened for sending although it is there.
class OpenReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Opens the local file behind an outgoing record for one download request.
class TransferDataReader {
 public:
  virtual ~TransferDataReader() = default;
  // The opened file positioned at `start`, or nullptr when there is nothing to send. Throws
  // OpenReadError when the file exists but cannot be read.
  virtual QCoro::Task<std::unique_ptr<QFile>> openRead(std::shared_ptr<TransferRecord> record,
                                                       qint64 start,
                                                       std::optional<QString> metadataid) = 0;
  // Size of the opened file; 0 before a file was opened.
  virtual qint64 dataLength() const = 0;
};

class FileTransferDataReader : public TransferDataReader {
 public:
  // Single records send their cache file. A folder sends the file that `metadataid` names, only
  // when it resolves (links included) to a regular file inside the folder's own path.
  QCoro::Task<std::unique_ptr<QFile>> openRead(std::shared_ptr<TransferRecord> record, qint64 start,
                                               std::optional<QString> metadataid) override;
  qint64 dataLength() const override { return length_; }

  // True when `path` resolves to an existing regular file at or below `folder` (both resolved).
  static bool isFileInside(const QString& path, const QString& folder);

 private:
  qint64 length_ = 0;
};

}  // namespace zelvo
