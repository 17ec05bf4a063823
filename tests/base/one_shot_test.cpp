/*
 * Exercises a value that is settled once and handed to many coroutines, and a fetcher that runs
 * its request once and shares the outcome. Copies of a shot share one state, so completing any
 * copy resumes waiters that hold another. Waiters and callbacks registered before completion run
 * later from the event loop, which is why the tests spin it before looking at results.
 */
#include "base/one_shot.h"

#include <QElapsedTimer>
#include <QString>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/fetch_once.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo::test {
namespace {

using namespace std::chrono_literals;

// Fire-and-forget waiters that write down what they saw.
QCoro::Task<void> waitInto(OneShot<std::string> shot, std::vector<std::string>* seen, int id) {
  // The shot is a by-value parameter, so the coroutine's frame keeps the shared state alive while
  // suspended. The vector is only pointed to and must outlive the wait.
  const std::string value = co_await shot;
  seen->push_back(std::to_string(id) + ":" + value);
}

// The outer optional stays empty while the wait is running; the inner one is empty if it timed
// out. The caller can thus tell "not done yet" from "done without a value".
QCoro::Task<void> waitWithTimeout(OneShot<int> shot, std::chrono::milliseconds timeout,
                                  std::optional<std::optional<int>>* outcome, qint64* elapsed) {
  QElapsedTimer clock;
  clock.start();
  *outcome = co_await shot.wait(timeout);
  *elapsed = clock.elapsed();
}

TEST(OneShotTest, CompletesOnceAndResumesEveryWaiterInOrderFromTheEventLoop) {
  OneShot<std::string> shot;
  std::vector<std::string> seen;
  // The returned tasks are dropped on purpose: a QCoro task starts running at the call and goes on
  // after its Task object is destroyed.
  for (int id = 1; id <= 3; ++id) waitInto(shot, &seen, id);

  EXPECT_TRUE(shot.complete("first"));
  EXPECT_FALSE(shot.complete("second"));
  EXPECT_TRUE(shot.isCompleted());
  EXPECT_EQ(*shot.value(), "first");
  // Not inside complete(): the completing code still runs undisturbed.
  EXPECT_TRUE(seen.empty());

  ASSERT_TRUE(waitUntil([&] { return seen.size() == 3; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"1:first", "2:first", "3:first"}));

  // A late waiter gets the value without suspending.
  waitInto(shot, &seen, 4);
  // No event loop has turned since the call, so the value must have been delivered within it.
  EXPECT_EQ(seen.back(), "4:first");
}

TEST(OneShotTest, TimedWaitEndsWithWhicheverComesFirst) {
  struct Case {
    const char* name;
    std::chrono::milliseconds completeAfter;  // negative: never
    std::optional<int> expected;
    qint64 minMs;
    qint64 maxMs;
  };
  // The wait is 200 ms in each case. A completion at 50 ms must end it by 150 ms, clearly before
  // the timeout, while the other two must end between 180 and 300 ms. The lower bounds leave room
  // for coarse timers.
  const Case cases[] = {
      {"completed in time", 50ms, 7, 40, 150},
      {"times out", -1ms, std::nullopt, 180, 300},
      {"completed too late", 400ms, std::nullopt, 180, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OneShot<int> shot;
    std::optional<std::optional<int>> outcome;
    qint64 elapsed = 0;
    waitWithTimeout(shot, 200ms, &outcome, &elapsed);
    if (c.completeAfter >= 0ms)
      QTimer::singleShot(c.completeAfter, [shot]() mutable { shot.complete(7); });
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, c.expected);
    EXPECT_GE(elapsed, c.minMs);
    EXPECT_LE(elapsed, c.maxMs);
    // The third case completes at 400 ms, about 200 ms after its timeout, so 300 ms more covers it
    // while outcome and elapsed still exist.
    spin(300ms);  // a completion after the timeout must not resume the waiter a second time
  }
}

TEST(OneShotTest, WaiterSurvivesTheOwnerOfItsHandle) {
  std::vector<std::string> seen;
  OneShot<std::string> kept;
  {
    OneShot<std::string> owner = kept;
    waitInto(owner, &seen, 1);
  }  // the owner's handle is gone; the waiter still holds the state
  kept.complete("late");
  ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
  EXPECT_EQ(seen[0], "1:late");

  // With every handle gone, a timed waiter still ends at its timeout.
  std::optional<std::optional<int>> outcome;
  qint64 elapsed = 0;
  waitWithTimeout(OneShot<int>(), 50ms, &outcome, &elapsed);
  ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
  EXPECT_EQ(*outcome, std::nullopt);
}

TEST(OneShotTest, VoidShotAndCallbacks) {
  OneShot<void> shot;
  int calls = 0;
  shot.onCompleted([&] { ++calls; });
  bool timedResult = false;
  bool timedDone = false;
  // The lambda captures nothing and gets all it needs as parameters, which are copied into the
  // coroutine frame. Captures would live in the temporary lambda, which is gone before the wait
  // resumes.
  [](OneShot<void> s, bool* result, bool* done) -> QCoro::Task<void> {
    *result = co_await s.wait(1s);
    *done = true;
  }(shot, &timedResult, &timedDone);
  EXPECT_TRUE(shot.complete());
  EXPECT_FALSE(shot.complete());
  ASSERT_TRUE(waitUntil([&] { return timedDone && calls == 1; }));
  EXPECT_TRUE(timedResult);
  // Registered after completion: still called, from the event loop.
  shot.onCompleted([&] { ++calls; });
  // Even on a completed shot the callback is not run inside onCompleted(), so the count is still 1
  // here.
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(waitUntil([&] { return calls == 2; }));
}

TEST(OneShotTest, FirstSettlementWinsForEveryReaderAndAFailureIsRethrown) {
  OneShot<QString> value;
  // This read begins before there is a value, the one further down after it; both must see
  // "first".
  QCoro::Task<QString> early = value.get();
  EXPECT_TRUE(value.complete(QStringLiteral("first")));
  EXPECT_FALSE(value.complete(QStringLiteral("second")));
  EXPECT_FALSE(value.fail(std::make_exception_ptr(std::runtime_error("late"))));
  EXPECT_EQ(runAwait(std::move(early)), QStringLiteral("first"));
  EXPECT_EQ(runAwait(value.get()), QStringLiteral("first"));

  OneShot<int> failed;
  QCoro::Task<int> waiting = failed.get();
  EXPECT_TRUE(failed.fail(std::make_exception_ptr(std::runtime_error("no host"))));
  EXPECT_FALSE(failed.complete(1));
  EXPECT_TRUE(failed.isFailed());
  const auto outcome = runCatching(std::move(waiting));
  ASSERT_TRUE(outcome.errorAs<std::runtime_error>().has_value());
  EXPECT_STREQ(outcome.errorAs<std::runtime_error>()->what(), "no host");
  // The failure stays stored, so a reader that comes after it fails as well.
  EXPECT_TRUE(runCatching(failed.get()).failed());
}

TEST(FetchOnce, FirstReadFetchesAndEveryReadSharesTheOutcome) {
  int fetches = 0;
  OneShot<int> answer;
  // The fetch stays suspended until answer is completed, which keeps it in flight while the second
  // read arrives. That read must join it and not start another.
  FetchOnce<int> fact([&]() -> QCoro::Task<int> {
    ++fetches;
    co_return co_await answer.get();
  });
  EXPECT_EQ(fetches, 0);  // nothing is asked before the first read
  QCoro::Task<int> a = fact.get();
  QCoro::Task<int> b = fact.get();
  EXPECT_EQ(fetches, 1);
  answer.complete(42);
  EXPECT_EQ(runAwait(std::move(a)), 42);
  EXPECT_EQ(runAwait(std::move(b)), 42);
  EXPECT_EQ(runAwait(fact.get()), 42);
  EXPECT_EQ(fetches, 1);
}

TEST(FetchOnce, AFailureIsSharedToo) {
  int fetches = 0;
  FetchOnce<QString> fact([&]() -> QCoro::Task<QString> {
    ++fetches;
    // The co_return after the throw is never reached, but it makes the lambda a coroutine, so the
    // exception ends up in the task instead of leaving the call itself.
    throw std::runtime_error("no host");
    co_return QString();
  });
  EXPECT_TRUE(runCatching(fact.get()).failed());
  const auto again = runCatching(fact.get());
  ASSERT_TRUE(again.errorAs<std::runtime_error>().has_value());
  EXPECT_STREQ(again.errorAs<std::runtime_error>()->what(), "no host");
  // The second read got the stored failure; a failed fetch is not tried again.
  EXPECT_EQ(fetches, 1);
}

}  // namespace
}  // namespace zelvo::test
