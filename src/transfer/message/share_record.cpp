/*
 * Writes shared records as flat JSON objects and maps a type index to its enum value. Each
 * toJson() creates the object and passes it to a write helper; the item helper calls the base one
 * first, so both sets of keys land in one map.
 */
#include "transfer/message/share_record.h"

namespace zelvo {

namespace {
Json intOrNull(const std::optional<std::int64_t>& value) {
  return value ? Json(*value) : Json(nullptr);
}
}  // namespace

// The switch keeps an index such as 2 from being cast to a value the enum does not name.
std::optional<RecordType> recordTypeFromIndex(std::int64_t index) {
  switch (index) {
    case 0:
      return RecordType::ITEM;
    case 1:
      return RecordType::COLLECTION;
    default:
      return std::nullopt;
  }
}

void ShareRecord::writeShareRecord(Json& map) const {
  map["record_id"] = json::str(recordId);
  // Presence decides, not content: an rid that is set but empty is still written.
  if (rid) map["rid"] = json::str(*rid);
  if (recordType) map["record_type"] = static_cast<int>(*recordType);
  map["timestamp"] = timestamp;
  if (mimetype) map["mimetype"] = json::str(*mimetype);
  map["autoopen"] = autoopen;
  map["sid"] = json::str(sid);
  if (portal) map["portal"] = json::str(*portal);
  if (deviceId) map["deviceId"] = json::str(*deviceId);
}

Json ShareRecord::toJson() const {
  Json map = Json::object();
  writeShareRecord(map);
  return map;
}

void ItemShareRecord::writeItemShareRecord(Json& map) const {
  writeShareRecord(map);
  map["has_item"] = hasItem;
  map["subtype"] = json::str(subtype);
  map["url"] = json::str(url);
  map["rawfile_ext"] = json::str(rawfileExt);
  map["rawfilename"] = json::str(rawfilename);
  map["sender"] = json::str(sender);
  map["time"] = time;
  // Unlike the optional base members, an unset time keeps its key and is written as null.
  map["datemodified"] = intOrNull(datemodified);
  map["last_time"] = intOrNull(lastTime);
}

Json ItemShareRecord::toJson() const {
  Json map = Json::object();
  writeItemShareRecord(map);
  return map;
}

}  // namespace zelvo
