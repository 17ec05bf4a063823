/*
 * Converts the description of a shared folder to and from JSON at three nested levels: the
 * announced record, the folder's summary, and the recursive tree of its contents. Each level calls
 * the next one down. When reading, a level that is present but unreadable makes its parent fail
 * too, so a bad node deep in the tree rejects the entire record. Absent summaries and trees are
 * accepted and stay unset.
 */
#include "transfer/message/content_collection.h"

#include "common/int_parse.h"
#include "common/utils.h"
#include "transfer/message/share_record.h"

namespace zelvo {

Json ContentCollectionChildNode::toJson(bool omitNulls) const {
  Json map = Json::object();
  map["is_collection"] = isCollection;
  map["id"] = json::str(id);
  map["name"] = json::str(name);
  // A missing value has two written forms: a null member, or no member when omitNulls is set. A
  // node with neither a time nor children therefore has five keys by default and three with
  // omitNulls.
  if (lastModified) {
    map["last_modified"] = *lastModified;
  } else if (!omitNulls) {
    map["last_modified"] = nullptr;
  }
  if (children) {
    Json list = Json::array();
    // The flag is deliberately not passed down, since nested nodes use the default and keep their
    // null members even when the root leaves its own out.
    for (const auto& child : *children) list.push_back(child.toJson());
    map["children"] = std::move(list);
  } else if (!omitNulls) {
    map["children"] = nullptr;
  }
  return map;
}

std::optional<ContentCollectionChildNode> ContentCollectionChildNode::fromJson(const Json& map) {
  json::ObjectReader r(map);
  ContentCollectionChildNode node;
  node.isCollection = r.boolean("is_collection");
  node.id = r.stringOr("id");
  node.name = r.string("name");
  node.lastModified = r.optNumber("last_modified");
  // Read in place: copying each subtree out would make a deep tree quadratic.
  if (const Json* list = r.find("children"); list && !list->is_array()) {
    r.fail();
  } else if (list) {
    // Created before the loop so that an empty array gives an empty list, which is distinct from
    // the unset state of a node without children. toJson writes the former as an empty array.
    node.children.emplace();
    node.children->reserve(list->size());
    for (const Json& element : *list) {
      // Recurses once per tree level, so stack use grows with the depth of the tree.
      auto child = fromJson(element);
      if (!child) return std::nullopt;
      node.children->push_back(std::move(*child));
    }
  }
  if (!r.ok()) return std::nullopt;
  return node;
}

Json ContentCollectionChild::toJson() const {
  Json map = Json::object();
  map["type"] = json::str(stringValue(type));
  map["id"] = json::str(id);
  map["version"] = json::str(version);
  map["name"] = json::str(name);
  map["size"] = size;
  map["item_count"] = itemCount;
  map["has_thumbnail"] = hasThumbnail;
  map["tree"] = tree ? tree->toJson(/*omitNulls=*/true) : Json(nullptr);
  return map;
}

std::optional<ContentCollectionChild> ContentCollectionChild::fromJson(const Json& map) {
  json::ObjectReader r(map);
  ContentCollectionChild child;
  // An unknown or absent type falls back to file, so a kind this code does not list does not by
  // itself reject the folder.
  child.type = MediaTypeExtension::parse(r.optString("type")).value_or(MediaType::file);
  child.id = r.string("id");
  child.version = r.string("version");
  child.name = r.string("name");
  // The conversion is done outside the reader, so r.ok() below says nothing about these two
  // values. An absent key keeps the member's default of 0.
  if (const Json* size = r.find("size")) child.size = IntParse::toInt(*size);
  if (const Json* count = r.find("item_count")) child.itemCount = IntParse::toInt(*count);
  child.hasThumbnail = r.boolean("has_thumbnail");
  if (const Json* tree = r.find("tree")) {
    child.tree = ContentCollectionChildNode::fromJson(*tree);  // a non-object fails there
    // Inside this branch an unset tree can only mean a failed parse, because a tree that is not
    // found skips the branch.
    if (!child.tree) return std::nullopt;
  }
  if (!r.ok()) return std::nullopt;
  return child;
}

ContentCollectionRecord ContentCollectionRecord::fromRecord(
    QString recordId, QString sid, std::optional<ContentCollectionChild> child) {
  ContentCollectionRecord record;
  record.recordId = std::move(recordId);
  record.sid = std::move(sid);
  // The clock is read on each call, so two records built from the same parts can compare unequal.
  record.timestamp = utils::nowMs();
  record.autoopen = false;
  record.collection = std::move(child);
  return record;
}

Json ContentCollectionRecord::toJson() const {
  Json map = Json::object();
  map["record_id"] = json::str(recordId);
  map["record_type"] = static_cast<int>(RecordType::COLLECTION);
  map["sid"] = json::str(sid);
  map["timestamp"] = timestamp;
  map["autoopen"] = autoopen;
  map["collection"] = collection ? collection->toJson() : Json(nullptr);
  return map;
}

std::optional<ContentCollectionRecord> ContentCollectionRecord::fromJson(const Json& map) {
  json::ObjectReader r(map);
  ContentCollectionRecord record;
  record.recordId = r.string("record_id");
  record.sid = r.string("sid");
  record.timestamp = r.integer("timestamp");
  record.autoopen = r.boolean("autoopen");
  if (const Json* collection = r.find("collection")) {
    record.collection = ContentCollectionChild::fromJson(*collection);
    // Separates an unreadable collection, which rejects the record, from one that is not found,
    // which leaves the member unset.
    if (!record.collection) return std::nullopt;
  }
  if (!r.ok()) return std::nullopt;
  return record;
}

}  // namespace zelvo
