// Throws random and malformed input at live connections and at the discovery socket, with a
// fixed initial value for the generator so that every run is the same: the process must stay
// up and well-behaved connections must not notice.

#include <QLoggingCategory>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "socket_test_support.h"
#include "transfer/message/list_reader.h"
#include "transfer/message/socket_message_packet.h"
#include "transfer/socket/discovery.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo::test {
namespace {

// Both tests start their own generator from this value, so neither depends on whether the other
// has run. Changing it changes all of the input.
constexpr std::uint32_t kInitialValue = 0x5A17C0DEu;

// Makes random bytes, texts and JSON from one generator. Each draw shifts the ones after it, so
// adding or removing a draw changes the rest of the run. The standard fixes the output of mt19937
// but not that of its distributions, so a plain remainder keeps the numbers equal across standard
// libraries.
class Chaos {
 public:
  explicit Chaos(std::uint32_t initialValue) : generator_(initialValue) {}

  // Gives 0 to n - 1. n must be positive, as zero would divide by zero.
  int below(int n) { return static_cast<int>(generator_() % static_cast<std::uint32_t>(n)); }
  bool coin() { return below(2) == 0; }

  QByteArray bytes(int maxLength) {
    // The + 1 makes maxLength itself possible, and length 0 is possible too. The memory starts
    // uninitialized because the loop writes every byte.
    QByteArray out(below(maxLength + 1), Qt::Uninitialized);
    for (char& c : out) c = static_cast<char>(below(256));
    return out;
  }

  std::string text() {
    static const char* pieces[] = {
        "",         "10.77.0.2", "#", "10.77.0.2#1.2.3.4", "1.2.3.4#", "::1", "user_presence",
        "\xc3\xa9", "\xff",      "x", "255.255.255.255",   "SEND"};
    std::string out;
    // Counting down draws the length once; a draw in the loop condition would be repeated on each
    // pass.
    for (int i = below(4); i > 0; --i) out += pieces[below(std::size(pieces))];
    return out;
  }

  Json value(int depth) {
    // At depth 0 only the six plain choices remain, so arrays and objects stop nesting. Both
    // nested cases pass depth - 1, so the depth never falls below zero.
    switch (below(depth > 0 ? 8 : 6)) {
      case 0:
        return nullptr;
      case 1:
        return coin();
      case 2:
        // Shifts the unsigned 32-bit draw to the signed range: 0 becomes -2147483648 and
        // 4294967295 becomes 2147483647.
        return static_cast<std::int64_t>(generator_()) - (1ll << 31);
      case 3:
        return static_cast<double>(below(100000)) / 7.0;
      case 4:
      case 5:
        return text();
      case 6: {
        Json array = Json::array();
        for (int i = below(4); i > 0; --i) array.push_back(value(depth - 1));
        return array;
      }
      default:
        return object(depth - 1);
    }
  }

  // Objects made mostly of the keys the readers look at, with values of any type.
  Json object(int depth) {
    static const char* keys[] = {"msg_type", "from",           "to",         "ip",
                                 "presence", "force_response", "status",     "port",
                                 "message",  "features",       "extra_info", "zz"};
    Json map = Json::object();
    // Half of the objects start out as presence messages, so that input gets past the type check
    // and into the field readers. The loop below may still overwrite the type, since msg_type is
    // one of its keys.
    if (coin()) map["msg_type"] = "user_presence";
    for (int i = below(8); i > 0; --i) map[keys[below(std::size(keys))]] = value(depth);
    return map;
  }

 private:
  std::mt19937 generator_;
};

// Takes the length separately from any body, so a test can announce more than it sends. The four
// length bytes go out lowest first.
QByteArray frameHeader(int version, int type, std::uint32_t length) {
  QByteArray header;
  header.append(static_cast<char>(version)).append(static_cast<char>(type));
  for (int shift = 0; shift < 32; shift += 8)
    header.append(static_cast<char>((length >> shift) & 0xFF));
  return header;
}

class SocketFuzzTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZELVO_REQUIRE_PRIVATE_NETWORK();
    // Thousands of malformed inputs would flood the test log.
    QLoggingCategory::setFilterRules(QStringLiteral("zelvo.*=false"));
  }
  // Filter rules hold for the whole process, so they are taken back for the tests that run
  // afterwards.
  void TearDown() override { QLoggingCategory::setFilterRules(QString()); }
};

