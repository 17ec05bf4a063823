/*
 * Builds and reads the message that stops several shared records together. The constructor passes
 * the envelope values to Message and keeps the body values, which writeBody nests under "message".
 * Reading checks the envelope before it opens the payload, then gathers payload errors in a second
 * reader and tests them once at the end.
 */
#include "transfer/message/cancel_shared_items_message.h"

namespace zelvo {

CancelSharedItemsMessage::CancelSharedItemsMessage(QString from, QString to, QStringList recordIds,
                                                   ShareType shareType, std::int64_t start,
                                                   std::int64_t end, const EnvelopeOptions& options)
    : Message(QString::fromLatin1(msg_type::kCancelSharedRecords), std::move(from), std::move(to),
              options),
      recordIds_(std::move(recordIds)),
      shareType_(shareType),
      start_(start),
      end_(end) {}

void CancelSharedItemsMessage::writeBody(Json& map) const {
  map["packet_type"] = "message";
  map["subject"] = "cancel_shared_records";
  Json ids = Json::array();
  for (const QString& id : recordIds_) ids.push_back(json::str(id));
  Json payload = Json::object();
  payload["record_ids"] = std::move(ids);
  payload["share_type"] = static_cast<int>(shareType_);
  payload["start"] = start_;
  payload["end"] = end_;
  map["message"] = std::move(payload);
}

std::optional<CancelSharedItemsMessage> CancelSharedItemsMessage::fromJson(const Json& map) {
  json::ObjectReader r(map);
  EnvelopeOptions options;
  options.msgVer = r.integerOr("msg_ver", 1);
  options.version = r.stringOr("version", QStringLiteral("1"));
  options.msgId = r.optString("msg_id");
  options.packetId = r.optString("packet_id");
  QString from = r.string("from");
  QString to = r.string("to");
  if (!r.ok()) return std::nullopt;

  const std::optional<Json> payload = readNestedPayload(r);
  if (!payload) return std::nullopt;
  json::ObjectReader p(*payload);
  QStringList recordIds;
  // An empty array passes and gives a message with no ids. A missing key or a value of another
  // type fails the whole message.
  if (const Json* ids = p.find("record_ids"); ids && ids->is_array()) {
    recordIds.reserve(static_cast<qsizetype>(ids->size()));
    for (const Json& id : *ids) {
      // A numeric id 42 becomes the text "42", and writeBody would then send it as a string, so
      // the original JSON type does not survive a round trip.
      recordIds.append(
          json::toQString(id.is_string() ? id.get_ref<const std::string&>() : json::dump(id)));
    }
  } else {
    // Marks the reader instead of returning, which leaves a single exit for payload errors below.
    p.fail();
  }
  const std::int64_t start = p.number("start");
  const std::int64_t end = p.number("end");
  const std::optional<ShareType> shareType = shareTypeFromIndex(p.number("share_type"));
  if (!p.ok() || !shareType) return std::nullopt;
  return CancelSharedItemsMessage(std::move(from), std::move(to), std::move(recordIds), *shareType,
                                  start, end, options);
}

}  // namespace zelvo
