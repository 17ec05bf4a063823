/*
 * Carries the announced folders between a packet's component and the "contents" array, leaving the
 * form of each entry to ContentCollectionRecord. An empty list is valid in both directions.
 */
#include "transfer/message/content_collection_component.h"

namespace zelvo {

const ContentCollectionCodec& ContentCollectionCodec::instance() {
  static const ContentCollectionCodec codec;
  return codec;
}

void ContentCollectionCodec::encode(PacketEntity& entity, Json& map) const {
  Json list = Json::array();
  for (const ContentCollectionRecord& record : component(entity).records) {
    list.push_back(record.toJson());
  }
  map["contents"] = std::move(list);
}

bool ContentCollectionCodec::decode(PacketEntity& entity, const Json& map) const {
  ContentCollectionComponent& c = component(entity);
  // Drops earlier records so that decoding replaces them instead of appending. If a later entry is
  // unreadable, the ones before it stay in the component although the result is false.
  c.records.clear();
  json::ObjectReader r(map);
  const Json* list = r.find("contents");
  if (!list || !list->is_array()) return false;
  c.records.reserve(list->size());
  for (const Json& element : *list) {
    auto record = ContentCollectionRecord::fromJson(element);
    if (!record) return false;
    c.records.push_back(std::move(*record));
  }
  return true;
}

}  // namespace zelvo
