#pragma once

#include <QSqlRecord>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "transfer/media_type.h"
#include "transfer/transfer_state.h"

namespace zelvo {

// One row of the "transfer" table: the history of one sent or received record.
struct TransferModel {
  QString id;
  QString session;
  TransferType mode = TransferType::send();
  TransferState state = TransferState::waiting();
  QString os = QStringLiteral("android");
  std::optional<QString> host;
  std::optional<QString> nickname;
  std::optional<QString> metadataid;
  std::optional<QString> name;
  // Stored (root-relative) form of a local path, or an asset id.
  std::optional<QString> path;
  MediaType type = MediaType::file;
  std::optional<qint64> size;
  std::optional<qint64> changetime;
  std::optional<qint64> timestamp;
  // "external", "assets" or none.
  std::optional<QString> source;

  // Every column, nulls included: the values of inserts and full updates.
  QVariantMap toMap() const;

  // Reads a row. A missing or unknown "type" reads as file. A "mode" or "state" that is not one
  // of our texts cannot be represented: nullopt.
  static std::optional<TransferModel> fromMap(const QVariantMap& map);
  static std::optional<TransferModel> fromRecord(const QSqlRecord& record);

  friend bool operator==(const TransferModel&, const TransferModel&) = default;
};

}  // namespace zelvo
