/*
 * Checks the typed shell calls against a fake host, from the arguments that go out on the channel
 * to the value or error that comes back. Calls that await a plain answer are rows of one table,
 * run with a good, a null and a wrongly typed answer. Values fetched once have a table of their
 * own, which checks that concurrent readers share one request and that its outcome is kept. The
 * remaining tests cover calls nobody awaits and the delayed second attempt of startWifi, which
 * depends on one of those kept values. Kept values outlive a single call, so a test that needs a
 * new fetch midway resets the channel state first.
 */
#include "plugins/shell.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/channel_names.h"
#include "plugins/channel_test_util.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using namespace std::chrono_literals;
using test::asVariant;
using test::runAwait;
using test::runCatching;

const QString& kShellChannel = channel_names::kShell;
// A valid QVariant that holds a null, unlike QVariant(), which is invalid. The rows need both:
// this one stands for a null sent or received inside a list or map, the invalid one for no value.
const QVariant kNull = QVariant::fromValue(nullptr);

// One call with its expected traffic. The same row is run up to three times, so run has to start a
// new call each time it is invoked.
struct Operation {
  const char* method;
  std::function<QCoro::Task<QVariant>()> run;
  QVariantList arguments;
  QVariant answer;
  // What the caller gets for answer, after asVariant. It differs from answer where the map is read
  // into a struct, as for windowSize and wifiHotspotState.
  QVariant result;
  // What the caller gets when the host answers null: an empty list or map, false, a default
  // struct, or an invalid QVariant for an empty optional.
  QVariant nullResult;
  QVariant wrongAnswer;  // invalid: the answer is not read
};

