/*
 * Turns a batch of items into an enveloped array message and back. On the way out,
 * Message::toJson() writes the envelope and then calls writeBody() to add the array. On the way
 * in, fromJson() collects the envelope into EnvelopeOptions, checks those reads with one ok()
 * test, and only then decodes the payload.
 */
#include "transfer/message/content_items_message.h"

#include "common/int_parse.h"

namespace zelvo {

ContentItemsMessage::ContentItemsMessage(QString from, QString to, std::vector<ContentItem> items,
                                         const EnvelopeOptions& options)
    : Message(QString::fromLatin1(msg_type::kContentItems), std::move(from), std::move(to),
              options),
      items_(std::move(items)) {}

void ContentItemsMessage::writeBody(Json& map) const {
  map["packet_type"] = "message";
  map["subject"] = "notify";
  Json list = Json::array();
  for (const ContentItem& item : items_) list.push_back(item.toJson());
  map["message"] = std::move(list);
}

std::optional<ContentItemsMessage> ContentItemsMessage::fromJson(const Json& map) {
  json::ObjectReader r(map);
  EnvelopeOptions options;
  options.msgVer = 1;
  if (const Json* ver = r.find("msg_ver"); ver && ver->is_string()) {
    options.msgVer = toLenientInt(*ver, 1);
  } else {
    options.msgVer = r.integerOr("msg_ver", 1);
  }
  options.version = r.stringOr("version", QStringLiteral("1"));
  // Ids left unset are filled in by the Message constructor: with msg_id "a" and no packet_id,
  // both become "a".
  options.msgId = r.optString("msg_id");
  options.packetId = r.optString("packet_id");
  QString from = r.string("from");
  QString to = r.string("to");
  if (!r.ok()) return std::nullopt;

  const std::optional<Json> payload = readNestedPayload(r);
  // An empty array passes and gives a message without items.
  if (!payload || !payload->is_array()) return std::nullopt;
  std::vector<ContentItem> items;
  items.reserve(payload->size());
  for (const Json& element : *payload) {
    auto item = ContentItem::fromJson(element);
    // One unreadable item rejects the whole batch, so a caller never gets a shortened list.
    if (!item) return std::nullopt;
    items.push_back(std::move(*item));
  }
  return ContentItemsMessage(std::move(from), std::move(to), std::move(items), options);
}

}  // namespace zelvo
