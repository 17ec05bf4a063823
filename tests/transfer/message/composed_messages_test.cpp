/*
 * Tests two messages that share a set of envelope members: one announces a session with a count,
 * the other carries records of shared folders. Writing is compared with exact JSON text, so key
 * order and explicit nulls are part of the contract. Reading is checked with tables that damage
 * one value of a good message at a time and state whether it is still accepted. Round trips then
 * link both directions by reading what was written.
 */
#include <gtest/gtest.h>

#include "transfer/message/content_notify_message.h"
#include "transfer/message/contents_session_message.h"

#include "common/utils.h"

namespace zelvo {
namespace {

// A folder A holding x.txt and a folder B with y.txt; only the root omits its null members.
ContentCollectionChild folderA() {
  // Nodes are built from the leaves up because a folder takes copies of its children. This file
  // has a modification time of 5 and x.txt has none, so the written form shows both a number and a
  // null.
  ContentCollectionChildNode y{false, QStringLiteral("n-y"), QStringLiteral("y.txt"), 5,
                               std::nullopt};
  ContentCollectionChildNode b{true, QStringLiteral("n-b"), QStringLiteral("B"), std::nullopt,
                               std::vector{y}};
  ContentCollectionChildNode x{false, QStringLiteral("n-x"), QStringLiteral("x.txt"), std::nullopt,
                               std::nullopt};
  ContentCollectionChildNode root{true, QStringLiteral("n-a"), QStringLiteral("A"), std::nullopt,
                                  std::vector{x, b}};
  ContentCollectionChild child;
  child.id = QStringLiteral("/home/u/A");
  child.version = QStringLiteral("1");
  child.name = QStringLiteral("A");
  child.size = 30;
  child.itemCount = 2;
  child.tree = root;
  return child;
}

ContentNotifyMessage notifyMessage() {
  ContentNotifyMessage message;
  message.basic().newPacket(QStringLiteral("PC"), QStringLiteral("contents_notify"),
                            QStringLiteral("PHONE"));
  ContentCollectionRecord record =
      ContentCollectionRecord::fromRecord(QStringLiteral("R1"), QStringLiteral("S1"), folderA());
  // Replaces the current time set by fromRecord; otherwise the exact text expected below would
  // change from run to run.
  record.timestamp = 1234;
  message.collection().records.push_back(record);
  return message;
}

TEST(ContentsSessionMessage, WritesBasicKeysThenMessage) {
  ContentsSessionMessage message(3, QStringLiteral("PC"), QStringLiteral("S1"),
                                 QStringLiteral("PHONE"));
  const Json map = message.toJson();
  // The id is generated per message, so it is read back and spliced into the expected text. Packet
  // id and message id must be the same value.
  const QString id = message.basic().msgId.value();
  EXPECT_EQ(id.size(), 36);
  EXPECT_EQ(message.basic().packetId, id);
  const std::string idText = id.toStdString();
  EXPECT_EQ(json::dump(map), R"({"packet_id":")" + idText +
                                 R"(","version":"1","from":"PC","to":"PHONE",)"
                                 R"("msg_type":"contents_session","msg_ver":1,"msg_id":")" +
                                 idText +
                                 R"(","nickname":null,"message":{"sid":"S1","count":3,)"
                                 R"("portal":"sharezone"}})");
}

TEST(ContentsSessionMessage, RoundTripFromStringAndObjectPayload) {
  ContentsSessionMessage message(8, QStringLiteral("PC"), QStringLiteral("S1"),
                                 QStringLiteral("PHONE"));
  const Json written = message.toJson();
  Json wire = written;
  // Wraps the payload as JSON text inside a string, the second form a reader must accept. Writing
  // always gives the object form, so both inputs end up equal to the first output.
  wire["message"] = json::dump(wire["message"]);
  for (const Json& map : {written, wire}) {
    auto read = ContentsSessionMessage::fromJson(map);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toJson(), written);
    EXPECT_EQ(read->message()->count, 8);
  }
}

