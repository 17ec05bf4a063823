#include "transfer/message/message.h"

#include <array>

#include "common/utils.h"

namespace zelvo {

namespace msg_type {
bool isKnown(std::string_view type) {
  static constexpr std::array kAll = {
      kUserPresence,     kUserAck,          kUserKicked,       kContentItems,
      kContentItemExist, kContentItemError, kCancelSharedItem, kCancelSharedRecords,
      kContentsNotify,   kContentsSession,  kCustomMsg};
  for (auto known : kAll) {
    if (known == type) return true;
  }
  return false;
}
}  // namespace msg_type

// packetId_ defaults to msgId_, which works because msgId_ is declared, and so initialised, first.
// Swapping the two members would read an unset id.
Message::Message(QString msgType, QString from, QString to, const EnvelopeOptions& options)
    : msgVer_(options.msgVer.value_or(1)),
      version_(options.version.value_or(QStringLiteral("1"))),
      msgType_(std::move(msgType)),
      msgId_(options.msgId.value_or(utils::uuid())),
      packetId_(options.packetId.value_or(msgId_)),
      from_(std::move(from)),
      to_(std::move(to)) {}

Json Message::toJson() const {
  Json map = Json::object();
  map["msg_ver"] = msgVer_;
  map["version"] = json::str(version_);
  map["msg_type"] = json::str(msgType_);
  map["msg_id"] = json::str(msgId_);
  map["packet_id"] = json::str(packetId_);
  map["from"] = json::str(from_);
  map["to"] = json::str(to_);
  // Runs last, so a body key with an envelope key's name would overwrite it.
  writeBody(map);
  return map;
}

std::optional<Json> decodeNestedPayload(const Json& value) {
  // Only one layer is unwrapped: the text [1] yields an array, but text that is itself a quoted
  // string yields a string.
  if (value.is_string()) return json::parse(value.get_ref<const std::string&>());
  return value;
}

std::optional<Json> readNestedPayload(const json::ObjectReader& reader) {
  const Json* raw = reader.find("message");
  if (!raw) return std::nullopt;
  return decodeNestedPayload(*raw);
}

}  // namespace zelvo
