/*
 * Runs the codec list over one map in either direction. Decoding stops at the first rejection,
 * leaving components filled earlier in place.
 */
#include "transfer/message/packet_entity.h"

namespace zelvo {

Json PacketEntity::toJson() {
  Json map = Json::object();
  for (const PacketCodec* codec : codecs_) codec->encode(*this, map);
  return map;
}

bool PacketEntity::decodeFrom(const Json& map) {
  if (!map.is_object()) return false;
  for (const PacketCodec* codec : codecs_) {
    if (!codec->decode(*this, map)) return false;
  }
  return true;
}

}  // namespace zelvo