TEST_F(SocketFuzzTest, MalformedStreamsLeaveOtherConnectionsUntouched) {
  Chaos chaos(kInitialValue);
  LoopbackPair pair;
  ASSERT_TRUE(pair.listen());
  // Production timers: nothing may close for silence during the run.
  auto [witnessPhone, witness] = pair.connect(ConnectionTimings{});
  ASSERT_TRUE(witnessPhone && witness);
  std::vector<Json> witnessGot;
  int witnessDisconnects = 0;
  witness->listen([&](const Json& map) { witnessGot.push_back(map); },
                  [&] { ++witnessDisconnects; });

  // Keeps both ends of one connection together, so erasing an entry drops the phone and our side
  // at the same time.
  struct Attacker {
    std::unique_ptr<FakePhone> phone;
    std::shared_ptr<SocketConnection> connection;
  };
  std::vector<Attacker> attackers;
  int exchanges = 0;
  for (int round = 0; round < 160; ++round) {
    auto [phone, connection] = pair.connect(ConnectionTimings{});
    ASSERT_TRUE(phone && connection) << "round " << round;
    // Attached like a connection in use, so that frames which do parse are also delivered to a
    // callback.
    connection->listen([](const Json&) {}, [] {});
    switch (chaos.below(6)) {
      case 0:
        phone->sendRaw(chaos.bytes(4096));
        break;
      case 1: {  // a frame cut short
        Json map = chaos.object(3);
        const QByteArray frame = SocketMessagePacket::packetData(map);
        // The cut is at most size - 1, so at least one byte is missing and the reader is left
        // waiting in the middle of a frame.
        phone->sendRaw(frame.left(chaos.below(static_cast<int>(frame.size()))));
        break;
      }
      case 2:  // a length beyond the reader's bound
        // The lengths run from kMaxBodyLength + 1 to kMaxBodyLength + 1048576, so even the
        // smallest is over the bound.
        phone->sendRaw(frameHeader(1, 1, ListReader::kMaxBodyLength + 1 + chaos.below(1 << 20)));
        break;
      case 3: {  // well-framed JSON of any shape, possibly several in one write
        QByteArray frames;
        for (int i = chaos.below(5) + 1; i > 0; --i) {
          // The second choice may yield a number, a text, null or an array, which is valid JSON
          // but no message object.
          Json value = chaos.coin() ? chaos.object(3) : chaos.value(3);
          frames += SocketMessagePacket::packetData(value);
        }
        phone->sendRaw(frames);
        break;
      }
      case 4: {  // framing right, body or header bytes wrong
        const QByteArray body = chaos.bytes(512);
        // The announced length matches the body, so the reader gets a complete frame and has to
        // cope with its content and header bytes.
        phone->sendRaw(frameHeader(chaos.below(256), chaos.below(256),
                                   static_cast<std::uint32_t>(body.size())) +
                       body);
        break;
      }
      default: {  // keep-alives and a message trickling in byte by byte
        Json map = chaos.object(2);
        const QByteArray frame =
            SocketMessagePacket::packetData() + SocketMessagePacket::packetData(map);
        // One write per byte, so the header and the body can arrive split at any point and the
        // reader must keep what it has between reads.
        for (char c : frame) phone->sendRaw(QByteArray(1, c));
        break;
      }
    }
    // One choice in three leaves the connection open, so half-finished streams stay around while
    // later rounds run.
    switch (chaos.below(3)) {
      case 0:
        phone->close();
        break;
      case 1:
        phone->halfClose();
        break;
      default:
        break;
    }
    attackers.push_back(Attacker{std::move(phone), std::move(connection)});
    // Drop some older ones, as controllers would.
    if (attackers.size() > 20) attackers.erase(attackers.begin() + chaos.below(20));

    // True in rounds 9, 19 and so on up to 159, which makes 16 exchanges, spread over the run so
    // that a failure shows close to the round that caused it.
    if (round % 10 == 9) {
      ++exchanges;
      Json ping = Json::object();
      ping["msg_type"] = "custom_msg";
      ping["n"] = exchanges;
      witnessPhone->sendFrame(ping);
      // The count must match exactly, so a message that strayed in from another connection would
      // be noticed too.
      ASSERT_TRUE(waitUntil([&] { return static_cast<int>(witnessGot.size()) == exchanges; }))
          << "round " << round;
      witness->sendData(ping);
      auto echoed = witnessPhone->nextMessage();
      ASSERT_TRUE(echoed) << "round " << round;
      EXPECT_EQ((*echoed)["n"], exchanges);
    } else {
      spin(5ms);
    }
  }
  // The numbers must come back as 1, 2, 3 and so on, which rules out lost, repeated or swapped
  // messages.
  for (int i = 0; i < exchanges; ++i)
    EXPECT_EQ(witnessGot[static_cast<std::size_t>(i)]["n"], i + 1);
  EXPECT_EQ(witnessDisconnects, 0);
  EXPECT_TRUE(witnessPhone->isConnected());
}

