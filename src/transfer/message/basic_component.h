#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "common/json.h"
#include "transfer/message/packet_entity.h"

namespace zelvo {

// The envelope of a composed message. Read values are kept as they came: no id is drawn.
struct BasicComponent : PacketComponent {
  std::int64_t msgVer = 1;
  QString version = QStringLiteral("1");
  std::optional<QString> msgId;
  std::optional<QString> packetId;
  std::optional<QString> msgType;
  std::optional<QString> from;
  std::optional<QString> to;
  std::optional<QString> nickname;

  // Addresses a new outgoing packet: "msg_id" and "packet_id" both take one new id, no nickname.
  void newPacket(QString fromId, QString type, QString toId);
};

// Writes "packet_id", "version", "from", "to", "msg_type", "msg_ver", "msg_id", "nickname"
// (nulls as null). Reading requires "msg_ver" as an integer or its text.
class BasicCodec : public PacketCodec {
 public:
  static const BasicCodec& instance();

  BasicComponent& component(PacketEntity& entity) const { return entity.get<BasicComponent>(); }
  void encode(PacketEntity& entity, Json& map) const override;
  bool decode(PacketEntity& entity, const Json& map) const override;
};

}  // namespace zelvo
