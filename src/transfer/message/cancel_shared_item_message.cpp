/*
 * Builds and reads the message that stops one shared item. The constructor hands the envelope
 * values to Message, and writeBody adds the nested payload. Reading runs in two stages, envelope
 * first and payload second, each with its own reader, and gives nothing once a stage fails.
 */
#include "transfer/message/cancel_shared_item_message.h"

#include "common/int_parse.h"

namespace zelvo {

CancelSharedItemMessage::CancelSharedItemMessage(QString from, QString to, QString recordId,
                                                 ShareType shareType,
                                                 const EnvelopeOptions& options)
    : Message(QString::fromLatin1(msg_type::kCancelSharedItem), std::move(from), std::move(to),
              options),
      recordId_(std::move(recordId)),
      shareType_(shareType) {}

void CancelSharedItemMessage::writeBody(Json& map) const {
  map["packet_type"] = "message";
  map["subject"] = "cancel_item";
  Json payload = Json::object();
  payload["record_id"] = json::str(recordId_);
  payload["share_type"] = static_cast<int>(shareType_);
  map["message"] = std::move(payload);
}

std::optional<CancelSharedItemMessage> CancelSharedItemMessage::fromJson(const Json& map) {
  json::ObjectReader r(map);
  EnvelopeOptions options;
  options.msgVer = 0;
  // Handled here rather than by the reader's integer call, so that an odd version cannot mark r as
  // failed. Text goes through the lenient parser, while a value such as an array leaves the 0 set
  // above.
  if (const Json* ver = r.find("msg_ver")) {
    if (json::isInt64(*ver)) {
      options.msgVer = ver->get<std::int64_t>();
    } else if (ver->is_string()) {
      options.msgVer = toLenientInt(*ver, 0);
    }
  }
  options.version = r.stringOr("version", QStringLiteral("1"));
  options.msgId = r.optString("msg_id");
  options.packetId = r.optString("packet_id");
  QString from = r.string("from");
  QString to = r.string("to");
  if (!r.ok()) return std::nullopt;

  const std::optional<Json> payload = readNestedPayload(r);
  if (!payload) return std::nullopt;
  json::ObjectReader p(*payload);
  QString recordId = p.string("record_id");
  // The lookup catches a number that names no ShareType and p catches a missing key, so the check
  // below needs both.
  const std::optional<ShareType> shareType = shareTypeFromIndex(p.number("share_type"));
  if (!p.ok() || !shareType) return std::nullopt;
  return CancelSharedItemMessage(std::move(from), std::move(to), std::move(recordId), *shareType,
                                 options);
}

}  // namespace zelvo
