/*
 * Checks five message classes for their written form, their round trip and what their readers
 * refuse. A table holds one message of each class as a Json map, together with a reader that hides
 * the class, so the same case can run over all of them. A payload may arrive as an object or
 * array, or as a string holding that Json, and the tests feed both forms. Envelope rules and
 * payload rules are tested apart, because the classes differ in how strict they are about each.
 */
#include <gtest/gtest.h>

#include <functional>

#include "transfer/message/cancel_shared_item_message.h"
#include "transfer/message/cancel_shared_items_message.h"
#include "transfer/message/content_item_error_message.h"
#include "transfer/message/content_item_exist_message.h"
#include "transfer/message/content_items_message.h"

namespace zelvo {
namespace {

// Pins the message id to "M", which is also written as packet_id, so that whole messages can be
// compared as text.
const EnvelopeOptions kFixed{QStringLiteral("M"), std::nullopt, std::nullopt, std::nullopt};
const std::string kEnvelope = R"("msg_ver":1,"version":"1",)";

// Returns an object that is still open and ends in a comma: the caller must append at least one
// more key and the closing brace.
std::string head(const char* type) {
  return "{" + kEnvelope + R"("msg_type":")" + type +
         R"(","msg_id":"M","packet_id":"M","from":"A","to":"B",)";
}

// What the frame encoder does to a map before it goes on the wire.
Json asOnWire(Json map) {
  // A payload that is already a string is left alone, so it is not encoded twice. Testing for the
  // key first matters, since indexing a missing key would insert a null message.
  if (map.contains("message") && !map["message"].is_string()) {
    map["message"] = json::dump(map["message"]);
  }
  return map;
}

ContentItem smallItem(const char* id) {
  ContentItem item;
  item.recordId = QString::fromLatin1(id);
  item.id = QStringLiteral("/sdcard/") + QString::fromLatin1(id);
  item.name = QString::fromLatin1(id);
  item.filesize = 10;
  item.time = 1700000000000;
  return item;
}

// Each reader, seen through the map it writes back (nullopt when it rejects).
using Reader = std::function<std::optional<Json>(const Json&)>;
// Turns a message class into a plain function, so readers of different classes fit in one table.
// The result is the map written back after reading, which lets tests see the defaults and
// conversions the reader applied.
template <class M>
Reader readerOf() {
  return [](const Json& map) -> std::optional<Json> {
    if (auto m = M::fromJson(map)) return m->toJson();
    return std::nullopt;
  };
}

struct Kind {
  const char* name;
  Json written;  // what the PC writes for this kind
  Reader read;
};

// The order is part of the contract: other tests pick entries by index and list expected values by
// column. Add new kinds at the end, and extend the expected arrays with them.
std::vector<Kind> allKinds() {
  return {
      {"content_items",
       ContentItemsMessage(QStringLiteral("A"), QStringLiteral("B"),
                           {smallItem("r1"), smallItem("r2")}, kFixed)
           .toJson(),
       readerOf<ContentItemsMessage>()},
      {"content_item_exist",
       ContentItemExistMessage(QStringLiteral("A"), QStringLiteral("B"), false, QStringLiteral("I"),
                               QStringLiteral("R"), MediaType::photo, kFixed)
           .toJson(),
       readerOf<ContentItemExistMessage>()},
      {"content_item_error",
       ContentItemErrorMessage(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("R"),
                               ShareType_SEND, 7, kFixed)
           .toJson(),
       readerOf<ContentItemErrorMessage>()},
      {"cancel_shared_item",
       CancelSharedItemMessage(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("R"),
                               ShareType_RECEIVE, kFixed)
           .toJson(),
       readerOf<CancelSharedItemMessage>()},
      {"cancel_shared_records",
       CancelSharedItemsMessage(QStringLiteral("A"), QStringLiteral("B"),
                                {QStringLiteral("R1"), QStringLiteral("R2")}, ShareType_SEND, 0, 0,
                                kFixed)
           .toJson(),
       readerOf<CancelSharedItemsMessage>()},
  };
}

TEST(ContentMessagesWrite, ExactBytes) {
  const auto kinds = allKinds();
  // Before the wire step the items sit in the message as an array of objects, not as a string.
  const std::string items =
      "[" + json::dump(smallItem("r1").toJson()) + "," + json::dump(smallItem("r2").toJson()) + "]";
  // One entry per kind, in table order. The error message is the only one here without packet_type
  // and subject. Share types appear as numbers: SEND is 0 and RECEIVE is 1.
  const std::string expected[] = {
      head("content_items") + R"("packet_type":"message","subject":"notify","message":)" + items +
          "}",
      head("content_item_exist") +
          R"("packet_type":"message","subject":"item_exists","message":{"is_collection":false,)"
          R"("item_id":"I","record_id":"R","item_type":"photo"}})",
      head("content_item_error") + R"("message":{"record_id":"R","share_type":0,"error_code":7}})",
      head("cancel_shared_item") +
          R"("packet_type":"message","subject":"cancel_item","message":{"record_id":"R",)"
          R"("share_type":1}})",
      head("cancel_shared_records") +
          R"("packet_type":"message","subject":"cancel_shared_records","message":{"record_ids":)"
          R"(["R1","R2"],"share_type":0,"start":0,"end":0}})",
  };
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(json::dump(kinds[i].written), expected[i]) << kinds[i].name;
  }
}

