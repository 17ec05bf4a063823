// Arbitrary bytes (or, when they are not JSON, an object built from them with the presence keys)
// go through the presence, ack and kick readers; whatever a reader accepts must read back from
// its own output and give the same output again.
#include <QLoggingCategory>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/json.h"
#include "transfer/message/list_reader.h"
#include "transfer/message/socket_message_packet.h"
#include "transfer/message/user_ack_message.h"
#include "transfer/message/user_kicked_message.h"
#include "transfer/message/user_presence_message.h"

namespace {

void check(bool condition, const char* what) {
  // An explicit abort, unlike assert, also works in builds that define NDEBUG. It never returns,
  // so callers may dereference an optional right after checking it.
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

// Entries are picked by position from an input byte, so inserting or reordering keys changes what
// saved inputs build.
constexpr const char* kKeys[] = {"msg_ver",
                                 "version",
                                 "msg_type",
                                 "msg_id",
                                 "packet_id",
                                 "from",
                                 "to",
                                 "packet_type",
                                 "ip",
                                 "os_type",
                                 "status",
                                 "presence",
                                 "screen_height",
                                 "nickname",
                                 "user_icon",
                                 "app_id",
                                 "force_response",
                                 "screen_width",
                                 "os_ver",
                                 "release_channel",
                                 "port",
                                 "device_category",
                                 "device_model",
                                 "app_ver",
                                 "features",
                                 "user_name",
                                 "extra_info",
                                 "ack_type",
                                 "user",
                                 "subject"};
// The modulus for key picks: with 30 keys, byte 41 gives index 11, "presence". One byte does the
// picking, so entries past the 256th could not be reached.
constexpr std::size_t kKeyCount = sizeof(kKeys) / sizeof(kKeys[0]);

// A read cursor over bytes it does not own. value() takes it by reference so that nested calls
// keep advancing the same position.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  // Past the end this gives 0 without moving, which value() turns into null, so a value cut short
  // by the end of the input still completes.
  std::uint8_t next() { return empty() ? 0 : data_[pos_++]; }
  std::string text() {
    std::string out;
    // The first byte sets the length, 0 to 7: byte 11 asks for 11 % 8 = 3 characters. Fewer come
    // back when the input ends first.
    for (std::size_t n = next() % 8; n > 0 && !empty(); --n)
      out.push_back(static_cast<char>(next()));
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

zelvo::Json value(Bytes& in, int depth) {
  // The first byte picks the kind, and both 8 and 9 fall to the object case. Depth 3 still allows
  // arrays and objects but leaves them empty, which bounds the recursion.
  switch (in.next() % 10) {
    case 0:
      return nullptr;
    case 1:
      return (in.next() & 1) != 0;
    case 2:
      // A signed byte times an unsigned one, from -128 * 255 = -32640 to 127 * 255 = 32385, so
      // ports and screen sizes get negative values as well as plausible ones.
      return static_cast<std::int64_t>(static_cast<std::int8_t>(in.next())) * in.next();
    case 3:
      // Sevenths mostly have no exact binary form, so they test whether doubles survive being
      // written and read. Byte 14 gives a whole 2.0, byte 1 gives 0.142857...
      return static_cast<double>(static_cast<std::int8_t>(in.next())) / 7.0;
    case 4:
      // A number as text, from "-100" to "155", for fields that may arrive as a string.
      return std::to_string(static_cast<int>(in.next()) - 100);
    case 5: {
      // Holds both "SEND" and "send", so a reader's handling of letter case gets exercised.
      static constexpr const char* kWords[] = {"IDLE", "SEND", "RECEIVE", "GROUP", "send", ""};
      return kWords[in.next() % 6];
    }
    case 6: {
      std::string s = in.text();
      // Keep it valid UTF-8: the parser would refuse it anyway.
      for (auto& c : s) c = static_cast<char>(c & 0x7F);
      return s;
    }
    case 7: {
      zelvo::Json array = zelvo::Json::array();
      if (depth < 3) {
        for (int n = in.next() % 3; n > 0; --n) array.push_back(value(in, depth + 1));
      }
      return array;
    }
    default: {
      zelvo::Json object = zelvo::Json::object();
      if (depth < 3) {
        for (int n = in.next() % 3; n > 0; --n)
          object[kKeys[in.next() % kKeyCount]] = value(in, depth + 1);
      }
      return object;
    }
  }
}

// An object with mostly well-typed presence keys, so the readers get past the required ones.
zelvo::Json presenceShaped(Bytes in) {
  zelvo::Json map = zelvo::Json::object();
  // Bits 0 to 2 decide which of these keys are set, and bit 3 is the value of "presence". Base 13
  // (binary 1101) sets "from" and a true "presence" but no "to". The loop after them may overwrite
  // any of the three. It ends because each round uses up at least one byte.
  const std::uint8_t base = in.next();
  if (base & 1) map["from"] = "A";
  if (base & 2) map["to"] = "";
  if (base & 4) map["presence"] = (base & 8) != 0;
  while (!in.empty()) map[kKeys[in.next() % kKeyCount]] = value(in, 0);
  return map;
}

template <class M>
void roundTrip(const zelvo::Json& map) {
  // Rejected input ends the test here. Accepted input goes through two legs: directly back through
  // fromJson, then framed as on a socket and read by ListReader.
  auto message = M::fromJson(map);
  if (!message) return;
  const zelvo::Json written = message->toJson();
  auto again = M::fromJson(written);
  check(again.has_value(), "own output reads back");
  // Compared as text, which is stricter than comparing values: 1 and 1.0 can be equal as numbers
  // but are written differently.
  check(zelvo::json::dump(again->toJson()) == zelvo::json::dump(written), "stable output");

  // The encoder gets its own copy, so nothing it does to its argument can change written.
  zelvo::Json onWire = written;
  zelvo::ListReader reader;
  reader.read(zelvo::SocketMessagePacket::packetData(onWire));
  auto packet = reader.next();
  check(packet.has_value(), "framed output is one packet");
  auto decoded = packet->decode();
  // This leg asks only that the decoded body is accepted again. It does not compare the fields
  // with written.
  check(decoded.has_value() && M::fromJson(*decoded).has_value(), "framed output reads back");
}

}  // namespace

// Wrong versions and oversize frames are everyday input here: their log lines would only slow
// the run down.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QLoggingCategory::setFilterRules(QStringLiteral("zelvo.message.*=false"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<zelvo::Json> map = zelvo::json::parse(text);
  // Input that is not JSON is read again from its first byte, which now serves as the base flags.
  // Empty input has base 0 and no further keys, giving an empty object if it did not parse.
  if (!map) map = presenceShaped(Bytes(data, size));
  // The three readers share one map and take it as const, so their order does not matter and each
  // also sees messages meant for the others.
  roundTrip<zelvo::UserPresenceMessage>(*map);
  roundTrip<zelvo::UserAckMessage>(*map);
  roundTrip<zelvo::UserKickedMessage>(*map);
  return 0;
}
