/*
 * Checks typed wrappers around plain values: they compare, hash and sort by the value they hold,
 * but only within one class. Transfer codes are then looked up from integers, where an undefined
 * number gives the default code.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <algorithm>
#include <vector>

#include "base/enumerated.h"
#include "base/transfer_code.h"

namespace zelvo {
namespace {

class Mode : public Enumerated<Mode, QString> {
 public:
  explicit Mode(QString value) : Enumerated(std::move(value)) {}
};

class Other : public Enumerated<Other, QString> {
 public:
  explicit Other(QString value) : Enumerated(std::move(value)) {}
};

// An expression that does not compile cannot be tried directly in a test. The concept turns "a ==
// b compiles" into a bool that static_assert can check.
template <class A, class B>
concept EqualityComparable = requires(const A& a, const B& b) {
  a == b;
};

TEST(Enumerated, EqualWithinOneClassOnly) {
  EXPECT_EQ(Mode(QStringLiteral("send")), Mode(QStringLiteral("send")));
  EXPECT_NE(Mode(QStringLiteral("send")), Mode(QStringLiteral("receive")));
  static_assert(!EqualityComparable<Mode, Other>);
  static_assert(!EqualityComparable<Mode, QString>);

  // Two equal values collapse into one entry, which needs a hash that agrees with equality.
  QSet<Mode> set{Mode(QStringLiteral("a")), Mode(QStringLiteral("a")), Mode(QStringLiteral("b"))};
  EXPECT_EQ(set.size(), 2);
}

TEST(Enumerated, OrdersStringsByUtf16CodeUnits) {
  // U+FF21 (one unit, 0xFF21) sorts after U+1F600 (surrogates 0xD83D 0xDE00) by code units,
  // although its code point is smaller; upper case sorts before lower case.
  std::vector<Mode> modes{Mode(QString::fromUtf8("\xEF\xBC\xA1")),
                          Mode(QString::fromUtf8("\xF0\x9F\x98\x80")), Mode(QStringLiteral("b")),
                          Mode(QStringLiteral("B")), Mode(QStringLiteral("ba"))};
  std::sort(modes.begin(), modes.end());
  QStringList order;
  for (const Mode& m : modes) order << m.value();
  // The first units are 0x42, 0x62, 0x62, 0xD83D and 0xFF21; "b" precedes "ba" as its prefix.
  EXPECT_EQ(order, (QStringList{QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("ba"),
                                QString::fromUtf8("\xF0\x9F\x98\x80"),
                                QString::fromUtf8("\xEF\xBC\xA1")}));
}

TEST(TransferCode, MapsOnlyDefinedCodes) {
  for (qint64 code : {0, 1, 7, 9, 11, 15, 18}) {
    EXPECT_EQ(IntToTransferCode::transferCode(code).value(), code) << code;
  }
  for (qint64 code : {qint64(10), qint64(19), qint64(-1), qint64(42), qint64(1) << 32,
                      std::numeric_limits<qint64>::min()}) {
    EXPECT_EQ(IntToTransferCode::transferCode(code), TransferCode()) << code;
  }
  // Integers order numerically.
  EXPECT_LT(IntToTransferCode::transferCode(9), IntToTransferCode::transferCode(11));
  // Cut to 32 bits this number would be 11, a defined code. The result 0 shows that the full width
  // is compared, and static_assert that the lookup works at compile time.
  static_assert(IntToTransferCode::transferCode(4294967307LL).value() == 0);  // 2^32 + 11
}

}  // namespace
}  // namespace zelvo