// A method may have several rows with different arguments, as regWriteKey and execute do, so a row
// is not identified by its method name. The lambdas capture nothing and stay usable after this
// function returns.
std::vector<Operation> operations() {
  // Callers of regReadKey and regWriteKey pass only a value name. The rows expect this key in
  // front of it and a true at the end, both added by Shell.
  const QString key = Shell::kRegistryKey;
  const QVariantMap adapter{{"{A1}", QVariantMap{{"Wireless", true}, {"WirelessState", 1}}}};
  return {
      {"adapters",
       [] { return asVariant(Shell::adapters()); },
       {},
       adapter,
       adapter,
       QVariantMap{},
       QVariantList{}},
      {"startWifi",  // a non-null answer is taken at once
       [] { return asVariant(Shell::startWifi("Zelvo-1", "secret12")); },
       {"Zelvo-1", "secret12"},
       QVariantMap{{"ok", "1"}},
       QVariantMap{{"ok", "1"}},
       QVariant(),
       QStringLiteral("ok")},
      {"stopWifi",
       [] { return asVariant(Shell::stopWifi()); },
       {},
       QVariant(),
       QVariant(),
       QVariant(),
       QVariant()},
      {"scanWifi",
       [] { return asVariant(Shell::scanWifi("{A1}")); },
       {"{A1}"},
       QVariantList{"net-a", "net-b"},
       QVariantList{"net-a", "net-b"},
       QVariantList{},
       QVariantList{"net-a", 3}},
      {"joinWifi",
       [] { return asVariant(Shell::joinWifi("{A1}", "net-a", "pw")); },
       {"{A1}", "net-a", "pw"},
       true,
       true,
       false,
       1},
      {"connectedWlanNetworkSSID",
       [] { return asVariant(Shell::connectedWlanNetworkSSID()); },
       {},
       QVariantList{"home"},
       QVariantList{"home"},
       QVariantList{},
       QStringLiteral("home")},
      {"wifiHotspotState",
       [] { return asVariant(Shell::wifiHotspotState()); },
       {},
       QVariantMap{
           {"active", true}, {"ssid", "Etu1A-QWxp"}, {"adapter", "wlan0"}, {"network", kNull}},
       QVariant::fromValue(WifiHotspotState{true, "Etu1A-QWxp", "wlan0", {}}),
       QVariant::fromValue(WifiHotspotState{}),
       QVariantMap{{"active", "yes"}}},
      {"isNotWirelessAdapter",
       [] { return asVariant(Shell::isNotWirelessAdapter()); },
       {false},
       true,
       true,
       false,
       QStringLiteral("no")},
      {"regReadKey",
       [] { return asVariant(Shell::regReadKey("launch.count")); },
       {key, "launch.count", true},
       3,
       3,
       QVariant(),
       QVariant()},
      {"regWriteKey",
       [] { return asVariant(Shell::regWriteKey("launch.count", 4)); },
       {key, "launch.count", 4, true},
       true,
       true,
       false,
       1},
      {"regWriteKey",
       [] { return asVariant(Shell::regWriteKey("SSID_NAME_REGISTRY_KEY", QStringLiteral("Z"))); },
       {key, "SSID_NAME_REGISTRY_KEY", "Z", true},
       true,
       true,
       false,
       QVariant()},
      {"specialFolderPath",
       [] { return asVariant(Shell::specialFolderPath(5)); },
       {5},
       QStringLiteral("/home/a/Documents"),
       QStringLiteral("/home/a/Documents"),
       QVariant(),
       5},
      {"execute",
       [] { return asVariant(Shell::execute("cplopen", "NCPA.cpl")); },
       {"cplopen", "NCPA.cpl", kNull, kNull},
       true,
       true,
       false,
       0},
      {"execute",
       [] {
         // The third argument is optional. The execute row above leaves it out and expects two
         // nulls, this one fills it and expects one, so the host gets four arguments either way.
         return asVariant(
             Shell::execute("open", "/tmp/setup.run", QStringLiteral("/silent /RUNAPP")));
       },
       {"open", "/tmp/setup.run", "/silent /RUNAPP", kNull},
       true,
       true,
       false,
       QVariant()},
      {"windowSize",
       [] { return asVariant(Shell::windowSize()); },
       {},
       QVariantMap{{"width", 400.0}, {"height", 640.0}},
       QVariant::fromValue(WindowSize{400, 640}),
       QVariant(),
       QVariantMap{{"width", "400"}, {"height", 640.0}}},
      {"showOpenFileDialog2",
       [] {
         // The filter list must arrive as one nested list in first place, not spread out over the
         // argument list.
         return asVariant(Shell::showOpenFileDialog2({"All Files", "*.*"}, 0, "/home/a", true));
       },
       {QVariantList{"All Files", "*.*"}, 0, "/home/a", true},
       QVariantList{"/home/a/x.txt"},
       QVariantList{"/home/a/x.txt"},
       QVariant(),
       QStringLiteral("/home/a/x.txt")},
      {"loadResourceData",
       [] { return asVariant(Shell::loadResourceData("logo.png")); },
       {"logo.png"},
       QByteArray("\x89PNG"),
       QByteArray("\x89PNG"),
       QVariant(),
       QStringLiteral("PNG")},
  };
}

// The tests of kept values further down count requests from zero, so they rely on the fixture
// starting each test with nothing fetched.
class ShellTest : public test::FakeHostTest {};

TEST_F(ShellTest, EveryOperationSendsItsArgumentsAndReadsItsAnswer) {
  // This matters for the null pass of startWifi: with false, the call would wait out the retry
  // delay and ask a second time.
  host.answer(kShellChannel, "supportWifiDirect", true);  // no startWifi retry here
  for (const Operation& op : operations()) {
    SCOPED_TRACE(op.method);
    const QString method = QString::fromLatin1(op.method);

    // Without this the second regWriteKey row would count two calls and compare its arguments with
    // those of the first row.
    host.clearCalls();
    host.answer(kShellChannel, method, op.answer);
    const auto answered = runCatching(op.run());
    // The value is dereferenced next, so a failed call has to end the test here.
    ASSERT_FALSE(answered.failed());
    EXPECT_EQ(*answered.value, op.result);
    const QList<test::FakeHost::Call> calls = host.calls(kShellChannel, method);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].arguments, op.arguments);

    // A null answer is no error for any row; it gives the row's own empty value.
    host.answerNull(kShellChannel, method);
    const auto nulled = runCatching(op.run());
    ASSERT_FALSE(nulled.failed());
    EXPECT_EQ(*nulled.value, op.nullResult);

    // A wrong type must be reported, not converted: joinWifi expects a bool and fails on 1. Rows
    // with an invalid wrongAnswer skip this pass, among them the second regWriteKey and execute
    // rows, whose first rows already cover it.
    if (op.wrongAnswer.isValid()) {
      host.answer(kShellChannel, method, op.wrongAnswer);
      const auto error = runCatching(op.run()).errorAs<ChannelCallError>();
      ASSERT_TRUE(error.has_value());
      EXPECT_EQ(error->code(), QString::fromLatin1(ChannelCallError::kWrongType));
    }
  }
}