TEST(ContentMessagesWrite, ExistForACollectionCarriesNoItemType) {
  // No fixed id is passed here, so only the payload is compared. Without a media type the
  // item_type key is left out, not written as null.
  const Json map = ContentItemExistMessage(QStringLiteral("A"), QStringLiteral("B"), true,
                                           QStringLiteral("I"), QStringLiteral("R"))
                       .toJson();
  EXPECT_EQ(json::dump(map["message"]), R"({"is_collection":true,"item_id":"I","record_id":"R"})");
}

TEST(ContentMessagesRead, RoundTripFromWireStringAndFromObject) {
  for (const auto& kind : allKinds()) {
    const Json wire = asOnWire(kind.written);
    // Makes sure the two reads below really see different forms, a string payload and a structured
    // one.
    ASSERT_TRUE(wire["message"].is_string()) << kind.name;
    // The reader returns an optional, and an empty one never equals a map, so a rejection fails
    // here too.
    EXPECT_EQ(kind.read(wire), kind.written) << kind.name;
    EXPECT_EQ(kind.read(kind.written), kind.written) << kind.name;
  }
}

TEST(ContentMessagesRead, ItemsKeepTheirContent) {
  const auto read = ContentItemsMessage::fromJson(asOnWire(allKinds()[0].written));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->message().size(), 2u);
  EXPECT_EQ(read->message()[1].recordId, QStringLiteral("r2"));
  // This value needs more than 32 bits, so a narrowing on the way through the string payload would
  // show.
  EXPECT_EQ(read->message()[1].time, 1700000000000);
}

// Envelope rules differ per class. Expected msg_ver per kind, in allKinds() order; kRejected
// marks a rejection.
constexpr std::int64_t kRejected = -999;
TEST(ContentMessagesRead, EnvelopeRulesPerClass) {
  struct Case {
    const char* patch;
    // One column per kind. The loop below indexes it by the number of kinds, so a sixth kind
    // without a sixth column would read past the end.
    std::int64_t msgVer[5];
  };
  // A null in a patch stands for a missing key. Without msg_ver the kinds default to 1, but
  // cancel_shared_item to 0. The text "2" is read as 2 by content_items and cancel_shared_item and
  // refused by the others. Only content_item_exist can do without from or to, yet a number in from
  // is refused by all five.
  const Case cases[] = {
      {R"({"msg_ver":3})", {3, 3, 3, 3, 3}},
      {R"({"msg_ver":null})", {1, 1, 1, 0, 1}},
      {R"({"msg_ver":"2"})", {2, kRejected, kRejected, 2, kRejected}},
      {R"({"msg_ver":"x"})", {1, kRejected, kRejected, 0, kRejected}},
      {R"({"msg_ver":2.5})", {kRejected, kRejected, kRejected, 0, kRejected}},
      {R"({"msg_ver":true})", {kRejected, kRejected, kRejected, 0, kRejected}},
      {R"({"from":null})", {kRejected, 1, kRejected, kRejected, kRejected}},
      {R"({"to":null})", {kRejected, 1, kRejected, kRejected, kRejected}},
      {R"({"from":5})", {kRejected, kRejected, kRejected, kRejected, kRejected}},
      {R"({"version":1})", {kRejected, kRejected, kRejected, kRejected, kRejected}},
      {R"({"msg_id":7})", {kRejected, kRejected, kRejected, kRejected, kRejected}},
      {R"({"packet_id":[]})", {kRejected, kRejected, kRejected, kRejected, kRejected}},
  };
  const auto kinds = allKinds();
  for (const auto& c : cases) {
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      Json map = asOnWire(kinds[k].written);
      const Json patch = Json::parse(c.patch);
      for (const auto& [key, value] : patch.items()) {
        if (value.is_null()) {
          // Erasing here means these cases test absence, not a key that is present with a null
          // value.
          map.erase(key);
        } else {
          map[key] = value;
        }
      }
      const auto read = kinds[k].read(map);
      if (c.msgVer[k] == kRejected) {
        EXPECT_FALSE(read) << kinds[k].name << " " << c.patch;
      } else {
        ASSERT_TRUE(read) << kinds[k].name << " " << c.patch;
        EXPECT_EQ((*read)["msg_ver"], c.msgVer[k]) << kinds[k].name << " " << c.patch;
      }
    }
  }
}

