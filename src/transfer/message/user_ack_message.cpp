/*
 * Carries an acknowledgement type in the common envelope. Message::toJson() calls writeBody() to
 * add the one extra key, and fromJson() reads the envelope and that key before a single ok() test
 * decides whether a message is built.
 */
#include "transfer/message/user_ack_message.h"

#include "common/int_parse.h"

namespace zelvo {

UserAckMessage::UserAckMessage(QString from, QString to, QString ackType,
                               const EnvelopeOptions& options)
    : Message(QString::fromLatin1(msg_type::kUserAck.data(),
                                  static_cast<qsizetype>(msg_type::kUserAck.size())),
              std::move(from), std::move(to), options),
      ackType_(std::move(ackType)) {}

void UserAckMessage::writeBody(Json& map) const { map["ack_type"] = json::str(ackType_); }

std::optional<UserAckMessage> UserAckMessage::fromJson(const Json& map) {
  json::ObjectReader r(map);
  EnvelopeOptions envelope;
  // When the key is absent the option stays unset and the Message constructor supplies 1, the same
  // value given here as the parse fallback.
  if (const Json* msgVer = r.find("msg_ver")) envelope.msgVer = toLenientInt(*msgVer, 1);
  envelope.version = r.optString("version");
  envelope.msgId = r.optString("msg_id");
  envelope.packetId = r.optString("packet_id");
  QString from = r.string("from");
  QString to = r.string("to");
  QString ackType = r.stringOr("ack_type");
  if (!r.ok()) return std::nullopt;
  return UserAckMessage(std::move(from), std::move(to), std::move(ackType), envelope);
}

}  // namespace zelvo
