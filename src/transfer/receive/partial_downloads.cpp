/*
 * Keeps unfinished downloads on disk as pairs of files in one folder: a .part file with the bytes
 * and a .json record saying whose they are. Both share a base name hashed from the identity, so a
 * lookup computes the path instead of searching. The body is not written here: dataPathOf() tells
 * where it belongs, and save() writes only the record beside it. find() and list() both go through
 * read(), which answers only for a record that matches its own name and has its data file; list()
 * also clears out whatever fails that test, is too old or has lost its other half.
 */
#include "transfer/receive/partial_downloads.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "base/logging.h"

namespace zelvo {

namespace {

const QString kRecordSuffix = QStringLiteral(".json");
const QString kDataSuffix = QStringLiteral(".part");

// Stored keys; the records are read back by later versions of this program.
constexpr auto kPeer = "peer";
constexpr auto kName = "name";
constexpr auto kSize = "size";
constexpr auto kModified = "modified";
constexpr auto kRecord = "record";
constexpr auto kSaved = "saved";

QString key(const char* k) { return QString::fromLatin1(k); }

// Only our own regular files: never a link's target.
void removeFile(const QString& path) {
  const QFileInfo info(path);
  if (info.isFile() && !info.isSymLink()) QFile::remove(path);
}

}  // namespace

PartialDownloads::PartialDownloads(QString folder) : folder_(std::move(folder)) {}

QString PartialDownloads::folderIn(const QString& tempFolder) {
  return tempFolder + QLatin1Char('/') + kFolderName;
}

// save() does not ask this itself. A record saved with an empty peer id would be refused by read()
// and deleted by the next list().
bool PartialDownloads::worthKeeping(const PartialIdentity& identity) {
  return !identity.peerId.isEmpty() && identity.size >= kMinimumSize;
}

// Lengths count UTF-8 bytes, not characters. Peer "ab", name "c", size 5, modified 7 hashes
// "2:ab1:c5:7", while peer "a", name "bc" hashes "1:a2:bc5:7". The 40 hex digits kept hold no dot
// or slash, so they serve as a file name as they are.
QString PartialDownloads::keyOf(const PartialIdentity& identity) const {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  // Lengths first: no two identities give the same input.
  for (const QString& part : {identity.peerId, identity.name}) {
    const QByteArray bytes = part.toUtf8();
    hash.addData(QByteArray(QByteArray::number(bytes.size()) + ':'));
    hash.addData(bytes);
  }
  hash.addData(
      QByteArray(QByteArray::number(identity.size) + ':' + QByteArray::number(identity.modified)));
  return QString::fromLatin1(hash.result().toHex().left(40));
}

QString PartialDownloads::dataPathOf(const PartialIdentity& identity) const {
  return folder_ + QLatin1Char('/') + keyOf(identity) + kDataSuffix;
}

std::optional<PartialDownload> PartialDownloads::read(const QString& recordPath) const {
  QFile file(recordPath);
  // The size limit comes before readAll(), so an oversized file is never loaded. Text that is not
  // JSON gives an empty object, which the empty peer id below turns away.
  if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024) return std::nullopt;
  const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
  PartialDownload partial;
  partial.identity.peerId = object.value(key(kPeer)).toString();
  partial.identity.name = object.value(key(kName)).toString();
  // A missing size becomes -1 and is refused below; 0 would pass as a real size.
  partial.identity.size = object.value(key(kSize)).toInteger(-1);
  partial.identity.modified = object.value(key(kModified)).toInteger();
  partial.recordId = object.value(key(kRecord)).toString();
  partial.savedAt = object.value(key(kSaved)).toInteger();
  if (partial.identity.peerId.isEmpty() || partial.identity.size < 0) return std::nullopt;
  // The record must name the data file it sits beside.
  partial.dataPath = dataPathOf(partial.identity);
  if (QFileInfo(recordPath).completeBaseName() != QFileInfo(partial.dataPath).completeBaseName())
    return std::nullopt;
  const QFileInfo data(partial.dataPath);
  if (!data.isFile() || data.isSymLink()) return std::nullopt;
  // Never more than the announced size: 120 bytes on disk for a size of 100 count as 100.
  partial.kept = std::min(data.size(), partial.identity.size);
  return partial;
}

