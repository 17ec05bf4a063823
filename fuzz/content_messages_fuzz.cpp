// Every reader of the content-sharing messages on arbitrary input. Bytes that are JSON are read
// as they are; other bytes drive a generator of message-shaped objects (right keys, varied
// values), so the readers also see inputs that get past their first checks. Whatever a reader
// accepts must write a map that reads back to the same map, also with "message" as a string.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "common/json.h"
#include "transfer/message/cancel_shared_item_message.h"
#include "transfer/message/cancel_shared_items_message.h"
#include "transfer/message/content_item.h"
#include "transfer/message/content_item_error_message.h"
#include "transfer/message/content_item_exist_message.h"
#include "transfer/message/content_items_message.h"
#include "transfer/message/content_notify_message.h"
#include "transfer/message/contents_session_message.h"

namespace {

using zelvo::Json;
namespace json = zelvo::json;

// object() and mutate() draw key names from this table. A key missing here, such as "partType",
// reaches the readers only through the fixed shapes below or through input that is JSON already.
constexpr const char* kKeys[] = {
    "msg_ver",     "version",       "msg_type",      "msg_id",      "packet_id",   "from",
    "to",          "nickname",      "packet_type",   "subject",     "message",     "record_id",
    "rid",         "record_type",   "timestamp",     "autoopen",    "sid",         "portal",
    "has_item",    "subtype",       "url",           "rawfile_ext", "rawfilename", "sender",
    "time",        "datemodified",  "last_time",     "type",        "id",          "ver",
    "name",        "has_thumbnail", "filepath",      "filesize",    "parts",       "orientation",
    "duration",    "format",        "split_names",   "appname",     "packagename", "versionname",
    "versioncode", "extra",         "is_collection", "item_id",     "item_type",   "share_type",
    "error_code",  "record_ids",    "start",         "end",         "count",       "size",
    "contents",    "collection",    "item_count",    "tree",        "children",    "last_modified",
    "mimetype",    "deviceId"};

// Numbers and JSON written as text, a wrong-case "Photo" and multi-byte characters. The last entry
// is six plain characters starting with a backslash, not a NUL. text() builds its other strings
// from printable ASCII, so non-ASCII values come from this table.
constexpr const char* kTexts[] = {"",     "1",    "2", "x",     "photo", "video", "Photo",
                                  "file", "app",  "0", "-1",    "1e3",   "[]",    "{}",
                                  "[{}]", "null", "é", "a.JPG", "/p/q",  "🙂",  "\\u0000"};

// Turns fuzz bytes into Json by taking each decision from one shared provider, so the same input
// always builds the same value. Once the bytes run out, a ranged draw gives its lower bound: loop
// counts become 0 and any() returns null, which ends the building.
class Generator {
 public:
  explicit Generator(FuzzedDataProvider& in) : in_(in) {}

  Json any(int depth) {
    // Cases 6 to 8 nest further, so above depth 5 only the scalar cases 0 to 5 can be drawn. An
    // object costs two levels, one here and one in object(): any(5) may still open an object,
    // whose values are then made by any(7) and are scalars.
    switch (in_.ConsumeIntegralInRange(0, depth > 5 ? 5 : 8)) {
      case 0:
        return nullptr;
      case 1:
        return in_.ConsumeBool();
      case 2:
        return integer();
      case 3:
        return in_.ConsumeFloatingPoint<double>();
      case 4:
        return text();
      case 5:
        // Keeps small numbers, as used by fields like record_type, likely beside the full-range
        // draws of integer().
        return in_.ConsumeIntegralInRange(0, 9);
      case 6: {
        Json list = Json::array();
        for (int n = in_.ConsumeIntegralInRange(0, 4); n > 0; --n) list.push_back(any(depth + 1));
        return list;
      }
      case 7:
        return object(depth + 1);
      default:
        return json::dump(object(depth + 1));  // a nested payload in its wire form
    }
  }

  Json object(int depth) {
    Json map = Json::object();
    // A key drawn twice overwrites its earlier value, so the map can hold fewer keys than the
    // count drawn.
    for (int n = in_.ConsumeIntegralInRange(0, 8); n > 0; --n) {
      map[in_.PickValueInArray(kKeys)] = any(depth + 1);
    }
    return map;
  }

