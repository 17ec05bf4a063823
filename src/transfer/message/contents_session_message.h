#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "transfer/message/basic_component.h"
#include "transfer/message/content_session_item.h"
#include "transfer/message/message_component.h"
#include "transfer/message/packet_entity.h"

namespace zelvo {

// "contents_session": opens a send session. A composed message: the BasicCodec keys, then
// "message" = {"sid", "count", "portal"}.
class ContentsSessionMessage : public PacketEntity {
 public:
  // A new packet from `from` to `to` announcing `count` records of session `sid` ("sharezone").
  ContentsSessionMessage(std::int64_t count, QString from, QString sid, QString to);

  BasicComponent& basic();
  // None when the received "message" was neither an object nor the JSON text of one.
  std::optional<ContentSessionItem>& message();

  static std::optional<ContentsSessionMessage> fromJson(const Json& map);

 private:
  ContentsSessionMessage();  // empty, to be filled by the codecs
};

}  // namespace zelvo
