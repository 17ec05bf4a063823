/*
 * Runs real programs through the process runner and checks the result it reports for each way a
 * run can end: success, an error code, a failed start, a time limit and too much output. It also
 * checks that arguments and locale variables reach the program as intended. The tests need common
 * Unix tools such as printf, sh, sleep and yes on the machine.
 */
#include <gtest/gtest.h>

#include "host/command_runner.h"
#include "support/await.h"

namespace zelvo {
namespace {

using namespace std::chrono_literals;
using test::runAwait;

TEST(ProcessCommandRunner, ArgumentsReachTheProgramVerbatim) {
  ProcessCommandRunner runner;
  // No shell in between: quotes, substitutions and separators stay plain text.
  const CommandResult r =
      runAwait(runner.run(QStringLiteral("printf"),
                          {QStringLiteral("%s|"), QStringLiteral("a b"), QStringLiteral("$(id)"),
                           QStringLiteral("'q'; ls"), QStringLiteral("-x")},
                          10s));
  ASSERT_TRUE(r.succeeded());
  // printf repeats its format for each remaining argument, so the bar after each shows where one
  // ended: four arguments, four bars.
  EXPECT_EQ(r.standardOutput, QByteArray("a b|$(id)|'q'; ls|-x|"));
}

TEST(ProcessCommandRunner, ExitCodeAndErrorOutput) {
  ProcessCommandRunner runner;
  const CommandResult r = runAwait(
      runner.run(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("echo out; echo err >&2; exit 3")}, 10s));
  EXPECT_TRUE(r.started);
  EXPECT_FALSE(r.succeeded());
  // Ending with code 3 is still a normal exit; only succeeded() turns false because of the code.
  EXPECT_TRUE(r.exitedNormally);
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.standardOutput, QByteArray("out\n"));
  EXPECT_EQ(r.standardError, QByteArray("err\n"));
}

TEST(ProcessCommandRunner, MissingProgramIsAFailedResult) {
  ProcessCommandRunner runner;
  // Covers a name not found on the search path, an absolute path that does not exist, and an empty
  // name. Each must come back as a result with started false, not as an exception or a wait until
  // the limit.
  for (const QString& program :
       QStringList{QStringLiteral("zelvo-no-such-program"),
                   QStringLiteral("/nonexistent/zelvo-program"), QString()}) {
    const CommandResult r = runAwait(runner.run(program, {}, 5s));
    EXPECT_FALSE(r.started) << program.toStdString();
    EXPECT_FALSE(r.succeeded());
    EXPECT_FALSE(runner.startDetached(program, {}));
  }
  EXPECT_TRUE(runner.findExecutable(QStringLiteral("zelvo-no-such-program")).isEmpty());
  EXPECT_FALSE(runner.findExecutable(QStringLiteral("sh")).isEmpty());
}

TEST(ProcessCommandRunner, TimeLimitKillsTheProgram) {
  ProcessCommandRunner runner;
  // The program would run for 30 seconds, so the 200 ms limit is what ends it.
  const CommandResult r =
      runAwait(runner.run(QStringLiteral("sleep"), {QStringLiteral("30")}, 200ms));
  EXPECT_TRUE(r.started);
  EXPECT_TRUE(r.timedOut);
  EXPECT_FALSE(r.succeeded());
}

TEST(ProcessCommandRunner, MessagesInTheCLocale) {
  ProcessCommandRunner runner;
  // Set in the test's own process, which is where the runner takes the child's environment from.
  // LC_ALL overrides the other locale variables, so it has to go for LC_MESSAGES to count; its
  // value moves to LC_CTYPE, which keeps the character set.
  qputenv("LC_ALL", "de_DE.UTF-8");
  const CommandResult r = runAwait(runner.run(
      QStringLiteral("/bin/sh"),
      {QStringLiteral("-c"), QStringLiteral("echo \"$LC_MESSAGES|${LC_ALL-unset}|$LC_CTYPE\"")},
      10s));
  // Cleared before the check, so the value does not leak into later tests.
  qunsetenv("LC_ALL");
  EXPECT_EQ(r.standardOutput, QByteArray("C|unset|de_DE.UTF-8\n"));
}

TEST(ProcessCommandRunner, RunawayOutputIsCut) {
  ProcessCommandRunner runner;
  // The program prints without end. With timedOut false, the run must have been stopped for the
  // amount of output, before the 30 seconds were up.
  const CommandResult r =
      runAwait(runner.run(QStringLiteral("yes"), {QStringLiteral("zelvo")}, 30s));
  EXPECT_TRUE(r.started);
  EXPECT_FALSE(r.succeeded());
  EXPECT_FALSE(r.timedOut);
}

}  // namespace
}  // namespace zelvo
