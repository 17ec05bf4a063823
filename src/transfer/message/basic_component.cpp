/*
 * Moves the message envelope between a packet's BasicComponent and JSON. Both directions reach the
 * component through the entity, so decoding overwrites its fields in place, and newPacket sets the
 * addressing fields that encode later writes out.
 */
#include "transfer/message/basic_component.h"

#include "common/int_parse.h"
#include "common/utils.h"

namespace zelvo {

void BasicComponent::newPacket(QString fromId, QString type, QString toId) {
  const QString id = utils::uuid();
  msgId = id;
  packetId = id;
  msgType = std::move(type);
  from = std::move(fromId);
  to = std::move(toId);
  nickname.reset();
}

const BasicCodec& BasicCodec::instance() {
  static const BasicCodec codec;
  return codec;
}

void BasicCodec::encode(PacketEntity& entity, Json& map) const {
  const BasicComponent& c = component(entity);
  map["packet_id"] = json::strOrNull(c.packetId);
  map["version"] = json::str(c.version);
  map["from"] = json::strOrNull(c.from);
  map["to"] = json::strOrNull(c.to);
  map["msg_type"] = json::strOrNull(c.msgType);
  map["msg_ver"] = c.msgVer;
  map["msg_id"] = json::strOrNull(c.msgId);
  map["nickname"] = json::strOrNull(c.nickname);
}

bool BasicCodec::decode(PacketEntity& entity, const Json& map) const {
  json::ObjectReader r(map);
  BasicComponent& c = component(entity);
  c.packetId = r.optString("packet_id");
  c.version = r.stringOr("version", QStringLiteral("1"));
  c.from = r.optString("from");
  c.to = r.optString("to");
  c.msgType = r.optString("msg_type");
  // Text takes the lenient path with 1 as its fallback. An absent key goes to the strict read with
  // the other non-text values, because only that read can mark r as failed.
  if (const Json* ver = r.find("msg_ver"); ver && ver->is_string()) {
    c.msgVer = toLenientInt(*ver, 1);
  } else {
    c.msgVer = r.integer("msg_ver");
  }
  c.msgId = r.optString("msg_id");
  c.nickname = r.optString("nickname");
  // The fields are assigned before this check, so a false result leaves the component partly
  // overwritten.
  return r.ok();
}

}  // namespace zelvo
