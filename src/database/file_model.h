#pragma once

#include <QSqlRecord>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "transfer/media_type.h"

namespace zelvo {

// One row of the "file" table: a received file or folder as stored. The "hash" column is never
// written, so the model does not carry it.
struct FileModel {
  // Stored (root-relative) form.
  QString path;
  QString name;
  MediaType type = MediaType::file;
  std::optional<qint64> size;
  std::optional<qint64> duration;
  std::optional<qint64> changed;
  // Milliseconds since the epoch.
  std::optional<qint64> modified;
  std::optional<QString> author;
  std::optional<QString> cover;
  std::optional<QString> assetid;

  // Every field, nulls included.
  QVariantMap toMap() const;

  // A missing or unknown "type" reads as file.
  static FileModel fromMap(const QVariantMap& map);
  static FileModel fromRecord(const QSqlRecord& record);

  friend bool operator==(const FileModel&, const FileModel&) = default;
};

}  // namespace zelvo
