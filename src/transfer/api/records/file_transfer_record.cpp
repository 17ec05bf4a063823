/*
 * Describes files and app packages as items to announce and tasks to download. fromPath builds an
 * outgoing record from a file on disk with the path itself as metadataid; that path later becomes
 * the item's id and filepath, and writeToCache returns it for streaming. baseContentItem and
 * baseQuery hold what files and apps share, and each class adds its own fields or split parts.
 */
#include "transfer/api/records/file_transfer_record.h"

#include <QFileInfo>

#include "common/utils.h"
#include "file_system/safe_path.h"
#include "transfer/file_format.h"

namespace zelvo {

MediaType fileTypeOfName(const QString& name) { return FileFormat::parse(name).mediaType(); }

QString lastPathComponent(const QString& path) {
  const qsizetype cut =
      std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return cut < 0 ? path : path.mid(cut + 1);
}

std::shared_ptr<FileTransferRecord> FileTransferRecord::fromPath(
    const QString& path, const QString& host, std::weak_ptr<TransferRecordListener> listener) {
  auto record = create();
  const QFileInfo info(path);
  record->length = std::max<qint64>(info.size(), 0);
  record->createTime = info.metadataChangeTime().toMSecsSinceEpoch();
  // This time enters the identity text, so a newly saved file gets a new identity; createTime has
  // no part in it.
  record->changeTime = info.lastModified().toMSecsSinceEpoch();
  record->fileType = fileTypeOfName(path);
  record->type = MediaType::file;
  record->rawfileExt = extensionWithoutDot(path);
  record->name = lastPathComponent(path);
  record->metadataid = path;
  record->host = host;
  // New on each call: two records for the same unchanged file and host differ in id but share the
  // identity text.
  record->id = utils::uuid();
  record->listener = std::move(listener);
  record->updateIdentifier();
  return record;
}

void FileTransferRecord::updateIdentifier() {
  // Unlike for a library asset, host is part of the text; generateRecord clears it first, so a
  // received file is identified without one.
  identifierText = transferIdentifier(type, host, metadataid, length, changeTime);
}

QString FileTransferRecord::fullName() const { return fullNameOf(name, rawfileExt); }

ContentItem FileTransferRecord::baseContentItem(const QString& sender, const QString& sid) const {
  ContentItem item;
  item.recordId = id;
  item.recordType = RecordType::ITEM;
  item.autoopen = false;
  item.hasItem = true;
  item.sid = sid;
  item.sender = sender;
  item.url = kItemPlaceholderUrl;
  item.id = metadataid;
  item.filesize = length;
  item.timestamp = createTime;
  item.time = createTime;
  item.datemodified = changeTime;
  return item;
}

ContentItem FileTransferRecord::createContentItem(const QString& sender, const QString& sid) const {
  ContentItem item = baseContentItem(sender, sid);
  // The announced type is detected from the path, while baseQuery still sends the record's own
  // type.
  item.type = type == MediaType::file ? fileTypeOfName(metadataid) : type;
  item.name = lastPathComponent(metadataid);
  item.rawfilename = item.name;
  item.rawfileExt = extensionWithoutDot(item.name);
  item.format = item.rawfileExt;
  item.filepath = metadataid;
  item.subtype = QStringLiteral("raw");
  item.hasThumbnail = false;
  item.lastTime = changeTime;
  item.portal = QStringLiteral("default");
  item.parts = Json::array();
  item.duration = duration;
  return item;
}

TransferRecordTask::Query FileTransferRecord::baseQuery() const {
  return {{QStringLiteral("recordid"), id},
          {QStringLiteral("metadatatype"), stringValue(type)},
          {QStringLiteral("metadataid"), metadataid},
          {QStringLiteral("filetype"), QStringLiteral("raw")},
          {QStringLiteral("msgid"), id}};
}

std::vector<std::shared_ptr<TransferRecordTask>> FileTransferRecord::tasklist() const {
  return {std::make_shared<TransferRecordFileTask>(id, QString(), baseQuery())};
}

QCoro::Task<std::optional<QString>> FileTransferRecord::writeToCache() {
  const QString path = metadataid;
  // The file is served in place with no copy made, and the inherited destroyCache does nothing, so
  // the original stays.
  if (QFileInfo(path).isFile()) co_return path;
  co_return std::nullopt;
}

ContentItem ApkTransferRecord::createContentItem(const QString& sender, const QString& sid) const {
  ContentItem item = baseContentItem(sender, sid);
  item.type = MediaType::app;
  item.name = appname.value_or(name);
  item.rawfilename = lastPathComponent(filepath);
  item.rawfileExt = QStringLiteral("apk");
  item.format = item.rawfileExt;
  item.filepath = filepath;
  item.subtype = QStringLiteral("thumbnail");
  item.hasThumbnail = true;
  item.ver = QString::number(versioncode);
  item.appname = item.name;
  item.packagename = metadataid;
  item.versionname = versionname;
  item.versioncode = versioncode;
  item.splitNames = splitNames;
  return item;
}

std::vector<std::shared_ptr<TransferRecordTask>> ApkTransferRecord::tasklist() const {
  // A missing list means one plain file; a present but empty list goes on below and gives one task
  // for the base.
  if (!splitNames) return FileTransferRecord::tasklist();
  std::vector<std::shared_ptr<TransferRecordTask>> tasks;
  // The empty first entry is the base package. With splitNames holding config.en, the local paths
  // are /.apk and /config.en.apk, if safePathComponent leaves the name unchanged.
  QStringList names{QString()};
  names += *splitNames;
  for (const QString& split : names) {
    auto query = baseQuery();
    query.emplace_back(QStringLiteral("split_name"), split);
    // The part's name from the peer names a local file: one safe component, never a path.
    const QString local = split.isEmpty() ? split : safePathComponent(split);
    tasks.push_back(std::make_shared<TransferRecordCollectionTask>(
        split, QLatin1Char('/') + local + QStringLiteral(".apk"), std::move(query)));
  }
  return tasks;
}

}  // namespace zelvo