// A missing or null member gives no size at all, never a half-filled one, and raises no error. A
// member of the wrong type does raise one, as the string width in the operations table shows.
TEST_F(ShellTest, WindowSizeNeedsBothMembers) {
  const std::pair<QVariant, std::optional<WindowSize>> cases[] = {
      {QVariantMap{{"width", 800.0}, {"height", 547.0}}, WindowSize{800, 547}},
      {QVariantMap{{"width", 800}, {"height", 640}}, WindowSize{800, 640}},  // whole numbers
      {QVariantMap{{"width", 400.0}}, std::nullopt},
      {QVariantMap{{"height", 640.0}}, std::nullopt},
      {QVariantMap{{"width", 400.0}, {"height", kNull}}, std::nullopt},
  };
  for (const auto& [answer, expected] : cases) {
    // Each round replaces the answer and sees the new one, so the window size is read from the
    // host on every call and not kept.
    host.answer(kShellChannel, "windowSize", answer);
    EXPECT_EQ(runAwait(Shell::windowSize()), expected);
  }
}

// Nothing is awaited here. The calls must have reached the host, in order, by the time each
// function returns, since the names are compared straight afterwards.
TEST_F(ShellTest, FireAndForgetCallsReachTheHost) {
  host.answerNull(kShellChannel, "syscommand");
  host.answerNull(kShellChannel, "setWindowSize");
  host.fail(kShellChannel, "showWindow", "gone");  // logged, nothing thrown
  WindowCommand::SC_CLOSE.send();
  WindowCommand::SC_MINIMIZE.send();
  Shell::setWindowSize(800, 640);
  Shell::showWindow();
  EXPECT_EQ(host.callNames(kShellChannel),
            (QStringList{"syscommand", "syscommand", "setWindowSize", "showWindow"}));
  const auto calls = host.calls(kShellChannel);
  // The Windows system command numbers go out unchanged: SC_CLOSE is 0xF060, which is 61536, and
  // SC_MINIMIZE is 0xF020, which is 61472.
  EXPECT_EQ(calls[0].arguments, QVariantList{61536});
  EXPECT_EQ(calls[1].arguments, QVariantList{61472});
  EXPECT_EQ(calls[2].arguments, (QVariantList{800, 640}));
  // The host failed this call, yet it is recorded like the others, with an empty argument list.
  EXPECT_EQ(calls[3].arguments, QVariantList{});
}

// The enumerators carry the Windows CSIDL numbers and are sent as they are, so renumbering them
// would ask the host for other folders.
TEST_F(ShellTest, SpecialFoldersAskWithTheirCodes) {
  const std::pair<SpecialFolder, int> folders[] = {
      {SpecialFolder::CSIDL_PERSONAL, 5},
      {SpecialFolder::CSIDL_LOCAL_APPDATA, 28},
      {SpecialFolder::CSIDL_COMMON_DOCUMENTS, 46},
      {SpecialFolder::CSIDL_COMMON_PICTURES, 54},
  };
  host.answer(kShellChannel, "specialFolderPath", QStringLiteral("/f"));
  for (const auto& [folder, code] : folders) {
    // The check below reads the first call on any channel, which is this folder's only if the
    // earlier ones are gone.
    host.clearCalls();
    EXPECT_EQ(runAwait(folder.path()), QStringLiteral("/f"));
    ASSERT_EQ(host.count(kShellChannel, "specialFolderPath"), 1);
    EXPECT_EQ(host.calls()[0].arguments, QVariantList{code});
  }
}