  // A well-formed message of one kind, then a few keys replaced, removed or added.
  Json message() {
    Json map;
    // Each case has the shape one reader expects. The default is a bare item, because ContentItem
    // is also read on its own and not just inside a content_items list.
    switch (in_.ConsumeIntegralInRange(0, 7)) {
      case 0:
        map = envelope("content_items");
        map["message"] = Json::array();
        for (int n = in_.ConsumeIntegralInRange(0, 3); n > 0; --n) map["message"].push_back(item());
        break;
      case 1:
        map = envelope("content_item_exist");
        map["message"] = {{"is_collection", in_.ConsumeBool()},
                          {"item_id", "I"},
                          {"record_id", "R"},
                          {"item_type", "photo"}};
        break;
      case 2:
        map = envelope("content_item_error");
        map["message"] = {{"record_id", "R"}, {"share_type", 0}, {"error_code", 7}};
        break;
      case 3:
        map = envelope("cancel_shared_item");
        map["message"] = {{"record_id", "R"}, {"share_type", 1}};
        break;
      case 4:
        map = envelope("cancel_shared_records");
        map["message"] = {
            {"record_ids", Json::array({"R1", "R2"})}, {"share_type", 0}, {"start", 0}, {"end", 0}};
        break;
      case 5:
        map = envelope("contents_session");
        map["message"] = {{"sid", "S"}, {"count", 2}, {"portal", "sharezone"}};
        break;
      case 6:
        map = envelope("contents_notify");
        // This kind carries its payload under "contents" and has no "message", so the conversion
        // to a string below passes it by.
        map["contents"] = Json::array({collectionRecord()});
        break;
      default:
        map = item();
        break;
    }
    // Done before mutate(), which does not look inside strings: a payload turned into text stays
    // well formed unless the whole value is replaced or removed.
    if (in_.ConsumeBool() && map.contains("message")) map["message"] = json::dump(map["message"]);
    mutate(map, 0);
    return map;
  }

 private:
  Json integer() {
    // Covers the full signed range, unsigned values above the signed maximum, and the
    // neighbourhood of zero, where sign and boundary checks sit.
    switch (in_.ConsumeIntegralInRange(0, 2)) {
      case 0:
        return in_.ConsumeIntegral<std::int64_t>();
      case 1:
        return in_.ConsumeIntegral<std::uint64_t>();
      default:
        return in_.ConsumeIntegralInRange<std::int64_t>(-2, 3);
    }
  }

  Json text() {
    if (in_.ConsumeBool()) return in_.PickValueInArray(kTexts);
    std::string s = in_.ConsumeRandomLengthString(16);
    // Maps each byte into 0x20 to 0x7e, so the string is always valid UTF-8. For example 0xff is
    // 255, 255 % 95 is 65, and 0x20 + 65 gives 'a'. Without the unsigned cast a negative char
    // would give a negative remainder.
    for (char& c : s) c = static_cast<char>(0x20 + (static_cast<unsigned char>(c) % 0x5f));
    return s;
  }

  Json envelope(const char* type) {
    return {{"msg_ver", 1},     {"version", "1"}, {"msg_type", type}, {"msg_id", "M"},
            {"packet_id", "M"}, {"from", "A"},    {"to", "B"}};
  }

  Json item() {
    // The ids are fixed, so a content_items message with several items starts out with duplicate
    // record ids.
    return {{"record_id", "R"},
            {"record_type", 0},
            {"timestamp", 1},
            {"sid", "S"},
            {"time", 2},
            {"type", "photo"},
            {"id", "I"},
            {"ver", ""},
            {"name", "a.jpg"},
            {"filesize", 10},
            {"parts", Json::array()},
            {"split_names", Json::array({"x"})},
            {"extra", {{"partType", "parts"}}}};
  }

  Json node(int depth) {
    // Depths 0 and 1 are collections with two children each and depth 2 is a leaf without
    // "children", so node(0) yields 1 + 2 + 4 = 7 nodes.
    Json n = {{"is_collection", depth < 2}, {"id", "n"}, {"name", "f"}, {"last_modified", 3}};
    if (depth < 2) n["children"] = Json::array({node(depth + 1), node(depth + 1)});
    return n;
  }

