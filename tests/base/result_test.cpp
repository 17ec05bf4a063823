/*
 * Checks how a map becomes a typed result that carries a value or an error. The error is looked at
 * first; without one, the value must already have the expected type, or no result comes back at
 * all. Callers therefore check twice: that there is a result, and then which of its two sides is
 * set.
 */
#include <gtest/gtest.h>

#include "base/result.h"

namespace zelvo {
namespace {

QVariantMap errorMap(QVariant code, QVariant message) {
  return {{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
}

TEST(ResultError, FromJsonTakesStringsOnly) {
  EXPECT_EQ(ResultError::fromJson(errorMap(QStringLiteral("E1"), QStringLiteral("broken"))),
            (ResultError{QStringLiteral("E1"), QStringLiteral("broken")}));
  // Neither 3 nor true is turned into text, although QVariant could convert both; each field just
  // stays empty.
  EXPECT_EQ(ResultError::fromJson(errorMap(3, true)), ResultError{});
  EXPECT_EQ(ResultError::fromJson({}), ResultError{});
  EXPECT_EQ((ResultError{QStringLiteral("c"), QStringLiteral("m")}).toString(),
            QStringLiteral("ResultError: code = c, message = m"));
}

TEST(Result, ValueOfTheExpectedTypeOnly) {
  const auto text = Result<QString>::fromJson({{QStringLiteral("v"), QStringLiteral("/tmp/a")}});
  ASSERT_TRUE(text);
  EXPECT_EQ(text->v, QStringLiteral("/tmp/a"));
  EXPECT_FALSE(text->error);

  // Wrong type, absent and null values give no result at all.
  EXPECT_FALSE(Result<QString>::fromJson({{QStringLiteral("v"), 5}}));
  EXPECT_FALSE(Result<QString>::fromJson({}));
  EXPECT_FALSE(Result<QString>::fromJson({{QStringLiteral("v"), QVariant()}}));
  EXPECT_FALSE(Result<double>::fromJson({{QStringLiteral("v"), 5}}));  // an integer is no double
  // A whole number held as a double is refused too: the stored type counts, not the value.
  EXPECT_FALSE(Result<qint64>::fromJson({{QStringLiteral("v"), 5.0}}));
  EXPECT_FALSE(Result<bool>::fromJson({{QStringLiteral("v"), 1}}));

  // Both integer widths of the codec are integers.
  const auto wide = Result<qint64>::fromJson({{QStringLiteral("v"), qint64(1) << 40}});
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->v, qint64(1) << 40);
  const auto narrow = Result<qint64>::fromJson({{QStringLiteral("v"), 7}});
  ASSERT_TRUE(narrow);
  EXPECT_EQ(narrow->v, 7);
  // 2^40 does not fit an int. It must be refused and not cut down, which would leave 0.
  EXPECT_FALSE(Result<int>::fromJson({{QStringLiteral("v"), qint64(1) << 40}}));

  // QVariant takes anything, null included.
  const auto any = Result<QVariant>::fromJson({});
  ASSERT_TRUE(any);
  // The optional is set but holds an invalid QVariant, so a null answer differs from having no
  // value.
  ASSERT_TRUE(any->v);
  EXPECT_FALSE(any->v->isValid());
}

TEST(Result, ErrorWinsOverValue) {
  const auto result =
      Result<QString>::fromJson({{QStringLiteral("v"), QStringLiteral("ignored")},
                                 {QStringLiteral("error"), errorMap(3, QStringLiteral("denied"))}});
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->v);
  ASSERT_TRUE(result->error);
  // The fields are judged one by one: the number 3 is dropped as a code while the message beside
  // it is kept.
  EXPECT_EQ(result->error->code, QString());
  EXPECT_EQ(result->error->message, QStringLiteral("denied"));

  // A null error is no error.
  const auto nullError = Result<QString>::fromJson(
      {{QStringLiteral("v"), QStringLiteral("x")}, {QStringLiteral("error"), QVariant()}});
  ASSERT_TRUE(nullError);
  EXPECT_EQ(nullError->v, QStringLiteral("x"));

  // An error that is not a map still reports a failure.
  const auto oddError =
      Result<QString>::fromJson({{QStringLiteral("error"), QStringLiteral("boom")}});
  ASSERT_TRUE(oddError);
  EXPECT_FALSE(oddError->v);
  // An empty optional would not equal ResultError{}, so this also proves that an error is present,
  // only without details.
  EXPECT_EQ(oddError->error, ResultError{});
}

TEST(Result, TextForm) {
  EXPECT_EQ((Result<QString>{QStringLiteral("a"), std::nullopt}).toString(),
            QStringLiteral("Result: v = a, error = null"));
  EXPECT_EQ((Result<QString>{std::nullopt, ResultError{QStringLiteral("c"), QStringLiteral("m")}})
                .toString(),
            QStringLiteral("Result: v = null, error = ResultError: code = c, message = m"));
  // List elements are written by their own type, so true appears as a word and not as 1.
  EXPECT_EQ(
      (Result<QVariantList>{QVariantList{1, true, QStringLiteral("x")}, std::nullopt}).toString(),
      QStringLiteral("Result: v = [1, true, x], error = null"));
}

}  // namespace
}  // namespace zelvo