// ---- facts fetched once

struct Fact {
  // A host value that is asked for once and then kept. Here answer is both what the host sends and
  // what every read must give.
  const char* method;
  std::function<QCoro::Task<QVariant>()> read;
  QVariant answer;
  // The default for a null answer is a real value of the fact's type: an empty string, 0 or false,
  // not an invalid QVariant.
  QVariant nullResult;
};

std::vector<Fact> facts() {
  return {
      {"appVersion", [] { return asVariant(Shell::appVersion()); }, QStringLiteral("5.1.28.0"),
       QString()},
      {"osVersion", [] { return asVariant(Shell::osVersion()); }, QStringLiteral("10.0.19045"),
       QString()},
      {"deviceCategory", [] { return asVariant(Shell::deviceCategory()); }, QStringLiteral("pc"),
       QString()},
      {"screenWidth", [] { return asVariant(Shell::screenWidth()); }, 1920, 0},
      {"screenHeight", [] { return asVariant(Shell::screenHeight()); }, 1080, 0},
      {"releaseChannel", [] { return asVariant(Shell::releaseChannel()); }, QStringLiteral("beta"),
       QString()},
      {"promotionChannel", [] { return asVariant(Shell::promotionChannel()); },
       QStringLiteral("store"), QString()},
      {"nation", [] { return asVariant(Shell::nation()); }, QStringLiteral("CN"), QString()},
      {"supportWifiDirect", [] { return asVariant(Shell::supportWifiDirect()); }, true, false},
  };
}

TEST_F(ShellTest, FactsAreAskedOnceEvenByConcurrentReaders) {
  for (const Fact& fact : facts()) {
    SCOPED_TRACE(fact.method);
    const QString method = QString::fromLatin1(fact.method);
    // The request is recorded at once but stays unanswered until release, which leaves room for a
    // second reader to arrive in between.
    host.hold(kShellChannel, method, fact.answer);

    // Two reads while the host has not answered yet, one after.
    QCoro::Task<QVariant> first = fact.read();
    QCoro::Task<QVariant> second = fact.read();
    EXPECT_FALSE(first.isReady());
    EXPECT_FALSE(second.isReady());
    // Both reads have started without being awaited, and the second joined the first one's request
    // instead of sending its own.
    EXPECT_EQ(host.count(kShellChannel, method), 1);
    ASSERT_TRUE(host.release(kShellChannel, method));
    EXPECT_EQ(runAwait(std::move(first)), fact.answer);
    EXPECT_EQ(runAwait(std::move(second)), fact.answer);

    // A later answer must go unnoticed. For the numeric and bool facts this text would even be the
    // wrong type, so a second request would show as an error.
    host.answer(kShellChannel, method, QStringLiteral("changed"));
    EXPECT_EQ(runAwait(fact.read()), fact.answer);
    EXPECT_EQ(host.count(kShellChannel, method), 1);
  }
}

TEST_F(ShellTest, FactsGiveTheirDefaultForNullAndKeepAFailure) {
  for (const Fact& fact : facts()) {
    SCOPED_TRACE(fact.method);
    host.answerNull(kShellChannel, QString::fromLatin1(fact.method));
    EXPECT_EQ(runAwait(fact.read()), fact.nullResult);
  }

  // Every fact was read in the loop above. Start again from nothing fetched, so that the wrong
  // answer below is really asked for.
  test::resetChannelStateForTesting(&messenger);
  host.clearCalls();
  host.answer(kShellChannel, "screenWidth", QStringLiteral("wide"));
  EXPECT_TRUE(runCatching(Shell::screenWidth()).failed());
  host.answer(kShellChannel, "screenWidth", 1920);
  // The host would now give a good number, but the first failure is kept and repeated without a
  // new request, so the count stays at 1.
  EXPECT_TRUE(runCatching(Shell::screenWidth()).failed());
  EXPECT_EQ(host.count(kShellChannel, "screenWidth"), 1);
}

