/*
 * Converts a history row between its typed form and the column map that supplies SQL values.
 * Writing turns mode, state and media type into text; reading parses them back and gives up on the
 * whole row if mode or state does not parse, so callers must expect nullopt. Query rows pass
 * through the same map reader and follow the same rules.
 */
#include "database/transfer_model.h"

#include "database/model_columns.h"

namespace zelvo {

using namespace model_columns;

QVariantMap TransferModel::toMap() const {
  // fromMap reads the same fifteen keys. A column added only here would come back empty from a
  // load, and a full update of that loaded row would then erase it.
  return {
      {QStringLiteral("id"), id},
      {QStringLiteral("session"), session},
      {QStringLiteral("mode"), mode.text()},
      {QStringLiteral("state"), state.text()},
      {QStringLiteral("os"), os},
      {QStringLiteral("host"), toVariant(host)},
      {QStringLiteral("nickname"), toVariant(nickname)},
      {QStringLiteral("metadataid"), toVariant(metadataid)},
      {QStringLiteral("path"), toVariant(path)},
      {QStringLiteral("name"), toVariant(name)},
      {QStringLiteral("type"), stringValue(type)},
      {QStringLiteral("size"), toVariant(size)},
      {QStringLiteral("changetime"), toVariant(changetime)},
      {QStringLiteral("timestamp"), toVariant(timestamp)},
      {QStringLiteral("source"), toVariant(source)},
  };
}

std::optional<TransferModel> TransferModel::fromMap(const QVariantMap& map) {
  const auto mode = TransferType::parse(text(map, QStringLiteral("mode")).value_or(QString()));
  const auto state = TransferState::parse(text(map, QStringLiteral("state")).value_or(QString()));
  if (!mode || !state) return std::nullopt;
  TransferModel model;
  // Only mode and state can reject a row: one without an "id" still gives a model, with an empty
  // id.
  model.id = text(map, QStringLiteral("id")).value_or(QString());
  model.session = text(map, QStringLiteral("session")).value_or(QString());
  model.mode = *mode;
  model.state = *state;
  model.os = text(map, QStringLiteral("os")).value_or(QString());
  model.host = text(map, QStringLiteral("host"));
  model.nickname = text(map, QStringLiteral("nickname"));
  model.metadataid = text(map, QStringLiteral("metadataid"));
  model.name = text(map, QStringLiteral("name"));
  model.path = text(map, QStringLiteral("path"));
  model.type =
      MediaTypeExtension::parse(text(map, QStringLiteral("type"))).value_or(MediaType::file);
  // No default is put in for the optional numbers, so an unknown size stays distinct from a size
  // of 0.
  model.size = integer(map, QStringLiteral("size"));
  model.changetime = integer(map, QStringLiteral("changetime"));
  model.timestamp = integer(map, QStringLiteral("timestamp"));
  model.source = text(map, QStringLiteral("source"));
  return model;
}

std::optional<TransferModel> TransferModel::fromRecord(const QSqlRecord& record) {
  return fromMap(model_columns::toMap(record));
}

}  // namespace zelvo
