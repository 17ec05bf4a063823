#pragma once

#include <optional>

#include "transfer/message/basic_component.h"
#include "transfer/message/content_collection_component.h"
#include "transfer/message/packet_entity.h"

namespace zelvo {

// "contents_notify": announces folders. A composed message: the BasicCodec keys, then
// "contents". Built empty and filled through basic() (newPacket) and collection().
class ContentNotifyMessage : public PacketEntity {
 public:
  ContentNotifyMessage();

  BasicComponent& basic();
  ContentCollectionComponent& collection();

  static std::optional<ContentNotifyMessage> fromJson(const Json& map);
};

}  // namespace zelvo