TEST(ContentsSessionMessage, ReadingRules) {
  const Json base = Json::parse(
      R"({"msg_type":"contents_session","msg_ver":1,"from":"P","message":{"sid":"S","count":2}})");
  struct Case {
    const char* patch;  // null erases the key
    bool accepted;
    std::int64_t msgVer;
    bool hasItem;
  };
  // A payload that is absent or no JSON object leaves an accepted message without an item, but an
  // object with a bad field refuses the whole message. Numbers in it are strict: 2.0 is no valid
  // count and "10" no valid size. For msg_ver, "2" is read as 2 and "two" falls back to 1, while
  // 2.5 or a missing key is refused.
  const Case cases[] = {
      {R"({})", true, 1, true},
      {R"({"msg_ver":null})", false, 0, false},
      {R"({"msg_ver":"2"})", true, 2, true},
      {R"({"msg_ver":"two"})", true, 1, true},
      {R"({"msg_ver":2.5})", false, 0, false},
      {R"({"version":2})", false, 0, false},
      {R"({"nickname":3})", false, 0, false},
      {R"({"message":null})", true, 1, false},
      {R"({"message":"no json"})", true, 1, false},
      {R"({"message":[1]})", true, 1, false},
      {R"({"message":"[1]"})", true, 1, false},
      {R"({"message":"{\"sid\":\"S\",\"count\":2,\"size\":10}"})", true, 1, true},
      {R"({"message":{"sid":"S","count":2,"size":"10"}})", false, 0, false},
      {R"({"message":{"sid":"S","count":2.0}})", false, 0, false},
      {R"({"message":{"count":2}})", false, 0, false},
      {R"({"message":{"sid":"S","count":2,"portal":7}})", false, 0, false},
  };
  for (const auto& c : cases) {
    Json map = base;
    const Json patch = Json::parse(c.patch);
    for (const auto& [key, value] : patch.items()) {
      if (value.is_null()) {
        map.erase(key);
      } else {
        // Replaces the value of a top-level key as a whole without merging, which is why the rows
        // that patch message repeat sid and count.
        map[key] = value;
      }
    }
    auto read = ContentsSessionMessage::fromJson(map);
    ASSERT_EQ(read.has_value(), c.accepted) << c.patch;
    // A refused row has no message to look into.
    if (!read) continue;
    EXPECT_EQ(read->basic().msgVer, c.msgVer) << c.patch;
    EXPECT_EQ(read->message().has_value(), c.hasItem) << c.patch;
  }
}

// The version number is the only member needed. Reading makes up no ids, unlike creating a
// message, but version is filled in as "1"; other absent members are written back as null.
TEST(ContentsSessionMessage, ReadEnvelopeIsKeptAsItCame) {
  auto read = ContentsSessionMessage::fromJson(Json::parse(R"({"msg_ver":1})"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->basic().msgId, std::nullopt);
  EXPECT_EQ(read->basic().packetId, std::nullopt);
  EXPECT_EQ(read->basic().from, std::nullopt);
  EXPECT_EQ(read->basic().version, QStringLiteral("1"));
  EXPECT_EQ(json::dump(read->toJson()),
            R"({"packet_id":null,"version":"1","from":null,"to":null,"msg_type":null,)"
            R"("msg_ver":1,"msg_id":null,"nickname":null,"message":null})");
}

TEST(ContentNotifyMessage, TreeRootOmitsNullsInnerNodesKeepThem) {
  ContentNotifyMessage message = notifyMessage();
  const Json map = message.toJson();
  const std::string id = message.basic().msgId->toStdString();
  // The root has no last_modified key although its value is unset, whereas x.txt and B show theirs
  // as null. Children keep their order, with x.txt before B.
  EXPECT_EQ(json::dump(map),
            R"({"packet_id":")" + id +
                R"(","version":"1","from":"PC","to":"PHONE","msg_type":"contents_notify",)"
                R"("msg_ver":1,"msg_id":")" +
                id +
                R"(","nickname":null,"contents":[{"record_id":"R1","record_type":1,"sid":"S1",)"
                R"("timestamp":1234,"autoopen":false,"collection":{"type":"file",)"
                R"("id":"/home/u/A","version":"1","name":"A","size":30,"item_count":2,)"
                R"("has_thumbnail":false,"tree":{"is_collection":true,"id":"n-a","name":"A",)"
                R"("children":[{"is_collection":false,"id":"n-x","name":"x.txt",)"
                R"("last_modified":null,"children":null},{"is_collection":true,"id":"n-b",)"
                R"("name":"B","last_modified":null,"children":[{"is_collection":false,)"
                R"("id":"n-y","name":"y.txt","last_modified":5,"children":null}]}]}}}]})");
}

TEST(ContentNotifyMessage, RoundTrip) {
  ContentNotifyMessage message = notifyMessage();
  const Json written = message.toJson();
  auto read = ContentNotifyMessage::fromJson(written);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->toJson(), written);
  ASSERT_EQ(read->collection().records.size(), 1u);
  // Comparing with a freshly built tree shows that the key omitted at the root is read back as an
  // unset value.
  EXPECT_EQ(read->collection().records[0].collection, folderA());
}

