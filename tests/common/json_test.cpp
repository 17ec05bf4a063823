/*
 * Pins down how JSON from elsewhere is read: what the parser turns away, how an object's fields
 * fall back or fail, and how odd values become integers. ObjectReader getters do not throw; a
 * failure is remembered and shows in ok() after the fields are read.
 */
#include <gtest/gtest.h>

#include "common/int_parse.h"
#include "common/json.h"
#include "common/utils.h"

namespace zelvo {
namespace {

TEST(JsonParse, RejectsWhatIsNotJsonOrTooDeep) {
  EXPECT_TRUE(json::parse(R"({"a":[1,{"b":"]"}]})"));
  EXPECT_FALSE(json::parse("{"));
  // The byte ff never occurs in UTF-8, so a string holding it is refused.
  EXPECT_FALSE(json::parse("\"\xff\""));
  EXPECT_FALSE(
      json::parse(std::string(json::kMaxDepth + 1, '[') + std::string(json::kMaxDepth + 1, ']')));
  EXPECT_TRUE(json::parse(std::string(json::kMaxDepth, '[') + std::string(json::kMaxDepth, ']')));
  // Brackets inside strings, with escaped quotes, do not count as nesting.
  EXPECT_TRUE(json::parse("[\"\\\"" + std::string(500, '[') + "\"]"));
}

TEST(ObjectReader, AbsentAndNullTakeDefaultsWrongTypeFails) {
  const Json obj = Json::parse(R"({"s":"x","n":null,"i":3,"f":2.9,"b":true,"o":{},"a":[]})");
  json::ObjectReader r(obj);
  EXPECT_EQ(r.stringOr("s"), "x");
  EXPECT_EQ(r.stringOr("n", "d"), "d");
  EXPECT_EQ(r.stringOr("missing", "d"), "d");
  EXPECT_EQ(r.integer("i"), 3);
  // number() cuts 2.9 to 2, while integer() refuses the same field below.
  EXPECT_EQ(r.number("f"), 2);
  EXPECT_TRUE(r.boolean("b"));
  EXPECT_TRUE(r.optObject("o"));
  EXPECT_TRUE(r.optArray("a"));
  EXPECT_TRUE(r.ok());

  // A new reader per key, so an earlier failure cannot pass for this one.
  for (const char* key : {"s", "f", "b", "o"}) {
    json::ObjectReader wrong(obj);
    wrong.integer(key);
    EXPECT_FALSE(wrong.ok()) << key;
  }
  json::ObjectReader missing(obj);
  // A required field that is null counts as missing.
  missing.string("n");
  EXPECT_FALSE(missing.ok());
}

TEST(IntRules, TableOfValues) {
  struct Case {
    const char* json;
    std::int64_t toInt;
    std::int64_t lenient;  // fallback 7
  };
  // Fractions are cut toward zero and large values stop at INT64_MAX. Where toInt gives 0 for
  // unusable input, the lenient form gives the fallback, but it reads booleans as 1 and 0.
  const Case cases[] = {
      {"5", 5, 5},
      {"-3.9", -3, -3},
      {"null", 0, 7},
      {"\"42\"", 42, 42},
      {"\"-1\"", -1, -1},
      {"\"wide\"", 0, 7},
      {"\"4.2\"", 0, 7},
      {"true", 0, 1},
      {"false", 0, 0},
      {"[]", 0, 7},
      {"{}", 0, 7},
      {"1e300", INT64_MAX, INT64_MAX},
      {"18446744073709551615", INT64_MAX, INT64_MAX},
  };
  for (const auto& c : cases) {
    const Json v = Json::parse(c.json);
    EXPECT_EQ(IntParse::toInt(v), c.toInt) << c.json;
    EXPECT_EQ(toLenientInt(v, 7), c.lenient) << c.json;
  }
}

TEST(Uuid, Version1UpperCase) {
  const QString a = utils::uuid();
  const QString b = utils::uuid();
  EXPECT_EQ(a.size(), 36);
  EXPECT_NE(a, b);
  EXPECT_EQ(a, a.toUpper());
  EXPECT_EQ(a[14], QLatin1Char('1'));  // version nibble
  EXPECT_EQ(a[8], QLatin1Char('-'));
}

}  // namespace
}  // namespace zelvo
