/*
 * Pins down how ContentItem turns into Json and back, and how it works out a file extension. The
 * write tests compare dumped text, so key order and the choice between a null and a missing key
 * count as behaviour. The read tests start from the smallest accepted map, patch or erase keys,
 * and pass the result to fromJson, which yields an empty result when it rejects the map. Together
 * they separate three outcomes for odd input: take a default, convert the value, or refuse the
 * whole item.
 */
#include <gtest/gtest.h>

#include <functional>

#include "transfer/message/content_item.h"

namespace zelvo {
namespace {

// Leaves ver, autoopen, hasThumbnail and mimetype untouched, so the expected text below shows the
// first three at their defaults and no mimetype key. The extra value differs from the "records"
// that an untouched item writes, so a reader that fell back to the default would be noticed.
ContentItem fullItem() {
  ContentItem item;
  item.recordId = QStringLiteral("R1");
  item.rid = QStringLiteral("RID");
  item.recordType = RecordType::ITEM;
  item.timestamp = 1000;
  item.sid = QStringLiteral("S1");
  item.portal = QStringLiteral("default");
  item.hasItem = true;
  item.subtype = QStringLiteral("raw");
  item.url = QStringLiteral("http://u/");
  item.rawfileExt = QStringLiteral("jpg");
  item.rawfilename = QStringLiteral("a.jpg");
  item.sender = QStringLiteral("PC");
  item.time = 1000;
  item.datemodified = 2000;
  item.lastTime = 3000;
  item.type = MediaType::photo;
  item.id = QStringLiteral("ID");
  item.name = QStringLiteral("a.jpg");
  item.filepath = QStringLiteral("/p/a.jpg");
  item.filesize = 42;
  item.parts = Json::array();
  item.orientation = 0;
  item.duration = 5;
  item.format = QStringLiteral("jpg");
  item.splitNames = QStringList{QStringLiteral("s1")};
  item.appname = QStringLiteral("App");
  item.packagename = QStringLiteral("pkg");
  item.versionname = QStringLiteral("1.0");
  item.versioncode = 7;
  item.extra = Json{{"partType", "parts"}};
  return item;
}

// The smallest map the reader accepts.
Json minimalMap() {
  return Json::parse(R"({"record_id":"R","time":5,"id":"I","ver":"V","name":"n","filesize":1})");
}

// The comparison is on text, so moving a key fails the test even when the values are unchanged.
// The two enums are written differently: recordType as the number 0, type as the name "photo". An
// orientation of 0 is still written, because the member is set.
TEST(ContentItemWrite, FullItemKeyOrder) {
  EXPECT_EQ(
      json::dump(fullItem().toJson()),
      R"({"record_id":"R1","rid":"RID","record_type":0,"timestamp":1000,"autoopen":false,)"
      R"("sid":"S1","portal":"default","has_item":true,"subtype":"raw","url":"http://u/",)"
      R"("rawfile_ext":"jpg","rawfilename":"a.jpg","sender":"PC","time":1000,)"
      R"("datemodified":2000,"last_time":3000,"type":"photo","id":"ID","ver":"","name":"a.jpg",)"
      R"("has_thumbnail":false,"filepath":"/p/a.jpg","filesize":42,"parts":[],"format":"jpg",)"
      R"("orientation":0,"duration":5,"split_names":["s1"],"appname":"App","packagename":"pkg",)"
      R"("versionname":"1.0","versioncode":7,"extra":{"partType":"parts"}})");
}

// Unset members fall into two groups. Keys such as rid, record_type, portal and split_names
// disappear, while datemodified, last_time, filepath and parts stay as null. Moving a key from one
// group to the other changes the written bytes.
TEST(ContentItemWrite, ShareRecordNullsLeftOutItemMembersAlwaysWritten) {
  ContentItem item;
  item.recordId = QStringLiteral("R");
  EXPECT_EQ(json::dump(item.toJson()),
            R"({"record_id":"R","timestamp":0,"autoopen":false,"sid":"","has_item":false,)"
            R"("subtype":"","url":"","rawfile_ext":"","rawfilename":"","sender":"","time":0,)"
            R"("datemodified":null,"last_time":null,"type":"file","id":"","ver":"","name":"",)"
            R"("has_thumbnail":false,"filepath":null,"filesize":0,"parts":null,"format":"",)"
            R"("extra":{"partType":"records"}})");
}

TEST(ContentItemRead, RoundTripKeepsEveryMember) {
  const Json written = fullItem().toJson();
  const auto read = ContentItem::fromJson(written);
  ASSERT_TRUE(read);
  // Writing the item again compares all written keys at once, so a member that the reader drops
  // shows up as a missing or changed key.
  EXPECT_EQ(read->toJson(), written);
  EXPECT_EQ(read->splitNames, QStringList{QStringLiteral("s1")});
  EXPECT_EQ(read->lastTime, 3000);
}

// Some absent texts become an empty string (sid, format), others stay unset (rid, portal,
// filepath). The timestamp stays 0 although time is 5, so neither is filled from the other.
TEST(ContentItemRead, AbsentKeysTakeDefaults) {
  const auto item = ContentItem::fromJson(minimalMap());
  ASSERT_TRUE(item);
  EXPECT_EQ(item->type, MediaType::file);
  EXPECT_EQ(item->recordType, std::nullopt);
  EXPECT_EQ(item->rid, std::nullopt);
  EXPECT_EQ(item->portal, std::nullopt);
  EXPECT_EQ(item->timestamp, 0);
  EXPECT_EQ(item->sid, QString());
  EXPECT_FALSE(item->hasItem);
  EXPECT_FALSE(item->hasThumbnail);
  EXPECT_EQ(item->datemodified, std::nullopt);
  EXPECT_EQ(item->filepath, std::nullopt);
  EXPECT_EQ(item->parts, std::nullopt);
  // Empty because rawfile_ext, which format falls back to, is absent as well.
  EXPECT_EQ(item->format, QString());
  EXPECT_EQ(item->splitNames, std::nullopt);
  EXPECT_EQ(item->extra, ContentItem::defaultExtra());
  EXPECT_EQ(item->time, 5);
}

TEST(ContentItemRead, LenientValues) {
  struct Case {
    const char* patch;  // merged into the minimal map
    std::function<void(const ContentItem&)> check;
  };
  // Fractions are cut toward zero: 1024.9 gives 1024, and -1.5 gives -1 where rounding down would
  // give -2. Type names must match in case, so "Photo" is unknown and becomes file instead of
  // causing a rejection.
  const Case cases[] = {
      {R"({"filesize":1024.9})", [](const ContentItem& i) { EXPECT_EQ(i.filesize, 1024); }},
      {R"({"filesize":-1.5})", [](const ContentItem& i) { EXPECT_EQ(i.filesize, -1); }},
      {R"({"type":"Photo"})", [](const ContentItem& i) { EXPECT_EQ(i.type, MediaType::file); }},
      {R"({"type":"video"})", [](const ContentItem& i) { EXPECT_EQ(i.type, MediaType::video); }},
      {R"({"rawfile_ext":"png"})",
       [](const ContentItem& i) { EXPECT_EQ(i.format, QStringLiteral("png")); }},
      {R"({"rawfile_ext":"png","format":"jpeg"})",
       [](const ContentItem& i) { EXPECT_EQ(i.format, QStringLiteral("jpeg")); }},
      {R"({"split_names":"config"})",
       [](const ContentItem& i) { EXPECT_EQ(i.splitNames, std::nullopt); }},
      {R"({"split_names":["a",1,null]})",
       [](const ContentItem& i) {
         // Elements that are not strings are turned into text, not skipped, so the list keeps its
         // three entries. A bare string, as in the case above, is not treated as a list of one.
         EXPECT_EQ(i.splitNames,
                   (QStringList{QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("null")}));
       }},
      {R"({"record_type":1})",
       [](const ContentItem& i) { EXPECT_EQ(i.recordType, RecordType::COLLECTION); }},
      {R"({"orientation":3.7,"versioncode":-2.2,"duration":9})",
       [](const ContentItem& i) {
         EXPECT_EQ(i.orientation, 3);
         EXPECT_EQ(i.versioncode, -2);
         EXPECT_EQ(i.duration, 9);
       }},
      {R"({"rid":null,"filepath":null,"extra":null,"parts":null,"type":null})",
       [](const ContentItem& i) {
         // An explicit null in an optional key acts like a missing key, down to extra getting its
         // default.
         EXPECT_EQ(i.rid, std::nullopt);
         EXPECT_EQ(i.extra, ContentItem::defaultExtra());
         EXPECT_EQ(i.type, MediaType::file);
       }},
      {R"({"mimetype":"image/png","deviceId":"D"})",
       [](const ContentItem& i) {
         // A mimetype in the map is not taken over, and a key the reader doesn't know is lost when
         // the item is written again.
         EXPECT_EQ(i.mimetype, std::nullopt);
         EXPECT_FALSE(i.toJson().contains("deviceId"));
       }},
      {R"({"parts":[["a","b"],"c"],"extra":{}})",
       [](const ContentItem& i) {
         // The elements of parts may mix lists and strings. An empty extra object is a value of
         // its own and is not replaced by the default.
         EXPECT_EQ(i.parts->size(), 2u);
         EXPECT_EQ(i.extra, Json::object());
       }},
  };
  for (const auto& c : cases) {
    // A new map for each case keeps one patch from leaking into the next. The update stores a null
    // as a value and does not remove the key, which the null case above depends on.
    Json map = minimalMap();
    map.update(Json::parse(c.patch));
    const auto item = ContentItem::fromJson(map);
    ASSERT_TRUE(item) << c.patch;
    c.check(*item);
  }
}

TEST(ContentItemRead, RejectsMissingRequiredAndWrongTypes) {
  for (const char* key : {"record_id", "time", "id", "ver", "name", "filesize"}) {
    Json map = minimalMap();
    map.erase(key);
    EXPECT_FALSE(ContentItem::fromJson(map)) << "without " << key;
    // The key was just erased, so this puts it back with a null: for a required key, null is as
    // bad as missing.
    map[key] = nullptr;
    EXPECT_FALSE(ContentItem::fromJson(map)) << key << " null";
  }
  // The limits of the leniency: filesize may have a fraction but time and last_time may not, and
  // numbers in quotes are refused. An unknown record_type such as 2 rejects the item, unlike an
  // unknown type name. The last value is 2^64 - 1, which does not fit a signed 64-bit time.
  const char* patches[] = {
      R"({"filesize":"1024"})", R"({"filesize":true})",   R"({"time":1.5})",
      R"({"time":"5"})",        R"({"record_id":5})",     R"({"record_type":2})",
      R"({"record_type":-1})",  R"({"record_type":"0"})", R"({"type":3})",
      R"({"extra":[]})",        R"({"extra":"x"})",       R"({"parts":{}})",
      R"({"parts":"x"})",       R"({"has_thumbnail":1})", R"({"datemodified":"x"})",
      R"({"last_time":2.5})",   R"({"orientation":"1"})", R"({"timestamp":"x"})",
      R"({"filepath":1})",      R"({"format":1})",        R"({"autoopen":"false"})",
      R"({"appname":[]})",      R"({"sid":0})",           R"({"time":18446744073709551615})",
  };
  for (const char* patch : patches) {
    Json map = minimalMap();
    map.update(Json::parse(patch));
    EXPECT_FALSE(ContentItem::fromJson(map)) << patch;
  }
  EXPECT_FALSE(ContentItem::fromJson(Json::array()));
  EXPECT_FALSE(ContentItem::fromJson(Json("x")));
}

// The sources are tried in order: rawfileExt, the suffix of rawfilename, the suffix of name, then
// a fallback by type. With "heic" already set, a.jpg is not consulted; b.tar.gz gives only "gz";
// the leading dot of .profile starts no extension.
TEST(ContentItem, ParsedExtension) {
  struct Case {
    const char* rawfilename;
    const char* name;
    const char* rawfileExt;
    MediaType type;
    const char* result;
    // The value of rawfileExt after the call, since parsedExtension stores what it finds in a file
    // name. A video named "clip" returns "mov" but leaves the member empty.
    const char* extAfter;
  };
  const Case cases[] = {
      {"", "clip", "", MediaType::video, "mov", ""},
      {"", "img", "", MediaType::photo, "jpg", ""},
      {"", "song", "", MediaType::music, "mp3", ""},
      {"", "card", "", MediaType::contact, "vcf", "vcf"},  // only a contact keeps the fallback
      {"", "notes", "", MediaType::file, "", ""},
      {"", "notes", "", MediaType::app, "", ""},
      {"a.PNG", "x.jpg", "", MediaType::photo, "PNG", "PNG"},  // rawfilename first, case kept
      {"", "b.tar.gz", "", MediaType::file, "gz", "gz"},
      {"a.jpg", "a.jpg", "heic", MediaType::photo, "heic", "heic"},
      {"", ".profile", "", MediaType::file, "", ""},
  };
  for (const auto& c : cases) {
    ContentItem item;
    item.rawfilename = QString::fromUtf8(c.rawfilename);
    item.name = QString::fromUtf8(c.name);
    item.rawfileExt = QString::fromUtf8(c.rawfileExt);
    item.type = c.type;
    // Must run before the next check, because this call is what may fill rawfileExt.
    EXPECT_EQ(item.parsedExtension(), QString::fromUtf8(c.result)) << c.name;
    EXPECT_EQ(item.rawfileExt, QString::fromUtf8(c.extAfter)) << c.name;
  }
}

}  // namespace
}  // namespace zelvo