std::optional<PartialDownload> PartialDownloads::find(const PartialIdentity& identity) const {
  const QString data = dataPathOf(identity);
  auto partial = read(data.chopped(kDataSuffix.size()) + kRecordSuffix);
  if (!partial || partial->identity != identity) return std::nullopt;
  const auto age = QDateTime::currentMSecsSinceEpoch() - partial->savedAt;
  // Age runs from the last save(), which stamps the record anew each time.
  if (age > std::chrono::duration_cast<std::chrono::milliseconds>(kMaxAge).count()) {
    remove(identity);
    return std::nullopt;
  }
  return partial;
}

bool PartialDownloads::save(const PartialIdentity& identity, const QString& recordId) const {
  if (!QDir().mkpath(folder_)) return false;
  QJsonObject object;
  object.insert(key(kPeer), identity.peerId);
  object.insert(key(kName), identity.name);
  object.insert(key(kSize), identity.size);
  object.insert(key(kModified), identity.modified);
  object.insert(key(kRecord), recordId);
  object.insert(key(kSaved), QDateTime::currentMSecsSinceEpoch());
  const QString data = dataPathOf(identity);
  // QSaveFile puts the record in place only on commit(), so a failed write leaves an earlier
  // record intact.
  QSaveFile file(data.chopped(kDataSuffix.size()) + kRecordSuffix);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) < 0 || !file.commit()) {
    qCWarning(lcTransfer).noquote()
        << QStringLiteral("Cannot keep the record of a download: ") + file.errorString();
    return false;
  }
  return true;
}

// The data file stays. Without its record find() no longer answers for it, and list() removes it
// once it has been untouched for an hour.
void PartialDownloads::forget(const PartialIdentity& identity) const {
  const QString data = dataPathOf(identity);
  removeFile(data.chopped(kDataSuffix.size()) + kRecordSuffix);
}

void PartialDownloads::remove(const PartialIdentity& identity) const {
  // Data goes first: if the run ends between the two, the record left alone is dropped by the next
  // list(), whereas data left alone would wait out the hour.
  removeFile(dataPathOf(identity));
  forget(identity);
}

std::vector<PartialDownload> PartialDownloads::list(
    std::chrono::system_clock::time_point now) const {
  std::vector<PartialDownload> kept;
  const qint64 nowMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  const qint64 maxAgeMs = std::chrono::duration_cast<std::chrono::milliseconds>(kMaxAge).count();
  const QDir dir(folder_);
  const QStringList records =
      dir.entryList({QStringLiteral("*") + kRecordSuffix}, QDir::Files | QDir::NoSymLinks);
  for (const QString& name : records) {
    const QString path = dir.filePath(name);
    auto partial = read(path);
    if (!partial) {
      removeFile(path);
      // No waiting time here: data beside an unreadable record goes at once, however fresh.
      removeFile(path.chopped(kRecordSuffix.size()) + kDataSuffix);
      continue;
    }
    if (nowMs - partial->savedAt > maxAgeMs) {
      remove(partial->identity);
      continue;
    }
    kept.push_back(std::move(*partial));
  }
  // Data without a record (its record was lost, or it completed meanwhile) is never continued.
  const QStringList data =
      dir.entryList({QStringLiteral("*") + kDataSuffix}, QDir::Files | QDir::NoSymLinks);
  for (const QString& name : data) {
    const QString path = dir.filePath(name);
    if (!QFileInfo::exists(path.chopped(kDataSuffix.size()) + kRecordSuffix)) {
      // A download may be starting right now: only data untouched for a while goes.
      if (QFileInfo(path).lastModified().toMSecsSinceEpoch() < nowMs - 60 * 60 * 1000)
        removeFile(path);
    }
  }
  return kept;
}

}  // namespace zelvo