// Remembers the sender of the latest presence, which the test uses to recognise its closing
// message.
class Counting : public DiscoveryDelegate {
 public:
  void onDiscovered(const UserPresenceMessage& message, const QHostAddress&) override {
    ++count;
    last = message.from();
  }
  int count = 0;
  QString last;
};

TEST_F(SocketFuzzTest, MalformedDatagramsLeaveDiscoveryRunning) {
  PeerNamespace peer;
  ASSERT_TRUE(peer.ok()) << peer.problem();
  FakeDiscoveryPeer phone;
  ASSERT_TRUE(phone.bind(Discovery::kPort, &peer));
  Discovery discovery;
  Counting delegate;
  discovery.addDelegate(&delegate);
  ASSERT_TRUE(discovery.startService(
      [](QHostAddress local, QString to) -> QCoro::Task<std::optional<UserPresenceMessage>> {
        UserPresenceFields fields;
        fields.ip = local.toString();
        co_return UserPresenceMessage(QStringLiteral("PC-ID"), to, fields);
      }));

  // The four kinds of datagram get steadily closer to a real one: raw bytes, JSON of any shape, an
  // object with the readers' keys, and a proper presence message with an odd address.
  Chaos chaos(kInitialValue);
  for (int i = 0; i < 600; ++i) {
    QByteArray datagram;
    switch (chaos.below(4)) {
      case 0:
        // With 28 bytes of IPv4 and UDP headers this is at most 1428 bytes, which fits the usual
        // Ethernet limit of 1500 without being split.
        datagram = chaos.bytes(1400);
        break;
      case 1:
        datagram = QByteArray::fromStdString(json::dump(chaos.value(4)));
        break;
      case 2:
        datagram = QByteArray::fromStdString(json::dump(chaos.object(3)));
        break;
      default: {
        UserPresenceFields fields;
        fields.ip = QString::fromStdString(chaos.text());
        fields.forceResponse = chaos.coin();
        fields.presence = chaos.coin();
        datagram = QByteArray::fromStdString(
            json::dump(UserPresenceMessage(QStringLiteral("FUZZ"), QString(), fields).toJson()));
        break;
      }
    }
    const QHostAddress target =
        chaos.coin() ? QHostAddress(QStringLiteral("255.255.255.255")) : peer.localAddress();
    // The result is not checked, because a single datagram that cannot be sent does not matter
    // here.
    phone.sendTo(target, Discovery::kPort, datagram);
    // A short pause after every 50 datagrams lets discovery read them, so that all 600 do not pile
    // up in the receive buffer, where the surplus would be dropped unread.
    if (i % 50 == 49) spin(5ms);
  }
  spin(200ms);
  EXPECT_TRUE(discovery.isRunning());

  UserPresenceFields fields = FakePhone::phoneFields(QStringLiteral("10.77.0.2"));
  ASSERT_TRUE(phone.sendTo(
      peer.localAddress(), Discovery::kPort,
      QByteArray::fromStdString(json::dump(
          UserPresenceMessage(QStringLiteral("WELL-FORMED"), QString(), fields).toJson()))));
  // isRunning alone would not show that the socket is still being read, so a valid message has to
  // get through as well. None of the generated input uses this sender name, so only this datagram
  // can set it.
  EXPECT_TRUE(waitUntil([&] { return delegate.last == QStringLiteral("WELL-FORMED"); }));
  // The delegate is declared after discovery and is destroyed before it, so it is removed here to
  // leave no pointer to a dead object.
  discovery.removeDelegate(&delegate);
}

}  // namespace
}  // namespace zelvo::test
