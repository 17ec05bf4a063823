/*
 * Turns a kick notice into its JSON keys and back; fromJson pulls the envelope and body through
 * one ObjectReader and asks it once, at the end, whether the map was acceptable.
 */
#include "transfer/message/user_kicked_message.h"

#include "common/int_parse.h"

namespace zelvo {

UserKickedMessage::UserKickedMessage(QString from, QString to, QString user,
                                     const EnvelopeOptions& options)
    : Message(QString::fromLatin1(msg_type::kUserKicked.data(),
                                  static_cast<qsizetype>(msg_type::kUserKicked.size())),
              std::move(from), std::move(to), options),
      user_(std::move(user)) {}

void UserKickedMessage::writeBody(Json& map) const {
  map["user"] = json::str(user_);
  map["packet_type"] = "message";
  map["subject"] = "kickoff";
}

std::optional<UserKickedMessage> UserKickedMessage::fromJson(const Json& map) {
  json::ObjectReader r(map);
  EnvelopeOptions envelope;
  // Looked up by hand to allow lenient conversion; when the key is absent, the default in
  // EnvelopeOptions stays.
  if (const Json* msgVer = r.find("msg_ver")) envelope.msgVer = toLenientInt(*msgVer, 1);
  envelope.version = r.optString("version");
  envelope.msgId = r.optString("msg_id");
  envelope.packetId = r.optString("packet_id");
  QString from = r.string("from");
  QString to = r.string("to");
  QString user = r.stringOr("user");
  // Read for the type check alone: a wrong type here makes r.ok() false below.
  r.optString("packet_type");
  r.optString("subject");
  if (!r.ok()) return std::nullopt;
  return UserKickedMessage(std::move(from), std::move(to), std::move(user), envelope);
}

}  // namespace zelvo
