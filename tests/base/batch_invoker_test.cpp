/*
 * Checks that an invoker keeps one pending action: the first delay() of a batch decides what runs,
 * and later calls are dropped until it has fired. pendingSince() shows whether something waits,
 * and the event loop has to turn for an action to run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/batch_invoker.h"
#include "common/utils.h"
#include "support/await.h"

namespace zelvo {
namespace {

using namespace std::chrono_literals;

TEST(BatchInvoker, RunsOnlyTheFirstActionOfABatchThenSchedulesAgain) {
  BatchInvoker invoker;
  QStringList ran;
  const qint64 before = utils::nowMs();
  invoker.delay(30ms, [&] { ran << QStringLiteral("first"); });
  invoker.delay(30ms, [&] { ran << QStringLiteral("second"); });
  invoker.delay(1ms, [&] { ran << QStringLiteral("third"); });
  ASSERT_TRUE(invoker.pendingSince());
  EXPECT_GE(*invoker.pendingSince(), before);

  ASSERT_TRUE(test::waitUntil([&] { return !ran.isEmpty(); }));
  // Outlasts the 30 ms and 1 ms delays of the dropped calls, so an action still queued would show
  // up here.
  test::spin(60ms);
  EXPECT_EQ(ran, QStringList{QStringLiteral("first")});
  EXPECT_FALSE(invoker.pendingSince());

  invoker.delay(1ms, [&] { ran << QStringLiteral("again"); });
  ASSERT_TRUE(test::waitUntil([&] { return ran.size() == 2; }));
  EXPECT_EQ(ran.last(), QStringLiteral("again"));
}

TEST(BatchInvoker, ActionMayScheduleAgain) {
  BatchInvoker invoker;
  int runs = 0;
  std::function<void()> action = [&] {
    // The pending slot must be free before the action is called; otherwise this nested delay()
    // would be dropped and runs would stay at 1.
    if (++runs < 3) invoker.delay(1ms, action);
  };
  invoker.delay(1ms, action);
  ASSERT_TRUE(test::waitUntil([&] { return runs == 3; }));
  EXPECT_FALSE(invoker.pendingSince());
}

TEST(BatchInvoker, DestructionCancelsThePendingAction) {
  bool ran = false;
  auto invoker = std::make_unique<BatchInvoker>();
  invoker->delay(5ms, [&] { ran = true; });
  invoker.reset();
  test::spin(30ms);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace zelvo
