/*
 * Builds and reads the message that reports a failed item. The constructor passes the envelope
 * values to Message, and writeBody nests the record id and two plain numbers under "message".
 * Reading checks the envelope first and the payload second, each with its own reader.
 */
#include "transfer/message/content_item_error_message.h"

namespace zelvo {

ContentItemErrorMessage::ContentItemErrorMessage(QString from, QString to, QString recordId,
                                                 std::int64_t shareType, std::int64_t errorCode,
                                                 const EnvelopeOptions& options)
    : Message(QString::fromLatin1(msg_type::kContentItemError), std::move(from), std::move(to),
              options),
      recordId_(std::move(recordId)),
      shareType_(shareType),
      errorCode_(errorCode) {}

void ContentItemErrorMessage::writeBody(Json& map) const {
  Json payload = Json::object();
  payload["record_id"] = json::str(recordId_);
  payload["share_type"] = shareType_;
  payload["error_code"] = errorCode_;
  map["message"] = std::move(payload);
}

std::optional<ContentItemErrorMessage> ContentItemErrorMessage::fromJson(const Json& map) {
  json::ObjectReader r(map);
  EnvelopeOptions options;
  options.msgVer = r.integerOr("msg_ver", 1);
  options.version = r.stringOr("version", QStringLiteral("1"));
  options.msgId = r.optString("msg_id");
  options.packetId = r.optString("packet_id");
  QString from = r.string("from");
  QString to = r.string("to");
  if (!r.ok()) return std::nullopt;

  // Starting from an empty object sends an absent or undecodable payload through the same field
  // checks as an incomplete one, so all of them are rejected by the p.ok() test below.
  Json payload = Json::object();
  if (const Json* raw = r.find("message")) {
    if (auto decoded = decodeNestedPayload(*raw); decoded && decoded->is_object()) {
      payload = std::move(*decoded);
    }
  }
  json::ObjectReader p(payload);
  QString recordId = p.string("record_id");
  // Not converted to ShareType, so a number outside that enum still gives a readable message,
  // whereas the cancel messages reject it.
  const std::int64_t shareType = p.number("share_type");
  const std::int64_t errorCode = p.number("error_code");
  if (!p.ok()) return std::nullopt;
  return ContentItemErrorMessage(std::move(from), std::move(to), std::move(recordId), shareType,
                                 errorCode, options);
}

}  // namespace zelvo
