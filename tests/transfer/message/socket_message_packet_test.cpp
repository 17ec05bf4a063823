/*
 * Fixes the byte layout of socket frames and the rules for their bodies. A frame is a six-byte
 * header, made of a leading 1, a type byte and a four-byte little-endian length, followed by
 * compact JSON. packetData builds frames from maps, and decode turns a body back into an object or
 * an empty result. The last test joins both ends through ListReader.
 */
#include <gtest/gtest.h>

#include <string>

#include "transfer/message/list_reader.h"
#include "transfer/message/socket_message_packet.h"

namespace zelvo {
namespace {

// Takes ints so that values above 0x7F need no cast at the call, and appends byte by byte so that
// zeros are kept instead of ending the data.
QByteArray bytes(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) out.append(static_cast<char>(v));
  return out;
}

QByteArray body(const QByteArray& frame) { return frame.mid(SocketMessagePacket::kHeaderLength); }

TEST(PacketData, KeepAliveIsSixBytes) {
  // Without a map there is no body: the type byte is 0 instead of 1 and the length is zero.
  EXPECT_EQ(SocketMessagePacket::packetData(), bytes({1, 0, 0, 0, 0, 0}));
}

TEST(PacketData, EmptyObjectFrame) {
  Json map = Json::object();
  EXPECT_EQ(SocketMessagePacket::packetData(map), bytes({1, 1, 2, 0, 0, 0, 0x7B, 0x7D}));
}

TEST(PacketData, LengthIsLittleEndianByteCount) {
  struct Case {
    std::size_t bodyLength;
    QByteArray lengthBytes;
  };
  // 300 is 0x012C, so the low byte 2C comes first and 01 second. The other length fills three
  // bytes, which would expose a writer that handles only two.
  const Case cases[] = {
      {300, bytes({0x2C, 0x01, 0x00, 0x00})},
      {0x012345, bytes({0x45, 0x23, 0x01, 0x00})},
  };
  for (const auto& c : cases) {
    // {"k":"xxx…"} is 8 bytes plus the string.
    Json map = {{"k", std::string(c.bodyLength - 8, 'x')}};
    const QByteArray frame = SocketMessagePacket::packetData(map);
    ASSERT_EQ(static_cast<std::size_t>(frame.size()), 6 + c.bodyLength);
    EXPECT_EQ(frame.mid(2, 4), c.lengthBytes) << c.bodyLength;
  }
  // The length counts UTF-8 bytes, not characters, and key order is kept.
  Json map = Json::object();
  map["b"] = 1;
  map["a"] = "é";
  const QByteArray frame = SocketMessagePacket::packetData(map);
  EXPECT_EQ(body(frame), QByteArray("{\"b\":1,\"a\":\"\xC3\xA9\"}"));
  // {"b":1,"a":"é"} has 15 characters but 16 bytes, as é takes two in UTF-8. The length is below
  // 256, so its first byte holds all of it.
  EXPECT_EQ(static_cast<unsigned char>(frame[2]), 16);
}

TEST(PacketData, NestedMessageTravelsAsJsonText) {
  struct Case {
    const char* message;  // JSON of the "message" value given
    const char* wire;     // JSON of the value put on the wire
  };
  // Lists, objects and numbers are dumped into a string. Text is passed through without a second
  // pair of quotes, and null stays null.
  const Case cases[] = {
      {R"([1,{"a":"b"}])", R"("[1,{\"a\":\"b\"}]")"},
      {R"({"sid":"S","count":2})", R"("{\"sid\":\"S\",\"count\":2}")"},
      {R"("already text")", R"("already text")"},
      {"null", "null"},
      {"5", R"("5")"},
  };
  for (const auto& c : cases) {
    Json map = Json::object();
    map["msg_type"] = "x";
    map["message"] = Json::parse(c.message);
    // A key after "message" reveals a rewrite that removes the value and appends it at the end.
    map["after"] = true;
    const QByteArray frame = SocketMessagePacket::packetData(map);
    const std::string expected =
        std::string(R"({"msg_type":"x","message":)") + c.wire + R"(,"after":true})";
    EXPECT_EQ(body(frame).toStdString(), expected) << c.message;
    // The caller's map is changed in place, keeping the key's position.
    EXPECT_EQ(json::dump(map), expected) << c.message;
  }
}

TEST(PacketDecode, ObjectsOnly) {
  struct Case {
    QByteArray body;
    bool decodes;
  };
  const Case cases[] = {
      {"", false},
      {"{}", true},
      {"{\"a\":[1,2],\"b\":\"\xC3\xA9\"}", true},
      {"[1,2]", false},
      {"\"text\"", false},
      {"42", false},
      {"{\"a\":\"\xFF\"}", false},     // not UTF-8
      {"{\"a\":\"\xC3\"}", false},     // truncated sequence
      {"{\"a\":\"\\ud800\"}", false},  // lone surrogate
      {"{\"a\":", false},
      {"{} {}", false},
  };
  for (const auto& c : cases) {
    // Building the packet directly bypasses the reader, so only decode judges the body.
    SocketMessagePacket packet{SocketMessagePacket::kJson,
                               static_cast<std::uint32_t>(c.body.size()), c.body};
    EXPECT_EQ(packet.decode().has_value(), c.decodes) << c.body.toStdString();
  }
}

TEST(PacketDecode, RoundTripThroughReaderKeepsOrderAndText) {
  Json map = Json::object();
  map["z"] = "Grüße 👋";
  map["a"] = Json::array({1, 2.5, nullptr});
  map["message"] = Json{{"inner", true}};
  const QByteArray frame = SocketMessagePacket::packetData(map);

  ListReader reader;
  reader.read(frame);
  auto packet = reader.next();
  ASSERT_TRUE(packet);
  EXPECT_EQ(packet->packetType, SocketMessagePacket::kJson);
  auto decoded = packet->decode();
  ASSERT_TRUE(decoded);
  // packetData has already turned the map's "message" into text, so both sides hold the string
  // form. Decoding does not expand it again.
  EXPECT_EQ(json::dump(*decoded), json::dump(map));
  EXPECT_EQ((*decoded)["message"], R"({"inner":true})");
}

}  // namespace
}  // namespace zelvo
