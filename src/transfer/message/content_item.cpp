/*
 * Converts the description of one offered item to and from JSON and works out a file extension for
 * it. Writing starts with the members shared with other item records and then adds those of the
 * content itself. Reading fills both groups through one reader, whose failures are checked at the
 * end, so nothing is returned from a partly valid object. Some later fields take their default
 * from earlier ones, which makes the reading order matter.
 */
#include "transfer/message/content_item.h"

#include "file_system/safe_path.h"
#include "transfer/file_format.h"

namespace zelvo {

namespace {
// Elements of "split_names" as text: strings as they are, anything else as its JSON text.
QStringList textList(const Json& list) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(list.size()));
  for (const Json& element : list) {
    // Dumping a string would add JSON quotes, so strings are copied directly. A number 7 becomes
    // the text "7".
    out.append(element.is_string() ? json::toQString(element.get_ref<const std::string&>())
                                   : json::toQString(json::dump(element)));
  }
  return out;
}
}  // namespace

Json ContentItem::defaultExtra() { return Json{{"partType", "records"}}; }

Json ContentItem::toJson() const {
  Json map = Json::object();
  // Must come first: it places the shared keys, and the assignment to "rawfilename" further down
  // relies on that key being there already to keep its position.
  writeItemShareRecord(map);
  map["type"] = json::str(stringValue(type));
  map["id"] = json::str(id);
  map["ver"] = json::str(ver);
  map["name"] = json::str(name);
  map["has_thumbnail"] = hasThumbnail;
  map["filepath"] = json::strOrNull(filepath);
  map["filesize"] = filesize;
  map["rawfilename"] = json::str(rawfilename);  // already there: keeps its place
  map["parts"] = parts ? *parts : Json(nullptr);
  map["format"] = json::str(format);
  // From here to "versioncode" an unset value leaves its key out, unlike "filepath" and "parts"
  // above, which are written as null.
  if (orientation) map["orientation"] = *orientation;
  if (duration) map["duration"] = *duration;
  if (splitNames) {
    Json names = Json::array();
    for (const QString& n : *splitNames) names.push_back(json::str(n));
    map["split_names"] = std::move(names);
  }
  if (appname) map["appname"] = json::str(*appname);
  if (packagename) map["packagename"] = json::str(*packagename);
  if (versionname) map["versionname"] = json::str(*versionname);
  if (versioncode) map["versioncode"] = *versioncode;
  map["extra"] = extra;
  return map;
}

std::optional<ContentItem> ContentItem::fromJson(const Json& map) {
  json::ObjectReader r(map);
  ContentItem item;
  item.recordId = r.string("record_id");
  item.rid = r.optString("rid");
  // An absent index leaves recordType unset and is accepted, but an index that matches no
  // RecordType fails the item.
  if (auto index = r.optInteger("record_type")) {
    item.recordType = recordTypeFromIndex(*index);
    if (!item.recordType) r.fail();
  }
  item.timestamp = r.integerOr("timestamp", 0);
  item.autoopen = r.boolOr("autoopen", false);
  item.sid = r.stringOr("sid");
  item.portal = r.optString("portal");
  item.hasItem = r.boolOr("has_item", false);
  item.subtype = r.stringOr("subtype");
  item.url = r.stringOr("url");
  item.rawfileExt = r.stringOr("rawfile_ext");
  item.rawfilename = r.stringOr("rawfilename");
  item.sender = r.stringOr("sender");
  item.time = r.integer("time");
  item.datemodified = r.optInteger("datemodified");
  item.lastTime = r.optInteger("last_time");

  item.type = MediaTypeExtension::parse(r.optString("type")).value_or(MediaType::file);
  item.id = r.string("id");
  item.ver = r.string("ver");
  item.name = r.string("name");
  item.hasThumbnail = r.boolOr("has_thumbnail", false);
  item.filepath = r.optString("filepath");
  item.filesize = r.number("filesize");
  item.parts = r.optArray("parts");
  item.orientation = r.optNumber("orientation");
  item.versioncode = r.optNumber("versioncode");
  item.duration = r.optNumber("duration");
  // Needs rawfileExt to have been read already. With "rawfile_ext" given as "png" and no "format",
  // the format becomes "png".
  item.format = r.stringOr("format", item.rawfileExt);
  // A value that is not an array is ignored and leaves splitNames unset, without failing the item.
  if (const Json* names = r.find("split_names"); names && names->is_array()) {
    item.splitNames = textList(*names);
  }
  item.appname = r.optString("appname");
  item.packagename = r.optString("packagename");
  item.versionname = r.optString("versionname");
  item.extra = r.objectOr("extra", defaultExtra());
  if (!r.ok()) return std::nullopt;
  return item;
}

// Tries the stored extension, then the one in the file name, then a fallback for the media type.
// The raw file name is preferred over the display name. Because a found extension is stored, later
// calls return it even if the name has changed since.
QString ContentItem::parsedExtension() {
  const QString& fileName = rawfilename.isEmpty() ? name : rawfilename;
  // The dot is removed because callers get the bare extension, as with the fallbacks below:
  // "clip.mp4" gives "mp4".
  if (rawfileExt.isEmpty()) rawfileExt = pathExtension(fileName).remove(QLatin1Char('.'));
  if (!rawfileExt.isEmpty()) return rawfileExt;
  switch (type) {
    case MediaType::photo:
      // This fallback and the next two are returned without being stored, so rawfileExt stays
      // empty and a later call examines the name and type again.
      return QStringLiteral("jpg");
    case MediaType::video:
      return QStringLiteral("mov");
    case MediaType::music:
      return QStringLiteral("mp3");
    case MediaType::contact:
      rawfileExt = QStringLiteral("vcf");
      return rawfileExt;
    default:
      // Files and apps have no typical extension to assume, so the caller must handle an empty
      // result.
      return {};
  }
}

}  // namespace zelvo