// ---- the hotspot retry

class StartWifiTest : public test::FakeHostTest {
 protected:
  // Short enough for a quick test, long enough to measure the gap between two calls. The tests
  // spin for twice this time to catch a call too many.
  static constexpr auto kDelay = 150ms;
  StartWifiTest() { Shell::setStartWifiRetryDelayForTesting(kDelay); }
};

// The first answer is null and supportWifiDirect is false, so startWifi waits 150 ms, sends the
// same arguments again and returns the second answer.
TEST_F(StartWifiTest, NullWithoutWifiDirectAsksOnceMoreAfterTheDelay) {
  host.answerInTurn(kShellChannel, "startWifi", {kNull, QVariantMap{{"state", "on"}}});
  host.answer(kShellChannel, "supportWifiDirect", false);

  QCoro::Task<std::optional<QVariantMap>> start = Shell::startWifi("Zelvo-1", "pw123456");
  // The first request goes out when the function is called, before the task is awaited.
  EXPECT_EQ(host.count(kShellChannel, "startWifi"), 1);
  const std::optional<QVariantMap> result = runAwait(std::move(start));
  EXPECT_EQ(result, (QVariantMap{{"state", "on"}}));

  const auto calls = host.calls(kShellChannel, "startWifi");
  ASSERT_EQ(calls.size(), 2);
  EXPECT_EQ(calls[1].arguments, (QVariantList{"Zelvo-1", "pw123456"}));
  // Timers may fire a little early; a window, not an instant.
  EXPECT_GE(calls[1].atMs - calls[0].atMs, kDelay.count() * 9 / 10);

  // Wait another 300 ms: a third attempt would have shown up by then.
  test::spin(2 * kDelay);
  EXPECT_EQ(host.count(kShellChannel, "startWifi"), 2);
}

// There is one retry at most: null, delay, null again, and the caller gets an empty optional after
// two calls.
TEST_F(StartWifiTest, SecondNullIsTheResult) {
  host.answerNull(kShellChannel, "startWifi");
  host.answerNull(kShellChannel, "supportWifiDirect");  // null counts as no support
  EXPECT_EQ(runAwait(Shell::startWifi("n", "p")), std::nullopt);
  EXPECT_EQ(host.count(kShellChannel, "startWifi"), 2);
}

TEST_F(StartWifiTest, NoRetryWithWifiDirectOrAnAnswer) {
  host.answerNull(kShellChannel, "startWifi");
  host.answer(kShellChannel, "supportWifiDirect", true);
  EXPECT_EQ(runAwait(Shell::startWifi("n", "p")), std::nullopt);

  // An empty map is still an answer, so it is returned as it is and does not count as null.
  host.answer(kShellChannel, "startWifi", QVariantMap{});
  host.answer(kShellChannel, "supportWifiDirect", false);  // already fetched: stays true
  EXPECT_EQ(runAwait(Shell::startWifi("n", "p")), QVariantMap{});

  // Forget the kept true, so that supportWifiDirect would have to be asked again and would now say
  // false. The delay is set again in case the reset touches it.
  test::resetChannelStateForTesting(&messenger);
  Shell::setStartWifiRetryDelayForTesting(kDelay);
  EXPECT_EQ(runAwait(Shell::startWifi("n", "p")), QVariantMap{});
  test::spin(2 * kDelay);
  EXPECT_EQ(host.count(kShellChannel, "startWifi"), 3);
  // Still the one request from the first start. After the reset a new one would have been needed,
  // so a non-null answer is returned without asking about Wi-Fi Direct.
  EXPECT_EQ(host.count(kShellChannel, "supportWifiDirect"), 1);
}

}  // namespace
}  // namespace zelvo
