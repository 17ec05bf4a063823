/*
 * Opens the file to send for an outgoing record, positioned at the requested offset. A collection
 * record needs the caller to name a file, which must pass the containment check; other records
 * send the cache path they supply themselves. The size belongs to the latest open, so read it
 * before opening again.
 */
#include "transfer/webserver/file_transfer_data_reader.h"

#include <QDir>
#include <QFileInfo>

#include "transfer/api/records/collection_transfer_record.h"
#include "transfer/transfer_error.h"

namespace zelvo {

bool FileTransferDataReader::isFileInside(const QString& path, const QString& folder) {
  const QFileInfo file(path);
  const QString resolvedFile = file.canonicalFilePath();  // empty when it does not exist
  const QString resolvedFolder = QFileInfo(folder).canonicalFilePath();
  if (resolvedFile.isEmpty() || resolvedFolder.isEmpty() || !QFileInfo(resolvedFile).isFile()) {
    return false;
  }
  if (resolvedFile == resolvedFolder) return true;  // a folder record that is a single file
  // The closing slash keeps siblings out: for folder "/a/pics" the prefix "/a/pics/" rejects
  // "/a/pics2/x.jpg", which a bare prefix would accept.
  const QString prefix = resolvedFolder.endsWith(QLatin1Char('/'))
                             ? resolvedFolder
                             : resolvedFolder + QLatin1Char('/');
  return resolvedFile.startsWith(prefix);
}

QCoro::Task<std::unique_ptr<QFile>> FileTransferDataReader::openRead(
    std::shared_ptr<TransferRecord> record, qint64 start, std::optional<QString> metadataid) {
  // Reset first, so an open that fails does not leave the previous file's size behind.
  length_ = 0;
  if (dynamic_cast<const CollectionTransferRecord*>(record.get())) {
    if (!metadataid || !isFileInside(*metadataid, record->metadataid))
      co_return std::unique_ptr<QFile>();
    auto file = std::make_unique<QFile>(*metadataid);
    if (!file->open(QIODevice::ReadOnly) || !file->seek(std::max<qint64>(start, 0))) {
      co_return std::unique_ptr<QFile>();
    }
    length_ = file->size();
    co_return file;
  }

  const std::optional<QString> cached = co_await record->writeToCache();
  if (!cached) {
    TransferErrorStatistics::event(TransferError::uploadWriteCache());
    co_return std::unique_ptr<QFile>();
  }
  auto file = std::make_unique<QFile>(*cached);
  if (!file->open(QIODevice::ReadOnly)) throw OpenReadError(file->errorString().toStdString());
  // A start past the end is the caller's to refuse; seeking there is allowed.
  if (!file->seek(std::max<qint64>(start, 0)))
    throw OpenReadError(file->errorString().toStdString());
  // The whole size, not the rest after start: 1000 bytes opened at 400 still report 1000.
  length_ = file->size();
  co_return file;
}

}  // namespace zelvo