TEST(ContentMessagesRead, AbsentIdsAndVersionTakeDefaults) {
  for (const auto& kind : allKinds()) {
    Json map = kind.written;
    map.erase("msg_id");
    map.erase("version");
    auto read = kind.read(map);
    ASSERT_TRUE(read) << kind.name;
    EXPECT_EQ((*read)["version"], "1");
    // A packet_id that was sent is not overwritten by the newly made msg_id.
    EXPECT_EQ((*read)["packet_id"], "M") << kind.name;  // kept as read
    // 36 characters is the length of a UUID as text with hyphens and without braces. The value is
    // new on each read, so only its length can be checked.
    EXPECT_EQ((*read)["msg_id"].get<std::string>().size(), 36u) << kind.name;

    map.erase("packet_id");
    read = kind.read(map);
    ASSERT_TRUE(read);
    // With both ids gone, packet_id takes over the generated msg_id.
    EXPECT_EQ((*read)["packet_id"], (*read)["msg_id"]) << kind.name;
  }
}

TEST(ContentMessagesRead, ExistIsLenientButNeedsAPayload) {
  // There is no from, no to, and the payload is an empty object in a string: missing members
  // become empty text or false.
  Json map = Json::parse(R"({"msg_type":"content_item_exist","message":"{}"})");
  auto read = ContentItemExistMessage::fromJson(map);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->from(), QString());
  EXPECT_EQ(read->itemId(), QString());
  EXPECT_EQ(read->recordId(), QString());
  EXPECT_FALSE(read->isCollection());

  // Missing members are fine, but a member of the wrong type is not. Each entry is parsed as Json
  // first, so the quoted one reaches the reader as a string that then fails to parse as a payload.
  for (const char* payload : {R"(null)", R"("not json")", R"([])", R"({"is_collection":"yes"})",
                              R"({"item_id":3})", R"({"item_type":1})"}) {
    map["message"] = Json::parse(payload);
    EXPECT_FALSE(ContentItemExistMessage::fromJson(map)) << payload;
  }
}

TEST(ContentMessagesRead, PayloadRules) {
  struct Case {
    std::size_t kind;  // index in allKinds()
    const char* message;
    bool accepted;
  };
  // Quoted entries arrive as strings and are parsed again by the reader, so "[]" is accepted like
  // []. One incomplete item rejects the whole content_items list, while an empty list passes. The
  // error message accepts an unknown share_type of 5; both cancel messages refuse 2. For the
  // cancel of several records, start and end are required, and so is record_ids, though it may be
  // empty.
  const Case cases[] = {
      {0, R"(null)", false},
      {0, R"("[")", false},
      {0, R"({})", false},
      {0, R"("{}")", false},
      {0, R"([])", true},
      {0, R"("[]")", true},
      {0, R"([{"record_id":"r"}])", false},
      {2, R"("garbage")", false},
      {2, R"([1])", false},
      {2, R"({"record_id":"R","share_type":0.9,"error_code":7.2})", true},
      {2, R"({"record_id":"R","share_type":5,"error_code":42})", true},
      {2, R"({"record_id":"R","share_type":0})", false},
      {2, R"({"record_id":"R","share_type":"0","error_code":7})", false},
      {3, R"({"record_id":"R","share_type":1.0})", true},
      {3, R"({"record_id":"R","share_type":2})", false},
      {3, R"({"share_type":0})", false},
      {3, R"("x")", false},
      {4, R"({"record_ids":[],"share_type":1,"start":0,"end":0})", true},
      {4, R"({"record_ids":["a"],"share_type":2,"start":0,"end":0})", false},
      {4, R"({"record_ids":["a"],"share_type":-1,"start":0,"end":0})", false},
      {4, R"({"record_ids":"a","share_type":0,"start":0,"end":0})", false},
      {4, R"({"share_type":0,"start":0,"end":0})", false},
      {4, R"({"record_ids":["a"],"share_type":0,"end":0})", false},
      {4, R"({"record_ids":["a"],"share_type":0,"start":"0","end":0})", false},
  };
  const auto kinds = allKinds();
  for (const auto& c : cases) {
    Json map = kinds[c.kind].written;
    map["message"] = Json::parse(c.message);
    EXPECT_EQ(kinds[c.kind].read(map).has_value(), c.accepted)
        << kinds[c.kind].name << " " << c.message;
  }
}

TEST(ContentMessagesRead, NumbersAreTruncatedAndIdsTakenAsText) {
  Json error = allKinds()[2].written;
  // Assigning raw text stores a Json string, so this payload takes the wire path. Both numbers
  // lose their fraction: 0.9 becomes 0 and 7.8 becomes 7.
  error["message"] = R"({"record_id":"R","share_type":0.9,"error_code":7.8})";
  const auto e = ContentItemErrorMessage::fromJson(error);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->shareType(), 0);
  EXPECT_EQ(e->errorCode(), 7);

  Json cancel = allKinds()[4].written;
  // The same rule does not apply to ids: 2.5 is turned into text and keeps its fraction.
  cancel["message"] = Json::parse(R"({"record_ids":[1,"b",2.5],"share_type":1,"start":3,"end":4})");
  const auto c = CancelSharedItemsMessage::fromJson(cancel);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->recordIds(),
            (QStringList{QStringLiteral("1"), QStringLiteral("b"), QStringLiteral("2.5")}));
  EXPECT_EQ(c->shareType(), ShareType_RECEIVE);
  EXPECT_EQ(c->start(), 3);
  EXPECT_EQ(c->end(), 4);
}

}  // namespace
}  // namespace zelvo
