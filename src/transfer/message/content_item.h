#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "common/json.h"
#include "transfer/media_type.h"
#include "transfer/message/share_record.h"

namespace zelvo {

// The wire description of one offered item ("content_items", "content_item_exist").
struct ContentItem : ItemShareRecord {
  MediaType type = MediaType::file;
  QString id;
  QString ver;
  QString name;
  bool hasThumbnail = false;
  std::optional<QString> filepath;
  std::int64_t filesize = 0;
  std::optional<Json> parts;  // a JSON array: parts of a live photo
  std::optional<std::int64_t> orientation;
  std::optional<std::int64_t> duration;
  QString format;
  std::optional<QStringList> splitNames;
  std::optional<QString> appname;
  std::optional<QString> packagename;
  std::optional<QString> versionname;
  std::optional<std::int64_t> versioncode;
  Json extra = defaultExtra();

  // {"partType": "records"}: what "extra" holds when none is given.
  static Json defaultExtra();

  // The ItemShareRecord members, then "type", "id", "ver", "name", "has_thumbnail", "filepath",
  // "filesize", "rawfilename" (its earlier place kept), "parts", "format", the optional app and
  // media members that are present, and "extra".
  Json toJson() const override;

  // nullopt when a required key is missing or a key holds the wrong type.
  static std::optional<ContentItem> fromJson(const Json& map);

  // The extension used to name the received file. Fills rawfileExt from the name when it is
  // empty; for a contact without one it also keeps the "vcf" it falls back to.
  QString parsedExtension();
};

}  // namespace zelvo
