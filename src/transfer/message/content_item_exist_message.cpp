/*
 * Builds and reads the message saying that an item is already present at the receiver. The
 * constructor hands the envelope values to Message and writeBody nests the item's identity under
 * "message". Reading is tolerant of absent fields but still needs a payload, and it uses separate
 * readers for envelope and payload so that each is checked before its values are used.
 */
#include "transfer/message/content_item_exist_message.h"

namespace zelvo {

ContentItemExistMessage::ContentItemExistMessage(QString from, QString to, bool isCollection,
                                                 QString itemId, QString recordId,
                                                 MediaType itemType, const EnvelopeOptions& options)
    : Message(QString::fromLatin1(msg_type::kContentItemExist), std::move(from), std::move(to),
              options),
      isCollection_(isCollection),
      itemId_(std::move(itemId)),
      recordId_(std::move(recordId)),
      itemType_(itemType) {}

void ContentItemExistMessage::writeBody(Json& map) const {
  map["packet_type"] = "message";
  map["subject"] = "item_exists";
  Json payload = Json::object();
  payload["is_collection"] = isCollection_;
  payload["item_id"] = json::str(itemId_);
  payload["record_id"] = json::str(recordId_);
  // A collection has no single media type to report. One constructed with photo is therefore
  // written without the key and comes back as file.
  if (!isCollection_) payload["item_type"] = json::str(stringValue(itemType_));
  map["message"] = std::move(payload);
}

std::optional<ContentItemExistMessage> ContentItemExistMessage::fromJson(const Json& map) {
  json::ObjectReader r(map);
  EnvelopeOptions options;
  options.msgVer = r.integerOr("msg_ver", 1);
  options.version = r.stringOr("version", QStringLiteral("1"));
  options.msgId = r.optString("msg_id");
  options.packetId = r.optString("packet_id");
  QString from = r.stringOr("from");
  QString to = r.stringOr("to");
  if (!r.ok()) return std::nullopt;

  // Unlike the fields around it, the payload has no default, so the message is dropped without
  // one.
  const std::optional<Json> payload = readNestedPayload(r);
  if (!payload) return std::nullopt;
  json::ObjectReader p(*payload);
  // An absent flag means a single item, so a payload of {} reads as a single file with empty ids.
  const bool isCollection = p.boolOr("is_collection", false);
  QString itemId = p.stringOr("item_id");
  QString recordId = p.stringOr("record_id");
  // Read for its type only; the receiver of this message does not use it.
  const MediaType itemType =
      MediaTypeExtension::parse(p.optString("item_type")).value_or(MediaType::file);
  if (!p.ok()) return std::nullopt;
  return ContentItemExistMessage(std::move(from), std::move(to), isCollection, std::move(itemId),
                                 std::move(recordId), itemType, options);
}

}  // namespace zelvo
