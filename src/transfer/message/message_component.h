#pragma once

#include <optional>

#include "common/json.h"
#include "transfer/message/message.h"
#include "transfer/message/packet_entity.h"

namespace zelvo {

// The "message" payload of a composed message: one item of type T, or none.
// T provides `Json toJson() const` and `static std::optional<T> fromJson(const Json&)`.
template <class T>
struct MessageComponent : PacketComponent {
  std::optional<T> value;
};

// Writes "message" = the item's JSON (or null). Reads "message" as an object or the JSON text of
// one; anything else leaves the value none, while an object the item's reader refuses rejects
// the whole message.
template <class T>
class MessageCodec : public PacketCodec {
 public:
  static const MessageCodec& instance() {
    static const MessageCodec codec;
    return codec;
  }

  MessageComponent<T>& component(PacketEntity& entity) const {
    return entity.get<MessageComponent<T>>();
  }

  void encode(PacketEntity& entity, Json& map) const override {
    const MessageComponent<T>& c = component(entity);
    map["message"] = c.value ? c.value->toJson() : Json(nullptr);
  }

  bool decode(PacketEntity& entity, const Json& map) const override {
    MessageComponent<T>& c = component(entity);
    c.value.reset();
    if (!map.is_object()) return false;
    const auto it = map.find("message");
    if (it == map.end()) return true;
    const std::optional<Json> payload = decodeNestedPayload(*it);
    if (!payload || !payload->is_object()) return true;
    c.value = T::fromJson(*payload);
    return c.value.has_value();
  }
};

}  // namespace zelvo
