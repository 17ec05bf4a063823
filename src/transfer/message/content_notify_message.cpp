/*
 * Composes the folder announcement from two codecs, whose order in the constructor is the order of
 * encoding and decoding. fromJson() fills a fresh entity through decodeFrom() and returns nothing
 * once a codec rejects the map.
 */
#include "transfer/message/content_notify_message.h"

namespace zelvo {

ContentNotifyMessage::ContentNotifyMessage()
    : PacketEntity({&BasicCodec::instance(), &ContentCollectionCodec::instance()}) {}

BasicComponent& ContentNotifyMessage::basic() { return BasicCodec::instance().component(*this); }

ContentCollectionComponent& ContentNotifyMessage::collection() {
  return ContentCollectionCodec::instance().component(*this);
}

std::optional<ContentNotifyMessage> ContentNotifyMessage::fromJson(const Json& map) {
  ContentNotifyMessage message;
  if (!message.decodeFrom(map)) return std::nullopt;
  return message;
}

}  // namespace zelvo
