/*
 * Checks how version texts are parsed and how parsed versions compare. A version has two to four
 * numeric parts, a part left out is stored as -1, and that value is what places it below an
 * explicit 0 in the order.
 */
#include "upgrade/upgrade_file_version.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zelvo {

// GoogleTest finds this by the type's namespace, so it has to be in zelvo and not in the unnamed
// namespace. Missing parts print as -1: "5.1" shows as 5.1.-1.-1.
void PrintTo(const UpgradeFileVersion& v, std::ostream* os) {
  *os << v.major << '.' << v.minor << '.' << v.build << '.' << v.revision;
}

namespace {

// The parts must fit an int, so 2147483647 passes and 2147483648 does not. "-0" is accepted
// because its value is 0, while "-1" is refused.
TEST(UpgradeFileVersion, ParsesTwoToFourNonNegativeParts) {
  const struct {
    const char* text;
    std::optional<UpgradeFileVersion> expected;
  } cases[] = {
      {"5.1", UpgradeFileVersion{5, 1, -1, -1}},
      {"5.1.0", UpgradeFileVersion{5, 1, 0, -1}},
      {"5.1.0.7", UpgradeFileVersion{5, 1, 0, 7}},
      {"05.010", UpgradeFileVersion{5, 10, -1, -1}},
      {"0.0.0.0", UpgradeFileVersion{0, 0, 0, 0}},
      {"2147483647.0", UpgradeFileVersion{2147483647, 0, -1, -1}},
      {"5", std::nullopt},
      {"5.1.0.7.1", std::nullopt},
      {"5.-1.0", std::nullopt},
      {"-0.1", UpgradeFileVersion{0, 1, -1, -1}},
      {"", std::nullopt},
      {".", std::nullopt},
      {"5..1", std::nullopt},
      {"5.1.", std::nullopt},
      {"5.a", std::nullopt},
      {"5.1b", std::nullopt},
      {" 5.1", std::nullopt},
      {"5.1\n", std::nullopt},
      {"+5.1", std::nullopt},
      {"5.0x1", std::nullopt},
      {"2147483648.0", std::nullopt},
      {"99999999999999999999.1", std::nullopt},
      {"٥.١", std::nullopt},  // digits of another script
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UpgradeFileVersion::fromString(QString::fromUtf8(c.text)), c.expected);
  }
}

TEST(UpgradeFileVersion, OrdersPartByPartWithMissingPartsLowest) {
  const struct {
    const char* lower;
    const char* higher;
  } cases[] = {
      {"5.1", "5.1.0"}, {"5.1.0", "5.1.0.0"},  {"5.1.9", "5.2"},     {"5.2", "5.2.0.1"},
      {"5.9", "5.10"},  {"4.99.99.99", "5.0"}, {"5.1.0.9", "5.1.1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lower) + " < " + c.higher);
    const auto lower = UpgradeFileVersion::fromString(QString::fromLatin1(c.lower));
    const auto higher = UpgradeFileVersion::fromString(QString::fromLatin1(c.higher));
    ASSERT_TRUE(lower && higher);
    EXPECT_LT(*lower, *higher);
    EXPECT_GT(*higher, *lower);
    EXPECT_NE(*lower, *higher);
  }
  // Leading zeros do not count, as the parts are compared as numbers.
  EXPECT_EQ(*UpgradeFileVersion::fromString(u"5.1.0"), *UpgradeFileVersion::fromString(u"05.1.00"));
}

}  // namespace
}  // namespace zelvo
