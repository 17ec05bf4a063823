/*
 * Turns an announced item into the record of its kind, and turns asset records back into
 * announcements, download tasks and cache files. generateRecord settles the name and extension
 * first, fills the fields shared by the kinds, then those of the one kind, and builds the
 * identifier last because it is computed from those fields. For the cache, localId() reduces
 * metadataid to the library id, writeToCache() hands that to the file cache, and keepCache()
 * stores the resulting path in cachePath, which destroyCache() later reads.
 */
#include "transfer/api/records/asset_transfer_record.h"

#include <QFileInfo>

#include "base/logging.h"
#include "file_system/file_cache.h"
#include "transfer/api/records/file_transfer_record.h"
#include "transfer/file_format.h"

namespace zelvo {

namespace {

// Last resort when neither the item nor its name gives an extension. Files and apps get an empty
// string, which leaves their name without a suffix.
QString defaultExtension(MediaType type) {
  switch (type) {
    case MediaType::photo:
      return QStringLiteral("jpg");
    case MediaType::video:
      return QStringLiteral("mov");
    case MediaType::music:
      return QStringLiteral("mp3");
    case MediaType::contact:
      return QStringLiteral("vcf");
    default:
      return {};
  }
}

bool isNonEmptyList(const std::optional<Json>& parts) {
  return parts && parts->is_array() && !parts->empty();
}

// The cache path of a host answer, when the answer holds one.
std::optional<QString> pathOf(const std::optional<Result<QString>>& answer) {
  // Two ways to have no path: there was no answer at all, or the answer carries an error.
  if (!answer || answer->error) return std::nullopt;
  return answer->v;
}
}  // namespace

// With live set, ["a_1","b_2"] gives a_1. A first element that is not a string is returned as its
// JSON text, so [7,8] gives 7. A list of any other length leaves metadataid unchanged.
QString liveAwareMetadataId(const QString& metadataid, bool live) {
  if (!live) return metadataid;
  const std::optional<Json> decoded = json::parse(metadataid.toStdString());
  if (decoded && decoded->is_array() && decoded->size() == 2) {
    const Json& first = (*decoded)[0];
    return first.is_string() ? json::toQString(first.get_ref<const std::string&>())
                             : json::toQString(json::dump(first));
  }
  return metadataid;
}

std::shared_ptr<TransferRecord> AssetTransferRecord::generateRecord(
    const ContentItem& item, std::optional<QString> documentPath,
    std::weak_ptr<TransferRecordListener> listener) {
  QString name = item.rawfilename.isEmpty() ? item.name : item.rawfilename;
  QString ext = item.rawfileExt;
  // The announced extension wins, then the one in the name, then the default of the kind.
  if (ext.isEmpty()) ext = extensionWithoutDot(name);
  if (ext.isEmpty()) ext = defaultExtension(item.type);
  if (!ext.isEmpty()) {
    // A name that consists of nothing but its extension gets no suffix. Otherwise the exact suffix
    // must be there: "IMG_1.JPG" announced with "jpg" becomes "IMG_1.JPG.jpg", while "IMG_1.jpg"
    // stays as it is.
    const bool nameIsItsExtension = name == ext && extensionWithoutDot(name) == ext;
    const QString suffix = QLatin1Char('.') + ext;
    if (!nameIsItsExtension && !name.endsWith(suffix)) name += suffix;  // case-sensitive
  }

  const auto fillCommon = [&](TransferRecord& r) {
    r.id = item.recordId;
    r.name = name;
    r.length = item.filesize;
    // The item's time stands in for a missing modification date. The value goes into the
    // identifier, so the fallback affects matching as well as display.
    r.changeTime = item.datemodified.value_or(item.time);
    r.documentPath = documentPath;
    r.listener = listener;
    r.host.clear();
  };
  const auto fillAsset = [&](AssetTransferRecord& r) {
    fillCommon(r);
    r.createTime = item.time;
    r.rawfileExt = ext;
    r.metadataid = item.id;
    r.filepath = item.filepath;
    r.type = item.type;
  };

  switch (item.type) {
    case MediaType::photo: {
      auto r = AssetPhotoTransferRecord::create();
      fillAsset(*r);
      r->livePhoto = isNonEmptyList(item.parts);
      // Reading fills a missing "extra" with {"partType": "records"}, so only an explicit
      // "parts" marks the parts as separate files.
      r->partsSeparate = r->livePhoto && item.extra.is_object() &&
                         item.extra.value("partType", Json()) == Json("parts");
      // Only entries that are lists themselves are kept, so [["a"], 3] becomes [["a"]]. livePhoto
      // was decided above from the unfiltered list.
      r->parts = Json::array();
      if (item.parts && item.parts->is_array()) {
        for (const Json& part : *item.parts) {
          if (part.is_array()) r->parts.push_back(part);
        }
      }
      r->updateIdentifier();
      return r;
    }
    case MediaType::video:
    // Music shares the video record. The parts only set livePart here; their content is not copied
    // into the record.
    case MediaType::music: {
      auto r = AssetVideoTransferRecord::create();
      fillAsset(*r);
      r->duration = item.duration.value_or(0);
      r->livePart = isNonEmptyList(item.parts);
      r->updateIdentifier();
      return r;
    }
    case MediaType::contact: {
      auto r = ContactTransferRecord::create();
      fillAsset(*r);
      r->updateIdentifier();
      return r;
    }
    // A file is known by its path on the peer, so metadataid takes filepath and not the item's id.
    // It is no AssetTransferRecord, hence the separate filling of its fields.
    case MediaType::file: {
      auto r = FileTransferRecord::create();
      fillCommon(*r);
      r->createTime = item.time;
      r->rawfileExt = ext;
      r->metadataid = item.filepath.value_or(QString());
      r->fileType = fileTypeOfName(item.rawfilename);
      r->type = MediaType::file;
      r->duration = 0;
      r->updateIdentifier();
      return r;
    }
    // Unlike a plain file, an app keeps the item's id as metadataid and its path in a field of its
    // own. splitNames stays optional because its mere presence makes isCollection() true.
    case MediaType::app: {
      auto r = ApkTransferRecord::create();
      fillCommon(*r);
      r->createTime = item.time;
      r->rawfileExt = ext;
      r->metadataid = item.id;
      r->filepath = item.filepath.value_or(QString());
      r->splitNames = item.splitNames;
      r->appname = item.appname;
      r->versionname = item.versionname.value_or(QString());
      r->versioncode = item.versioncode.value_or(0);
      r->fileType = fileTypeOfName(item.rawfilename);
      r->type = MediaType::app;
      r->updateIdentifier();
      return r;
    }
  }
  // Reached when the type matches none of the cases; the caller has to expect a null record.
  return nullptr;
}

// The text is a snapshot: changing type, metadataid, length or changeTime afterwards leaves it
// stale until this runs again.
void AssetTransferRecord::updateIdentifier() {
  // Library assets are identified without the sending device.
  identifierText = transferIdentifier(type, QString(), metadataid, length, changeTime);
}

QString AssetTransferRecord::fullName() const { return fullNameOf(name, rawfileExt); }

// "12_34_56" gives "56". An id without "_" is returned whole, and one that ends in "_" gives an
// empty string.
QString AssetTransferRecord::localIdOf(const QString& id) {
  const qsizetype cut = id.lastIndexOf(QLatin1Char('_'));
  return cut < 0 ? id : id.mid(cut + 1);
}

QString AssetTransferRecord::localId() const { return localIdOf(metadataid); }

// The JSON list has to be unwrapped before the cut at "_": ["a_1","b_2"] gives a_1 and then 1,
// whereas cutting first would leave 2"]. When the parts travel separately, metadataid is not
// treated as a list.
QString AssetPhotoTransferRecord::localId() const {
  return localIdOf(liveAwareMetadataId(metadataid, livePhoto && !partsSeparate));
}

QString AssetVideoTransferRecord::localId() const {
  return localIdOf(liveAwareMetadataId(metadataid, livePart));
}

// The common base that the overrides below call first and then adjust. changeTime goes out as
// datemodified, the field generateRecord prefers when it reads an item. The extension is taken
// from the name here, not from the rawfileExt field.
ContentItem AssetTransferRecord::createContentItem(const QString& sender,
                                                   const QString& sid) const {
  ContentItem item;
  item.recordId = id;
  item.recordType = RecordType::ITEM;
  item.autoopen = false;
  item.hasItem = true;
  item.sid = sid;
  item.sender = sender;
  item.url = kItemPlaceholderUrl;
  item.type = type;
  item.id = metadataid;
  item.name = name;
  item.rawfilename = name;
  item.rawfileExt = extensionWithoutDot(name);
  item.format = item.rawfileExt;
  item.filepath = filepath.value_or(name);
  item.filesize = length;
  item.subtype = QStringLiteral("raw");
  item.hasThumbnail = false;
  item.timestamp = createTime;
  item.time = createTime;
  item.datemodified = changeTime;
  item.lastTime = changeTime;
  item.portal = QStringLiteral("default");
  item.parts = parts;
  item.orientation = 0;
  return item;
}

ContentItem AssetPhotoTransferRecord::createContentItem(const QString& sender,
                                                        const QString& sid) const {
  ContentItem item = AssetTransferRecord::createContentItem(sender, sid);
  // Has to be written out explicitly: generateRecord takes the parts as separate only when it
  // finds exactly this value.
  if (livePhoto && partsSeparate) item.extra = Json{{"partType", "parts"}};
  return item;
}

ContentItem AssetVideoTransferRecord::createContentItem(const QString& sender,
                                                        const QString& sid) const {
  ContentItem item = AssetTransferRecord::createContentItem(sender, sid);
  item.duration = duration;
  return item;
}

ContentItem ContactTransferRecord::createContentItem(const QString& sender,
                                                     const QString& sid) const {
  // A contact announces its stored extension instead of one parsed from the name, and blanks the
  // path that the base filled in.
  ContentItem item = AssetTransferRecord::createContentItem(sender, sid);
  item.rawfileExt = rawfileExt;
  item.format = rawfileExt;
  item.filepath = QString();
  item.subtype = QStringLiteral("thumbnail");
  item.parts = Json::array();
  item.orientation.reset();
  return item;
}

// One task covers the whole asset, live media included. Its path is empty, as there is no folder
// structure to rebuild below the target.
std::vector<std::shared_ptr<TransferRecordTask>> AssetTransferRecord::tasklist() const {
  TransferRecordTask::Query query{{QStringLiteral("recordid"), id},
                                  {QStringLiteral("metadatatype"), stringValue(type)},
                                  {QStringLiteral("metadataid"), metadataid},
                                  {QStringLiteral("filetype"), QStringLiteral("raw")},
                                  {QStringLiteral("msgid"), id}};
  return {std::make_shared<TransferRecordFileTask>(id, QString(), std::move(query))};
}

// A path that is missing or is not a regular file gives nullopt and leaves an earlier cachePath in
// place.
std::optional<QString> AssetTransferRecord::keepCache(const std::optional<QString>& path) {
  if (path && QFileInfo(*path).isFile()) {
    cachePath = path;
    return path;
  }
  return std::nullopt;
}

QCoro::Task<void> AssetTransferRecord::destroyCache() {
  if (!cachePath) co_return;
  // Copied so that the path stays valid if cachePath is reassigned while the deletion is awaited.
  const QString path = *cachePath;
  auto self = shared_from_this();  // the record must outlive the host call
  try {
    co_await fileCache().deleteCache(path);
  } catch (const std::exception& e) {
    // A failed deletion is logged and goes no further, so cleaning up does not fail the caller.
    qCWarning(lcTransfer) << "destroyCache:" << e.what();
  }
}

QCoro::Task<std::optional<QString>> AssetPhotoTransferRecord::writeToCache() {
  // The coroutine itself holds only a raw this pointer. This reference keeps the record alive
  // until keepCache() has written to it after the wait.
  auto self = shared_from_this();
  const QString asset = localId();
  // Two statements, not a conditional around co_await (g++ 12 mishandles its temporaries).
  auto writing =
      fileCache().writeAsset(livePhoto ? CachedAsset::LivePhotoPhoto : CachedAsset::Photo, asset);
  const auto answer = co_await std::move(writing);
  co_return keepCache(pathOf(answer));
}

// Music takes this path too and is requested as CachedAsset::Video unless livePart is set.
QCoro::Task<std::optional<QString>> AssetVideoTransferRecord::writeToCache() {
  auto self = shared_from_this();
  const QString asset = localId();
  auto writing =
      fileCache().writeAsset(livePart ? CachedAsset::LivePhotoVideo : CachedAsset::Video, asset);
  const auto answer = co_await std::move(writing);
  co_return keepCache(pathOf(answer));
}

QCoro::Task<std::optional<QString>> ContactTransferRecord::writeToCache() {
  auto self = shared_from_this();
  // A contact file written earlier is reused while it still exists; if it has vanished, it is
  // written again. Photos and videos have no such shortcut and ask the file cache on each call.
  if (cachePath && QFileInfo(*cachePath).isFile()) co_return cachePath;
  const auto path = co_await fileCache().writeContact(localId());
  co_return keepCache(path);
}

}  // namespace zelvo