  Json collectionRecord() {
    return {{"record_id", "R"},
            {"record_type", 1},
            {"sid", "S"},
            {"timestamp", 1},
            {"autoopen", false},
            {"collection",
             {{"type", "file"},
              {"id", "i"},
              {"version", "1"},
              {"name", "A"},
              {"size", 30},
              {"item_count", 2},
              {"has_thumbnail", false},
              {"tree", node(0)}}}};
  }

  // Replaces, removes or adds keys, also inside nested objects and arrays.
  void mutate(Json& value, int depth) {
    // In a contents_notify message the path contents, record, collection, tree, children, child
    // node uses depths 1 to 6. Keys of that child node can still change, but its own children are
    // out of reach.
    if (depth > 6) return;
    if (value.is_object()) {
      // Emptiness is tested again each round because an erase may have removed the last key, and
      // size() - 1 would then wrap around. The iterator is also fetched anew, since erasing or
      // adding keys can invalidate it. A draw of 0 leaves this object unchanged, so intact
      // messages get through too.
      for (int n = in_.ConsumeIntegralInRange(0, 2); n > 0 && !value.empty(); --n) {
        auto it = value.begin();
        std::advance(it, in_.ConsumeIntegralInRange<std::size_t>(0, value.size() - 1));
        switch (in_.ConsumeIntegralInRange(0, 3)) {
          case 0:
            value.erase(it);
            break;
          case 1:
            *it = any(depth);
            break;
          case 2:
            mutate(*it, depth + 1);
            break;
          default:
            // The key may already exist, in which case this replaces its value instead of adding
            // one.
            value[in_.PickValueInArray(kKeys)] = any(depth);
            break;
        }
      }
    } else if (value.is_array() && !value.empty()) {
      // Only descends into one element. Scalars are left alone, so a list such as ["R1", "R2"]
      // changes only when the object holding it replaces or removes it whole.
      mutate(value[in_.ConsumeIntegralInRange<std::size_t>(0, value.size() - 1)], depth + 1);
    }
  }

  // Not owned: the provider must outlive the generator.
  FuzzedDataProvider& in_;
};

Json onWire(Json map) {
  // A message that is already a string stays as it is, since dumping it again would quote it
  // twice. Null or absent messages also pass through unchanged.
  if (auto it = map.find("message"); it != map.end() && !it->is_null() && !it->is_string()) {
    *it = json::dump(*it);
  }
  return map;
}

template <class T>
void roundTrip(const Json& input) {
  // Refusing the input is a valid result. What is accepted gets compared with the reader's own
  // first output, not with the input, so a reader may drop unknown keys or normalise values.
  auto first = T::fromJson(input);
  if (!first) return;
  const Json written = first->toJson();
  (void)json::dump(written);
  for (const Json& again : {written, onWire(written)}) {
    auto second = T::fromJson(again);
    // Both forms must give the same map, so a "message" read from a string has to be written again
    // just as it was in the first output.
    if (!second || second->toJson() != written) std::abort();
  }
}

void readAll(const Json& value) {
  // Every reader gets every value whatever its msg_type says, so each one also meets messages
  // shaped for the others.
  roundTrip<zelvo::ContentItemsMessage>(value);
  roundTrip<zelvo::ContentItemExistMessage>(value);
  roundTrip<zelvo::ContentItemErrorMessage>(value);
  roundTrip<zelvo::CancelSharedItemMessage>(value);
  roundTrip<zelvo::CancelSharedItemsMessage>(value);
  roundTrip<zelvo::ContentsSessionMessage>(value);
  roundTrip<zelvo::ContentNotifyMessage>(value);
  roundTrip<zelvo::ContentItem>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto parsed = json::parse(text)) {
    readAll(*parsed);
    return 0;
  }
  FuzzedDataProvider in(data, size);
  Generator generator(in);
  // The bytes that failed to parse are used again from the start as decisions. The first one picks
  // between a nearly valid message and a loose object of known keys.
  readAll(in.ConsumeBool() ? generator.message() : generator.object(0));
  return 0;
}
