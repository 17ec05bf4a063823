/*
 * Maps a presence between its field struct and the JSON object on the wire, with one table serving
 * both directions of the status text. writeBody puts out the whole struct, while fromJson gathers
 * envelope and fields through one ObjectReader and decides at the end whether there is a message.
 * Reading forgives more than writing needs: absent keys mostly become zero or empty values, and an
 * unknown status becomes an unset one.
 */
#include "transfer/message/user_presence_message.h"

#include <array>
#include <utility>

#include "common/int_parse.h"

namespace zelvo {

namespace {
// Both lookups below scan this table, so a new UserStatus member needs a row here. Without one it
// would be sent as "IDLE", and its own text would read back as no status.
constexpr std::array<std::pair<UserStatus, std::string_view>, 4> kStatusTexts{{
    {UserStatus::IDLE, "IDLE"},
    {UserStatus::SEND, "SEND"},
    {UserStatus::RECEIVE, "RECEIVE"},
    {UserStatus::GROUP, "GROUP"},
}};

std::int64_t lenientInt(const json::ObjectReader& reader, std::string_view key,
                        std::int64_t fallback) {
  // A missing key gives the fallback here; a present value goes to toLenientInt with the same
  // fallback.
  const Json* value = reader.find(key);
  return value ? toLenientInt(*value, fallback) : fallback;
}
}  // namespace

std::string_view userStatusText(UserStatus status) {
  for (const auto& [member, text] : kStatusTexts) {
    if (member == status) return text;
  }
  // Reached only by a value that has no row in the table, such as an integer cast to UserStatus.
  return "IDLE";
}

std::optional<UserStatus> userStatusFromText(std::string_view text) {
  for (const auto& [member, wire] : kStatusTexts) {
    if (wire == text) return member;
  }
  return std::nullopt;
}

Json controlConnectionFeatures() {
  Json features = Json::object();
  for (const char* key : {"sharezone", "collection", "dynamic_app", "pc_support_app"}) {
    features[key] = Json::object();
  }
  return features;
}

UserPresenceMessage::UserPresenceMessage(QString from, QString to, UserPresenceFields fields,
                                         const EnvelopeOptions& options)
    : Message(QString::fromLatin1(msg_type::kUserPresence.data(),
                                  static_cast<qsizetype>(msg_type::kUserPresence.size())),
              std::move(from), std::move(to), options),
      fields_(std::move(fields)) {}

void UserPresenceMessage::writeBody(Json& map) const {
  const UserPresenceFields& f = fields_;
  map["packet_type"] = msg_type::kUserPresence;
  map["ip"] = json::str(f.ip);
  map["os_type"] = json::str(f.osType);
  // Both branches are wrapped in Json to give the conditional one type.
  map["status"] = f.status ? Json(userStatusText(*f.status)) : Json(nullptr);
  map["presence"] = f.presence;
  map["screen_height"] = f.screenHeight;
  map["nickname"] = json::str(f.nickname);
  map["user_icon"] = f.userIcon;
  map["app_id"] = json::str(f.appId);
  map["force_response"] = f.forceResponse;
  map["screen_width"] = f.screenWidth;
  map["os_ver"] = f.osVer;
  map["release_channel"] = json::str(f.releaseChannel);
  map["port"] = json::str(f.port);
  map["device_category"] = json::str(f.deviceCategory);
  map["device_model"] = json::str(f.deviceModel);
  map["app_ver"] = f.appVer;
  map["features"] = f.features;
  map["user_name"] = json::str(f.userName);
  map["extra_info"] = f.extraInfo;
}

std::optional<UserPresenceMessage> UserPresenceMessage::fromJson(const Json& map) {
  json::ObjectReader r(map);
  EnvelopeOptions envelope;
  envelope.msgVer = lenientInt(r, "msg_ver", 0);
  // stringOr sets the option even when the key is absent, so the constructor sees an empty text;
  // optString, used for "msg_id", leaves the option unset.
  envelope.version = r.stringOr("version");
  envelope.msgId = r.optString("msg_id");  // absent: the constructor draws a new one
  envelope.packetId = r.stringOr("packet_id");
  QString from = r.string("from");
  QString to = r.string("to");
  r.optString("packet_type");

  UserPresenceFields f;
  f.ip = r.stringOr("ip");
  f.osType = r.stringOr("os_type");
  // The text must match the table exactly: "idle" leaves the status unset, and the message is
  // still accepted.
  if (auto status = r.optString("status")) f.status = userStatusFromText(status->toStdString());
  // boolean takes no fallback, unlike boolOr below, so the struct's default of true does not stand
  // in for a missing key.
  f.presence = r.boolean("presence");
  f.screenHeight = lenientInt(r, "screen_height", 0);
  f.nickname = r.stringOr("nickname");
  f.userIcon = lenientInt(r, "user_icon", 0);
  f.appId = r.stringOr("app_id");
  f.forceResponse = r.boolOr("force_response", false);
  f.screenWidth = lenientInt(r, "screen_width", 0);
  f.osVer = lenientInt(r, "os_ver", 0);
  f.releaseChannel = r.stringOr("release_channel");
  f.port = r.stringOr("port");
  f.deviceCategory = r.stringOr("device_category");
  f.deviceModel = r.stringOr("device_model");
  f.appVer = lenientInt(r, "app_ver", 0);
  f.features = r.objectOr("features", Json::object());
  f.userName = r.stringOr("user_name");
  f.extraInfo = r.objectOr("extra_info", Json::object());
  // A bad key does not stop the reads above; whatever they gathered is thrown away here.
  if (!r.ok()) return std::nullopt;
  return UserPresenceMessage(std::move(from), std::move(to), std::move(f), envelope);
}

}  // namespace zelvo
