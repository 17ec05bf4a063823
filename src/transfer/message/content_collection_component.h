#pragma once

#include <vector>

#include "common/json.h"
#include "transfer/message/content_collection.h"
#include "transfer/message/packet_entity.h"

namespace zelvo {

// The folders announced by one "contents_notify".
struct ContentCollectionComponent : PacketComponent {
  std::vector<ContentCollectionRecord> records;
};

// Writes "contents" = the records; reading requires "contents" as a list of readable records.
class ContentCollectionCodec : public PacketCodec {
 public:
  static const ContentCollectionCodec& instance();

  ContentCollectionComponent& component(PacketEntity& entity) const {
    return entity.get<ContentCollectionComponent>();
  }
  void encode(PacketEntity& entity, Json& map) const override;
  bool decode(PacketEntity& entity, const Json& map) const override;
};

}  // namespace zelvo
