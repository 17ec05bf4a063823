/*
 * Pins the JSON form of the presence, ack and kicked messages in both directions. Written messages
 * are compared as whole dumped strings, so key order counts as much as the values. Parsed literals
 * are read back and must give either a message or an empty result, which separates values that are
 * converted leniently from those that reject the whole message. One test also carries a presence
 * through SocketMessagePacket and ListReader, so framing and field mapping are checked together.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>
#include <string>
#include <vector>

#include "transfer/message/list_reader.h"
#include "transfer/message/socket_message_packet.h"
#include "transfer/message/user_ack_message.h"
#include "transfer/message/user_kicked_message.h"
#include "transfer/message/user_presence_message.h"

namespace zelvo {
namespace {

// Returns the keys in the map's own iteration order, unsorted, so that a test can compare the
// order in which they were written.
std::vector<std::string> keysOf(const Json& map) {
  std::vector<std::string> keys;
  for (const auto& item : map.items()) keys.push_back(item.key());
  return keys;
}

// Accepts only upper-case version 1 UUIDs: the third group must begin with 1 and the fourth with
// 8, 9, A or B. The anchors also reject the braces that QUuid puts around its default text form.
bool isUpperUuid(const QString& id) {
  static const QRegularExpression pattern(
      QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-1[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"));
  return pattern.match(id).hasMatch();
}

// The PC's presence as the identity exchange sends it.
UserPresenceFields pcFields() {
  // The keys "presence", "device_category" and "extra_info" have no line here. The exact dump
  // below therefore also pins their defaults: true, an empty string and an empty object.
  UserPresenceFields f;
  f.ip = QStringLiteral("192.168.1.5");
  f.osType = QStringLiteral("windows");
  f.status = UserStatus::SEND;
  f.screenHeight = 1080;
  f.nickname = QStringLiteral("Büro");
  f.userIcon = 3;
  f.appId = QStringLiteral("com.corvane.velmora.windows");
  f.forceResponse = true;
  f.screenWidth = 1920;
  f.osVer = 10;
  f.releaseChannel = QStringLiteral("release");
  f.port = QStringLiteral("40123");
  f.deviceModel = QStringLiteral("pc");
  f.appVer = 120;
  f.features = controlConnectionFeatures();
  f.userName = QStringLiteral("Büro");
  return f;
}

TEST(PresenceWrite, ExactBytesInKeyOrder) {
  EnvelopeOptions envelope;
  // A fixed id makes the dump reproducible, since a generated UUID would differ on each run. No
  // packet id is given, and the expected text shows that it takes the value of msg_id.
  envelope.msgId = QStringLiteral("M1");
  const UserPresenceMessage message(QStringLiteral("PC"), QString(), pcFields(), envelope);
  // The raw literals join into one string without breaks or spaces, so a moved key fails just like
  // a changed value.
  EXPECT_EQ(json::dump(message.toJson()),
            R"({"msg_ver":1,"version":"1","msg_type":"user_presence","msg_id":"M1",)"
            R"("packet_id":"M1","from":"PC","to":"","packet_type":"user_presence",)"
            R"("ip":"192.168.1.5","os_type":"windows","status":"SEND","presence":true,)"
            R"("screen_height":1080,"nickname":"Büro","user_icon":3,)"
            R"("app_id":"com.corvane.velmora.windows","force_response":true,)"
            R"("screen_width":1920,"os_ver":10,"release_channel":"release","port":"40123",)"
            R"("device_category":"","device_model":"pc","app_ver":120,)"
            R"("features":{"sharezone":{},"collection":{},"dynamic_app":{},"pc_support_app":{}},)"
            R"("user_name":"Büro","extra_info":{}})");
}

TEST(PresenceWrite, DefaultEnvelopeAndMissingStatus) {
  UserPresenceFields f;
  // The non-default value proves that the field is written from the struct and is not a constant.
  f.presence = false;
  const Json map = UserPresenceMessage(QStringLiteral("PC"), QStringLiteral("P"), f).toJson();
  const std::vector<std::string> keys = keysOf(map);
  // An unset status still takes up a key, so the count stays at 27: the eight listed below and
  // nineteen presence fields. The check must be fatal because begin() + 8 would be undefined on a
  // shorter list.
  ASSERT_EQ(keys.size(), 27u);
  EXPECT_EQ(std::vector(keys.begin(), keys.begin() + 8),
            (std::vector<std::string>{"msg_ver", "version", "msg_type", "msg_id", "packet_id",
                                      "from", "to", "packet_type"}));
  EXPECT_EQ(map["msg_ver"], 1);
  EXPECT_EQ(map["version"], "1");
  EXPECT_TRUE(isUpperUuid(json::toQString(map["msg_id"])));
  EXPECT_EQ(map["packet_id"], map["msg_id"]);
  // No status is written as null instead of being left out or replaced by IDLE.
  EXPECT_TRUE(map["status"].is_null());
  EXPECT_EQ(map["presence"], false);
}

TEST(PresenceRead, MinimalMapTakesTheDefaults) {
  const Json map =
      Json::parse(R"({"msg_type":"user_presence","from":"A","to":"","presence":true})");
  const auto message = UserPresenceMessage::fromJson(map);
  ASSERT_TRUE(message);
  // The whole struct can be compared because the one field given, presence true, equals the
  // struct's own default. Everything absent from the map must stay at its default too.
  EXPECT_EQ(message->fields(), UserPresenceFields{});
  EXPECT_EQ(message->from(), "A");
  EXPECT_EQ(message->to(), "");
  // Reading does not fill in what the constructor would write: an absent msg_ver becomes 0 and an
  // absent version stays empty, whereas a newly built message carries 1 and "1".
  EXPECT_EQ(message->msgVer(), 0);
  EXPECT_EQ(message->version(), "");
  EXPECT_EQ(message->packetId(), "");
  // A missing msg_id is replaced by a generated one, but packetId stays empty and does not follow
  // it. UserAckMessage behaves differently, see the bare map in its test.
  EXPECT_TRUE(isUpperUuid(message->msgId()));
  EXPECT_EQ(message->msgType(), "user_presence");
}

TEST(PresenceRead, LenientValuesPerKey) {
  using Get = std::function<Json(const UserPresenceMessage&)>;
  const Get screenWidth = [](const auto& m) { return Json(m.fields().screenWidth); };
  const Get userIcon = [](const auto& m) { return Json(m.fields().userIcon); };
  const Get appVer = [](const auto& m) { return Json(m.fields().appVer); };
  const Get osVer = [](const auto& m) { return Json(m.fields().osVer); };
  const Get msgVer = [](const auto& m) { return Json(m.msgVer()); };
  // An unset status maps to a null Json, so the table can expect "null" for it. The text is only
  // looked up after the optional has been tested.
  const Get status = [](const auto& m) {
    return m.fields().status ? Json(userStatusText(*m.fields().status)) : Json();
  };
  const Get ip = [](const auto& m) { return json::str(m.fields().ip); };
  const Get features = [](const auto& m) { return m.fields().features; };
  const Get force = [](const auto& m) { return Json(m.fields().forceResponse); };
  // Each row sets one key on an otherwise valid map. Getter and expectation both yield Json, so
  // numbers, text, null and objects fit one table.
  struct Case {
    const char* key;
    const char* value;  // JSON
    Get get;
    const char* expected;  // JSON
  };
  // Numeric keys accept text and booleans, and fall back to 0 for unreadable text, null, lists and
  // objects. Fractions are cut towards zero: -3.9 gives -3, where rounding down would give -4.
  // Status text is case-sensitive, so "send" reads as no status without rejecting the message. A
  // '#' list in "ip" is passed on unsplit.
  const Case cases[] = {
      {"screen_width", R"("1920")", screenWidth, "1920"},
      {"screen_width", R"("wide")", screenWidth, "0"},
      {"screen_width", "null", screenWidth, "0"},
      {"screen_width", "[1]", screenWidth, "0"},
      {"user_icon", "3.9", userIcon, "3"},
      {"user_icon", "-3.9", userIcon, "-3"},
      {"app_ver", "true", appVer, "1"},
      {"app_ver", "false", appVer, "0"},
      {"os_ver", R"("-7")", osVer, "-7"},
      {"msg_ver", R"("2")", msgVer, "2"},
      {"msg_ver", R"({})", msgVer, "0"},
      {"status", R"("SEND")", status, R"("SEND")"},
      {"status", R"("GROUP")", status, R"("GROUP")"},
      {"status", R"("send")", status, "null"},
      {"status", R"("")", status, "null"},
      {"ip", "null", ip, R"("")"},
      {"ip", R"("10.0.0.2#192.168.1.4")", ip, R"("10.0.0.2#192.168.1.4")"},
      {"features", R"({"x":[1]})", features, R"({"x":[1]})"},
      {"force_response", "true", force, "true"},
  };
  for (const auto& c : cases) {
    Json map = Json::parse(R"({"from":"A","to":"B","presence":true})");
    map[c.key] = Json::parse(c.value);
    const auto message = UserPresenceMessage::fromJson(map);
    ASSERT_TRUE(message) << c.key << " = " << c.value;
    EXPECT_EQ(c.get(*message), Json::parse(c.expected)) << c.key << " = " << c.value;
  }
}

TEST(PresenceRead, RejectsMissingRequiredKeysAndWrongTypes) {
  // Each row spoils one thing in a valid presence. The strict keys differ from the lenient numeric
  // ones: "presence" must be a real boolean, and a number is refused for "status", "ip" and "port"
  // although null is fine for "ip". The last row is a valid presence wrapped in a list, so the
  // root itself must be an object.
  const char* const maps[] = {
      R"({"from":"A","to":"B"})",
      R"({"from":"A","to":"B","presence":"true"})",
      R"({"from":"A","to":"B","presence":null})",
      R"({"to":"B","presence":true})",
      R"({"from":"A","presence":true})",
      R"({"from":1,"to":"B","presence":true})",
      R"({"from":"A","to":"B","presence":true,"status":1})",
      R"({"from":"A","to":"B","presence":true,"ip":5})",
      R"({"from":"A","to":"B","presence":true,"port":40123})",
      R"({"from":"A","to":"B","presence":true,"packet_type":7})",
      R"({"from":"A","to":"B","presence":true,"msg_id":7})",
      R"({"from":"A","to":"B","presence":true,"version":1})",
      R"({"from":"A","to":"B","presence":true,"force_response":"yes"})",
      R"({"from":"A","to":"B","presence":true,"features":[]})",
      R"({"from":"A","to":"B","presence":true,"extra_info":"backup"})",
      R"([{"from":"A","to":"B","presence":true}])",
  };
  for (const char* text : maps)
    EXPECT_FALSE(UserPresenceMessage::fromJson(Json::parse(text))) << text;
}

TEST(PresenceRead, WrittenMessageReadsBackThroughAFrame) {
  UserPresenceFields f = pcFields();
  f.status = UserStatus::RECEIVE;
  // A non-empty object is needed here, because a reader that dropped the key would go unnoticed
  // with the default value.
  f.extraInfo = Json{{"extra_action_type", "backup"}};
  const UserPresenceMessage sent(QStringLiteral("PC"), QStringLiteral("PHONE"), f);
  // packetData takes a modifiable map and may rewrite its "message" value, so it gets a named
  // copy.
  Json map = sent.toJson();

  ListReader reader;
  reader.read(SocketMessagePacket::packetData(map));
  auto packet = reader.next();
  ASSERT_TRUE(packet);
  auto decoded = packet->decode();
  ASSERT_TRUE(decoded);
  const auto read = UserPresenceMessage::fromJson(*decoded);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->fields(), f);
  // Comparing ids matters because the reader invents a msg_id when none arrives. A lost key would
  // show up here as a different UUID.
  EXPECT_EQ(read->msgId(), sent.msgId());
  EXPECT_EQ(read->packetId(), sent.packetId());
  EXPECT_EQ(json::dump(read->toJson()), json::dump(sent.toJson()));
}

TEST(UserStatusText, EveryMemberRoundTrips) {
  // The members are listed by hand, so a new one has to be added here to be covered.
  for (auto status : {UserStatus::IDLE, UserStatus::SEND, UserStatus::RECEIVE, UserStatus::GROUP}) {
    EXPECT_EQ(userStatusFromText(userStatusText(status)), status);
  }
  EXPECT_EQ(userStatusText(UserStatus::RECEIVE), "RECEIVE");
  EXPECT_FALSE(userStatusFromText("Idle"));
}

TEST(UserAck, OfflineWithoutPacketType) {
  EnvelopeOptions envelope;
  envelope.msgId = QStringLiteral("M2");
  const UserAckMessage ack(QStringLiteral("PC"), QStringLiteral("PHONE"), UserAckMessage::kOffline,
                           envelope);
  // Unlike the presence, the ack has no packet_type key, and the exact dump keeps it that way.
  EXPECT_EQ(json::dump(ack.toJson()),
            R"({"msg_ver":1,"version":"1","msg_type":"user_ack","msg_id":"M2","packet_id":"M2",)"
            R"("from":"PC","to":"PHONE","ack_type":"offline"})");
  // The constructor defaults the ack type to offline.
  EXPECT_EQ(UserAckMessage(QStringLiteral("PC"), QString()).ackType(), "offline");

  const auto read = UserAckMessage::fromJson(ack.toJson());
  ASSERT_TRUE(read);
  EXPECT_EQ(json::dump(read->toJson()), json::dump(ack.toJson()));

  const auto bare = UserAckMessage::fromJson(Json::parse(R"({"from":"P","to":""})"));
  ASSERT_TRUE(bare);
  // Reading does not apply that default: a missing ack_type stays empty. The version does default
  // to 1 here, and the packet id follows the generated msg_id.
  EXPECT_EQ(bare->ackType(), "");
  EXPECT_EQ(bare->msgVer(), 1);
  EXPECT_EQ(bare->packetId(), bare->msgId());
  EXPECT_FALSE(UserAckMessage::fromJson(Json::parse(R"({"from":"P"})")));
  EXPECT_FALSE(UserAckMessage::fromJson(Json::parse(R"({"from":"P","to":"","ack_type":0})")));
}

TEST(UserKicked, CarriesTheRefusingIdTwice) {
  EnvelopeOptions envelope;
  envelope.msgId = QStringLiteral("M3");
  // The third argument becomes "user" and here equals the sender, so the id appears under both
  // "from" and "user".
  const UserKickedMessage kicked(QStringLiteral("PC"), QStringLiteral("PHONE"),
                                 QStringLiteral("PC"), envelope);
  // packet_type is "message" and differs from msg_type here, while in a presence the two are
  // equal.
  EXPECT_EQ(json::dump(kicked.toJson()),
            R"({"msg_ver":1,"version":"1","msg_type":"user_kicked","msg_id":"M3",)"
            R"("packet_id":"M3","from":"PC","to":"PHONE","user":"PC","packet_type":"message",)"
            R"("subject":"kickoff"})");

  const auto read = UserKickedMessage::fromJson(kicked.toJson());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->user(), "PC");
  EXPECT_EQ(json::dump(read->toJson()), json::dump(kicked.toJson()));
  // Each map has one flaw: first a "user" that is not text, then a missing "from".
  EXPECT_FALSE(UserKickedMessage::fromJson(Json::parse(R"({"from":"P","to":"","user":[]})")));
  EXPECT_FALSE(UserKickedMessage::fromJson(Json::parse(R"({"to":"","user":"P"})")));
}

}  // namespace
}  // namespace zelvo
