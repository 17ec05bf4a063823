/*
 * Converts the session payload to and from JSON, checking its reads with a single ok() test at the
 * end.
 */
#include "transfer/message/content_session_item.h"

namespace zelvo {

Json ContentSessionItem::toJson() const {
  Json map = Json::object();
  map["sid"] = json::str(sid);
  map["count"] = count;
  map["portal"] = json::strOrNull(portal);
  return map;
}

std::optional<ContentSessionItem> ContentSessionItem::fromJson(const Json& map) {
  json::ObjectReader r(map);
  ContentSessionItem item;
  item.sid = r.string("sid");
  item.count = r.integer("count");
  item.portal = r.optString("portal");
  // Called only for its type check, so it must stay before ok().
  r.optInteger("size");
  if (!r.ok()) return std::nullopt;
  return item;
}

}  // namespace zelvo
