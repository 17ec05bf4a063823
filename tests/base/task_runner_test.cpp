/*
 * Checks a runner that starts coroutine tasks in the order they were added and keeps no more of
 * them running than the lane count given to its constructor. Steps builds tasks that log a start,
 * wait on a Gate and log an end, so a test decides which task ends when by opening gates. The
 * expectations right after an open() turn no event loop: the resumed task, its completion and the
 * start of the next one must all happen inside that call. The last test suspends on real timers
 * instead and has to wait.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <stdexcept>

#include <qcoro/qcorotimer.h>

#include "base/task_runner.h"
#include "support/await.h"

namespace zelvo {
namespace {

using test::Gate;

// Tasks that log their start and end and finish when their gate opens.
class Steps {
 public:
  // The returned function keeps this Steps and the gate by reference, so both must outlive the
  // task; the name is copied.
  TaskRunner::Task task(const QString& name, Gate& gate, bool fail = false) {
    return [this, name, &gate, fail]() -> QCoro::Task<void> {
      log << name + QStringLiteral(" start");
      ++active;
      maxActive = std::max(maxActive, active);
      co_await gate;
      // Lowered before the possible throw, so a failing task doesn't stay counted as active and
      // distort maxActive for later ones.
      --active;
      log << name + QStringLiteral(" end");
      if (fail) throw std::runtime_error("task failed");
    };
  }

  QStringList log;
  int active = 0;
  int maxActive = 0;
};

TEST(TaskRunner, OneLaneRunsEachTaskAfterThePreviousCompleted) {
  Steps steps;
  Gate a, b, c, d;
  TaskRunner runner(1);
  runner.add(steps.task(QStringLiteral("A"), a));
  runner.add(steps.task(QStringLiteral("B"), b));
  runner.add(steps.task(QStringLiteral("C"), c));
  // A has already started inside add(), up to its gate, while B and C wait.
  EXPECT_EQ(steps.log, QStringList{QStringLiteral("A start")});
  EXPECT_EQ(runner.running(), 1);
  EXPECT_EQ(runner.queued(), 2);

  a.open();
  EXPECT_EQ(steps.log.last(), QStringLiteral("B start"));
  runner.add(steps.task(QStringLiteral("D"), d));  // added while B runs: goes after C
  b.open();
  c.open();
  d.open();
  EXPECT_EQ(steps.log, (QStringList{"A start", "A end", "B start", "B end", "C start", "C end",
                                    "D start", "D end"}));
  EXPECT_EQ(steps.maxActive, 1);
  EXPECT_EQ(runner.running(), 0);

  // An idle runner starts the next task at once.
  Gate e;
  runner.add(steps.task(QStringLiteral("E"), e));
  EXPECT_EQ(runner.running(), 1);
  e.open();
  EXPECT_EQ(runner.running(), 0);
}

TEST(TaskRunner, FailingTaskCountsAsFinished) {
  Steps steps;
  Gate a, b;
  TaskRunner runner(1);
  runner.add(steps.task(QStringLiteral("A"), a, /*fail=*/true));
  // Throws before it returns a coroutine at all.
  runner.add([]() -> QCoro::Task<void> { throw std::logic_error("no task"); });
  runner.add(steps.task(QStringLiteral("B"), b));
  runner.add({});  // an empty function is skipped
  // This one call ends A with its exception, passes over the function that throws and starts B.
  a.open();
  EXPECT_EQ(steps.log.last(), QStringLiteral("B start"));
  b.open();
  EXPECT_EQ(runner.running(), 0);
  EXPECT_EQ(runner.queued(), 0);
}

TEST(TaskRunner, LanesLimitConcurrencyAndStartInOrderAdded) {
  Steps steps;
  Gate gates[6];
  TaskRunner runner(2);
  for (int i = 0; i < 6; ++i) runner.add(steps.task(QString::number(i), gates[i]));
  EXPECT_EQ(steps.log, (QStringList{"0 start", "1 start"}));
  EXPECT_EQ(runner.running(), 2);

  gates[1].open();  // the second lane frees first and takes the next queued task
  EXPECT_EQ(steps.log.last(), QStringLiteral("2 start"));
  gates[0].open();
  EXPECT_EQ(steps.log.last(), QStringLiteral("3 start"));
  // Tasks 2 and 3 hold the lanes here. Ending 3 starts 4 and ending 2 starts 5, so two are still
  // running after both gates.
  gates[3].open();
  gates[2].open();
  EXPECT_EQ(runner.running(), 2);
  gates[4].open();
  EXPECT_EQ(runner.running(), 1);
  gates[5].open();
  EXPECT_EQ(runner.running(), 0);
  EXPECT_EQ(steps.maxActive, 2);
  EXPECT_EQ(steps.log.filter(QStringLiteral("start")),
            (QStringList{"0 start", "1 start", "2 start", "3 start", "4 start", "5 start"}));
}

TEST(TaskRunner, ClearDropsQueuedTasksOnly) {
  Steps steps;
  Gate a, b, c;
  TaskRunner runner(1);
  runner.add(steps.task(QStringLiteral("A"), a));
  runner.add(steps.task(QStringLiteral("B"), b));
  runner.clear();
  EXPECT_EQ(runner.queued(), 0);
  EXPECT_EQ(runner.running(), 1);
  a.open();
  EXPECT_EQ(steps.log, (QStringList{"A start", "A end"}));
  EXPECT_EQ(runner.running(), 0);

  runner.add(steps.task(QStringLiteral("C"), c));
  c.open();
  EXPECT_EQ(steps.log.last(), QStringLiteral("C end"));
}

TEST(TaskRunner, DestroyedWhileTaskSuspended) {
  Steps steps;
  Gate a, b;
  auto runner = std::make_unique<TaskRunner>(1);
  runner->add(steps.task(QStringLiteral("A"), a));
  runner->add(steps.task(QStringLiteral("B"), b));
  // A is suspended at its gate, so its coroutine and captures must survive the runner.
  runner.reset();
  a.open();  // the running task completes; the queued one never starts
  EXPECT_EQ(steps.log, (QStringList{"A start", "A end"}));
}

// The first task destroys the runner while add() is still on the stack; the second does it after
// resuming from a gate, then still uses its captures.
TEST(TaskRunner, TaskMayDestroyItsRunner) {
  auto runner = std::make_unique<TaskRunner>(1);
  bool after = false;
  runner->add([&]() -> QCoro::Task<void> {
    runner.reset();
    co_return;
  });
  runner = std::make_unique<TaskRunner>(1);
  Gate g;
  runner->add([&]() -> QCoro::Task<void> {
    co_await g;
    runner.reset();
    after = true;
  });
  g.open();
  EXPECT_TRUE(after);
  EXPECT_FALSE(runner);
}

TEST(TaskRunner, CapturesLiveAcrossSuspensionsOnTimers) {
  TaskRunner runner(1);
  QStringList log;
  for (int i = 0; i < 3; ++i) {
    // The captured text is only read after the timer: it must still be alive.
    runner.add([&log, text = QStringLiteral("task %1").arg(i)]() -> QCoro::Task<void> {
      co_await QCoro::sleepFor(std::chrono::milliseconds(5));
      log << text;
    });
  }
  // The sleeps need a turning event loop, and the single lane fixes the order of the log.
  ASSERT_TRUE(test::waitUntil([&] { return runner.running() == 0; }));
  EXPECT_EQ(log, (QStringList{"task 0", "task 1", "task 2"}));
}

}  // namespace
}  // namespace zelvo
