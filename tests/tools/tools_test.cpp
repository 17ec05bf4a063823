/*
 * Checks helpers that clean names for use in paths, pick typed entries out of QVariant containers,
 * and share one asynchronous result among several readers. The first two are compared against
 * fixed tables and values. For the sharing helpers, readers are taken as QCoro tasks before and
 * after the result settles and then run with runAwait or runCatching, while a counter captured by
 * reference shows how often the fetch ran.
 */
#include <gtest/gtest.h>

#include <QVariantList>
#include <QVariantMap>
#include <stdexcept>

#include "support/await.h"
#include "support/fake_host.h"
#include "tools/converter.h"
#include "tools/fetch_once.h"
#include "tools/safe_path.h"

namespace zelvo {
namespace {

using test::runAwait;
using test::runCatching;

// In these cases each separator or control character turns into one underscore, so
// "../../etc/passwd" becomes ".._.._etc_passwd": the dots stay because they cannot climb without a
// slash. A name that is empty, "." or ".." as a whole becomes "unnamed", but "..." is an ordinary
// name.
TEST(SafePathComponent, HostileNamesBecomeOneComponent) {
  const std::pair<QString, QString> cases[] = {
      {"photo.jpg", "photo.jpg"},
      {"SM-G991", "SM-G991"},
      {"Pixel 8 Pro", "Pixel 8 Pro"},
      {"..", "unnamed"},
      {".", "unnamed"},
      {"", "unnamed"},
      {"...", "..."},
      {"../../etc/passwd", ".._.._etc_passwd"},
      {"/", "_"},
      {"/etc/passwd", "_etc_passwd"},
      {"..\\..\\Windows", ".._.._Windows"},
      {QStringLiteral("a\u0000b"), "a_b"},
      {"line\nbreak\t", "line_break_"},
      {QStringLiteral("del\u007f c1\u0085"), "del_ c1_"},
      {QStringLiteral("日本語.txt"), QStringLiteral("日本語.txt")},
  };
  for (const auto& [name, safe] : cases) {
    const QString result = safePathComponent(name);
    EXPECT_EQ(result, safe) << name.toStdString();
    EXPECT_FALSE(result.contains('/'));
    EXPECT_FALSE(result.contains('\\'));
  }
}

TEST(Converter, AsMapKeepsEntriesOfTheRightTypes) {
  const QVariantMap address{{"Address", "192.168.1.5"}, {"PrefixLength", 24}};
  EXPECT_EQ((Converter::asMap<QString, QString>(address)),
            (QMap<QString, QString>{{"Address", "192.168.1.5"}}));
  // A wrong container gives nullopt, while an entry of the wrong type is just left out.
  EXPECT_EQ((Converter::asMap<QString, QString>(QVariantList{address})), std::nullopt);
  EXPECT_EQ((Converter::asMap<QString, QString>(QVariant())), std::nullopt);
  EXPECT_EQ((Converter::asMap<QString, int>(address)), (QMap<QString, int>{{"PrefixLength", 24}}));

  // A converter may rename keys; a later entry with an equal key wins.
  const auto upper = Converter::asMap<QString, QString>(
      QVariantMap{{"a", "1"}, {"A", "2"}, {"b", 3}},
      [](const QString& key, const QVariant& value) -> std::optional<std::pair<QString, QString>> {
        // Nullopt drops this one entry, as happens to "b", whose value is the int 3.
        if (value.typeId() != QMetaType::QString) return std::nullopt;
        return std::pair(key.toUpper(), value.toString());
      });
  EXPECT_EQ(upper, (QMap<QString, QString>{{"A", "1"}}));  // "a" comes after "A" in map order
}

TEST(Converter, AsListWithAsMapDropsWhatIsNotAMap) {
  const QVariantList adapters{QVariantMap{{"Address", "10.0.0.1"}}, 7};
  const auto list = Converter::asList<QMap<QString, QString>>(
      adapters, [](const QVariant& e) { return Converter::asMap<QString, QString>(e); });
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ(list->size(), 1);
  EXPECT_EQ(list->first().value("Address"), QStringLiteral("10.0.0.1"));

  EXPECT_EQ(Converter::asList<QString>(QVariantMap{}), std::nullopt);
  // The int 1 is dropped, not turned into "1", and the rest keep their order.
  EXPECT_EQ(Converter::asList<QString>(QVariantList{"a", 1, "b", QVariant()}),
            (QList<QString>{"a", "b"}));
}

TEST(FetchOnce, FirstReadFetchesAndEveryReadSharesTheOutcome) {
  int fetches = 0;
  PendingValue<int> answer;
  FetchOnce<int> fact([&]() -> QCoro::Task<int> {
    ++fetches;
    co_return co_await answer.get();
  });
  EXPECT_EQ(fetches, 0);  // nothing is asked before the first read
  // Both reads begin while the answer is open. The fetch has run up to its await by the time the
  // first get() returns, so the counter is already 1.
  QCoro::Task<int> a = fact.get();
  QCoro::Task<int> b = fact.get();
  EXPECT_EQ(fetches, 1);
  answer.set(42);
  EXPECT_EQ(runAwait(std::move(a)), 42);
  EXPECT_EQ(runAwait(std::move(b)), 42);
  EXPECT_EQ(runAwait(fact.get()), 42);
  EXPECT_EQ(fetches, 1);
}

TEST(FetchOnce, AFailureIsSharedToo) {
  int fetches = 0;
  FetchOnce<QString> fact([&]() -> QCoro::Task<QString> {
    ++fetches;
    throw std::runtime_error("no host");
    // Not reached, but co_return makes the lambda a coroutine, so the throw is stored in the task;
    // without it the exception would leave the call itself.
    co_return QString();
  });
  EXPECT_TRUE(runCatching(fact.get()).failed());
  const auto again = runCatching(fact.get());
  ASSERT_TRUE(again.errorAs<std::runtime_error>().has_value());
  EXPECT_STREQ(again.errorAs<std::runtime_error>()->what(), "no host");
  EXPECT_EQ(fetches, 1);
}

TEST(PendingValue, FirstSettlementWinsAndLateReadersGetIt) {
  PendingValue<QString> value;
  QCoro::Task<QString> early = value.get();
  value.set("first");
  value.set("second");
  value.fail(std::make_exception_ptr(std::runtime_error("late")));
  EXPECT_EQ(runAwait(std::move(early)), QStringLiteral("first"));
  EXPECT_EQ(runAwait(value.get()), QStringLiteral("first"));
}

}  // namespace
}  // namespace zelvo
