#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/json.h"
#include "transfer/media_type.h"

namespace zelvo {

// One node of a shared folder's tree: a folder (with children) or a file.
struct ContentCollectionChildNode {
  bool isCollection = false;
  QString id;
  QString name;
  std::optional<std::int64_t> lastModified;
  std::optional<std::vector<ContentCollectionChildNode>> children;

  // "is_collection", "id", "name", "last_modified", "children". The root of a tree is written
  // with `omitNulls` (absent members left out); nodes inside "children" always carry all five
  // keys, null included.
  Json toJson(bool omitNulls = false) const;
  static std::optional<ContentCollectionChildNode> fromJson(const Json& map);

  friend bool operator==(const ContentCollectionChildNode&,
                         const ContentCollectionChildNode&) = default;
};

// The description of a shared folder.
struct ContentCollectionChild {
  MediaType type = MediaType::file;
  QString id;
  QString version;
  QString name;
  std::int64_t size = 0;       // bytes
  std::int64_t itemCount = 0;  // number of files
  bool hasThumbnail = false;
  std::optional<ContentCollectionChildNode> tree;

  // "type", "id", "version", "name", "size", "item_count", "has_thumbnail", "tree".
  Json toJson() const;
  static std::optional<ContentCollectionChild> fromJson(const Json& map);

  friend bool operator==(const ContentCollectionChild&, const ContentCollectionChild&) = default;
};

// One folder announced in "contents_notify".
struct ContentCollectionRecord {
  QString recordId;
  QString sid;
  std::int64_t timestamp = 0;  // milliseconds since 1970-01-01 UTC
  bool autoopen = false;
  std::optional<ContentCollectionChild> collection;

  // The announcement of an outgoing folder record: its id and collection description, the
  // session id, now as timestamp and no auto-open. Takes the record's parts rather than the
  // record so that the wire layer does not depend on the record classes.
  static ContentCollectionRecord fromRecord(QString recordId, QString sid,
                                            std::optional<ContentCollectionChild> child);

  // "record_id", "record_type" (always 1, a collection), "sid", "timestamp", "autoopen",
  // "collection".
  Json toJson() const;
  static std::optional<ContentCollectionRecord> fromJson(const Json& map);

  friend bool operator==(const ContentCollectionRecord&, const ContentCollectionRecord&) = default;
};

}  // namespace zelvo
