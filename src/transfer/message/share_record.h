#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "common/json.h"

namespace zelvo {

// "record_type" of a shared record, sent as its index.
enum class RecordType : int { ITEM = 0, COLLECTION = 1 };
// nullopt for an index outside the enumeration.
std::optional<RecordType> recordTypeFromIndex(std::int64_t index);

// The wire base of every shared record. Times are milliseconds since 1970-01-01 UTC.
struct ShareRecord {
  ShareRecord() = default;
  virtual ~ShareRecord() = default;
  ShareRecord(const ShareRecord&) = default;
  ShareRecord& operator=(const ShareRecord&) = default;
  ShareRecord(ShareRecord&&) = default;
  ShareRecord& operator=(ShareRecord&&) = default;

  QString recordId;
  std::optional<QString> rid;
  std::optional<RecordType> recordType;
  std::int64_t timestamp = 0;
  std::optional<QString> mimetype;  // never set on this side
  bool autoopen = false;
  QString sid;
  std::optional<QString> portal;
  std::optional<QString> deviceId;  // never set on this side

  // "record_id", "rid", "record_type", "timestamp", "mimetype", "autoopen", "sid", "portal",
  // "deviceId", leaving out the members that are none.
  virtual Json toJson() const;

 protected:
  void writeShareRecord(Json& map) const;
};

// A shared single item: the ShareRecord members, then nine members written even when null.
struct ItemShareRecord : ShareRecord {
  bool hasItem = false;
  QString subtype;
  QString url;
  QString rawfileExt;
  QString rawfilename;
  QString sender;
  std::int64_t time = 0;
  std::optional<std::int64_t> datemodified;
  std::optional<std::int64_t> lastTime;

  Json toJson() const override;

 protected:
  void writeItemShareRecord(Json& map) const;
};

}  // namespace zelvo