TEST(ContentCollectionRecord, FromRecordStampsNowWithoutAutoOpen) {
  // The clock is read before and after the call, so the stamp can be checked as a range without
  // knowing the exact time.
  const std::int64_t before = utils::nowMs();
  const auto record =
      ContentCollectionRecord::fromRecord(QStringLiteral("R"), QStringLiteral("S"), std::nullopt);
  EXPECT_GE(record.timestamp, before);
  EXPECT_LE(record.timestamp, utils::nowMs());
  EXPECT_FALSE(record.autoopen);
  // A missing collection is still written, as a null member.
  EXPECT_EQ(record.toJson()["collection"], nullptr);
}

TEST(ContentNotifyMessage, ReadingRules) {
  // The base record is accepted although several values are loose: size is text, item_count and
  // last_modified have fractions, and the type and the root's id are absent.
  const Json record = Json::parse(
      R"({"record_id":"R","sid":"S","timestamp":1,"autoopen":false,"collection":{"id":"i",)"
      R"("version":"v","name":"n","size":"12","item_count":3.9,"has_thumbnail":true,)"
      R"("tree":{"is_collection":true,"name":"n","last_modified":7.5,"children":[]}}})");
  struct Case {
    const char* path;   // JSON pointer into the record
    const char* value;  // "erase" removes the key
    bool accepted;
  };
  // Strictness differs by field: timestamp 1.5 is refused, but a size of "big" or {} is let
  // through. The collection and its tree may be null but not of another type. Children follow the
  // same rules as the root, so one nested node without a name refuses the whole message.
  const Case cases[] = {
      {"", "", true},
      {"/record_type", "7", true},  // not read
      {"/collection", "erase", true},
      {"/collection", "null", true},
      {"/collection", "[]", false},
      {"/record_id", "erase", false},
      {"/sid", "erase", false},
      {"/timestamp", "erase", false},
      {"/timestamp", "1.5", false},
      {"/autoopen", "erase", false},
      {"/collection/type", "7", false},
      {"/collection/type", "erase", true},
      {"/collection/version", "erase", false},
      {"/collection/has_thumbnail", "erase", false},
      {"/collection/size", "\"big\"", true},
      {"/collection/size", "{}", true},
      {"/collection/tree", "null", true},
      {"/collection/tree", "\"t\"", false},
      {"/collection/tree/is_collection", "erase", false},
      {"/collection/tree/name", "erase", false},
      {"/collection/tree/id", "erase", true},
      {"/collection/tree/children", "{}", false},
      {"/collection/tree/children", R"([{"is_collection":false,"name":"f"}])", true},
      {"/collection/tree/children", R"([{"is_collection":false}])", false},
      {"/collection/tree/last_modified", "\"7\"", false},
  };
  for (const auto& c : cases) {
    Json r = record;
    if (*c.path) {
      const Json::json_pointer ptr(c.path);
      if (std::string_view(c.value) == "erase") {
        // The key has to be erased from the object that holds it, so the pointer is split:
        // "/collection/tree/id" removes "id" from "/collection/tree".
        r[ptr.parent_pointer()].erase(ptr.back());
      } else {
        r[ptr] = Json::parse(c.value);
      }
    }
    // The smallest envelope that is accepted, so the outcome depends on the record alone.
    Json map = Json::parse(R"({"msg_ver":1})");
    map["contents"] = Json::array({r});
    EXPECT_EQ(ContentNotifyMessage::fromJson(map).has_value(), c.accepted) << c.path << c.value;
  }

  const auto read = ContentCollectionRecord::fromJson(record);
  ASSERT_TRUE(read && read->collection);
  // Shows what the loose values turn into: the text "12" becomes 12, and fractions are cut off, so
  // 3.9 gives 3 and 7.5 gives 7. The missing type becomes file and the missing id an empty string.
  EXPECT_EQ(read->collection->size, 12);
  EXPECT_EQ(read->collection->itemCount, 3);
  EXPECT_EQ(read->collection->type, MediaType::file);
  EXPECT_EQ(read->collection->tree->id, QString());
  EXPECT_EQ(read->collection->tree->lastModified, 7);

  // The contents key is required and must hold a list, but an empty list is a valid message.
  EXPECT_FALSE(ContentNotifyMessage::fromJson(Json::parse(R"({"msg_ver":1})")));
  EXPECT_FALSE(ContentNotifyMessage::fromJson(Json::parse(R"({"msg_ver":1,"contents":{}})")));
  EXPECT_TRUE(ContentNotifyMessage::fromJson(Json::parse(R"({"msg_ver":1,"contents":[]})")));
}

}  // namespace
}  // namespace zelvo
