/*
 * Checks the business channel in both directions against a fake host. For calls to the host, a
 * table lists each operation with its expected arguments and its results for a good, a null and a
 * wrongly typed answer, and one test runs the whole table. For calls from the host, handlers are
 * registered on the plugin and the messenger then delivers events to them, with fitting and
 * unfitting arguments. Handlers and channel state are shared statics, so a test that swaps the
 * messenger has to put the fixture's one back.
 */
#include "plugins/business_plugin.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/channel_names.h"
#include "plugins/channel_test_util.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using test::asVariant;
using test::runAwait;
using test::runCatching;

const QString& kBiz = channel_names::kBusiness;

// One row of the table: a call and what must come of it under each kind of answer.
struct Operation {
  const char* method;
  // A function rather than a task, because the test runs each operation up to three times and
  // needs a fresh coroutine each time.
  std::function<QCoro::Task<QVariant>()> run;
  QVariantList arguments;  // exactly what the host must receive
  QVariant answer;         // a well-typed answer
  QVariant result;         // what the operation makes of it
  QVariant nullResult;     // what it makes of null (invalid: nothing)
  QVariant wrongAnswer;    // an answer of another type (invalid: the answer is not read)
};

// Null answers show the rule for each result: some operations have a default, such as 1 for the
// avatar or false for a yes or no question, while others pass the missing value on as an invalid
// variant.
std::vector<Operation> operations() {
  // A text that serves as the wrong answer for operations that expect a number or a bool.
  const QString s = QStringLiteral("s");
  return {
      {"userid",
       [] { return asVariant(BusinessPlugin::userid()); },
       {},
       QStringLiteral("U-1"),
       QStringLiteral("U-1"),
       QVariant(),
       5},
      {"username",
       [] { return asVariant(BusinessPlugin::username()); },
       {},
       QStringLiteral("Ann"),
       QStringLiteral("Ann"),
       QStringLiteral("zelvo"),
       5},
      {"avatar",
       [] { return asVariant(BusinessPlugin::avatar()); },
       {},
       7,
       7,
       1,
       QStringLiteral("7")},
      {"language",
       [] { return asVariant(BusinessPlugin::language()); },
       {},
       QStringLiteral("de"),
       QStringLiteral("de"),
       QVariant(),
       true},
      {"receivedPath",
       [] { return asVariant(BusinessPlugin::receivedPath()); },
       {},
       QStringLiteral("/r"),
       QStringLiteral("/r"),
       QVariant(),
       1.5},
      {"queryTrustedDevice",
       [] { return asVariant(BusinessPlugin::queryTrustedDevice(QStringLiteral("P"))); },
       {QStringLiteral("P")},
       true,
       true,
       false,
       1},
      {"addTrustedDevice",
       [] {
         // The time is in the range of 64 bits: 1700000000123 would not fit into a 32-bit integer,
         // so the row also shows that it arrives whole.
         return asVariant(BusinessPlugin::addTrustedDevice(QStringLiteral("P"),
                                                           QStringLiteral("Bo"), 3, 1700000000123));
       },
       {QStringLiteral("P"), QStringLiteral("Bo"), qint64(3), qint64(1700000000123)},
       true,
       true,
       false,
       QStringLiteral("true")},
      {"confirm",
       [] {
         // The two optional texts are left out here, yet the host still receives six arguments,
         // the last two as empty strings. The wrong answer 1.0 shows that a double is not taken
         // for an integer, even when its value is whole.
         return asVariant(BusinessPlugin::confirm(QStringLiteral("t"), QStringLiteral("m"),
                                                  QStringLiteral("ok"), QStringLiteral("no")));
       },
       {QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("ok"), QStringLiteral("no"),
        QString(), QString()},
       1001,
       1001,
       0,
       1.0},
      {"confirm",  // the two optional texts travel in place
       [] {
         // No wrong answer is given, as the row above already covers that for the same method.
         return asVariant(BusinessPlugin::confirm(
             QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("ok"), QStringLiteral("no"),
             QStringLiteral("tick"), QStringLiteral("upgrade.xml")));
       },
       {QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("ok"), QStringLiteral("no"),
        QStringLiteral("tick"), QStringLiteral("upgrade.xml")},
       2,
       2,
       0,
       QVariant()},
      {"alert",
       [] { return asVariant(BusinessPlugin::alert(QStringLiteral("m"), QStringLiteral("b"))); },
       {QStringLiteral("m"), QStringLiteral("b")},
       1,
       1,
       0,
       s},
      {"input",
       [] {
         // Null gives no value at all, which keeps it apart from a text that was entered.
         return asVariant(
             BusinessPlugin::input(QStringLiteral("p"), QStringLiteral("h"), QStringLiteral("b")));
       },
       {QStringLiteral("p"), QStringLiteral("h"), QStringLiteral("b")},
       QStringLiteral("pw"),
       QStringLiteral("pw"),
       QVariant(),
       QVariantList{}},
      {"showSettings",
       [] { return asVariant(BusinessPlugin::showSettings()); },
       {},
       QVariant(),
       QVariant(),
       QVariant(),
       QVariant()},
      {"showMainMenu",
       [] { return asVariant(BusinessPlugin::showMainMenu(true)); },
       {true},
       QVariant(),
       QVariant(),
       QVariant(),
       QVariant()},
      {"showCustomMenu",
       [] {
         // The caller passes a position and the items; the 120 and 30 between them are added by
         // the plugin. The items travel as one nested list, not as separate arguments.
         return asVariant(BusinessPlugin::showCustomMenu(
             10, 90, {QStringLiteral("STRID_MENU_OPEN"), QStringLiteral("STRID_MENU_DELETE")}));
       },
       {10, 90, 120, 30,
        QVariantList{QStringLiteral("STRID_MENU_OPEN"), QStringLiteral("STRID_MENU_DELETE")}},
       2,
       2,
       0,
       s},
      {"setFlutterViewMargin",
       [] { return asVariant(BusinessPlugin::setFlutterViewMargin(0, 40, 0, 0)); },
       {0, 40, 0, 0},
       QVariant(),
       QVariant(),
       QVariant(),
       QVariant()},
      {"verifyUpgradeConfig",
       [] { return asVariant(BusinessPlugin::verifyUpgradeConfig(QStringLiteral("<feed/>"))); },
       {QStringLiteral("<feed/>")},
       true,
       true,
       false,
       s},
  };
}

class BusinessPluginTest : public test::FakeHostTest {};

// Runs each row with a good answer, then null, then a wrong type if the row has one. Only the
// first round checks the arguments, since the same call is repeated in the others.
TEST_F(BusinessPluginTest, EveryOperationSendsItsArgumentsAndReadsItsAnswer) {
  for (const Operation& op : operations()) {
    SCOPED_TRACE(op.method);
    const QString method = QString::fromLatin1(op.method);

    // Without this the calls of earlier rows would still be counted and the size check below would
    // fail from the second row on.
    host.clearCalls();
    host.answer(kBiz, method, op.answer);
    const auto answered = runCatching(op.run());
    ASSERT_FALSE(answered.failed());
    EXPECT_EQ(*answered.value, op.result);
    const QList<test::FakeHost::Call> calls = host.calls();
    // Asserted, because the next lines index the first call.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].channel, kBiz);
    EXPECT_EQ(calls[0].method, method);
    EXPECT_EQ(calls[0].arguments, op.arguments);

    host.answerNull(kBiz, method);
    const auto nulled = runCatching(op.run());
    ASSERT_FALSE(nulled.failed());
    EXPECT_EQ(*nulled.value, op.nullResult);

    // An invalid variant marks rows without such an answer, so they end after the null round.
    if (op.wrongAnswer.isValid()) {
      host.answer(kBiz, method, op.wrongAnswer);
      const auto wrong = runCatching(op.run());
      const auto error = wrong.errorAs<ChannelCallError>();
      ASSERT_TRUE(error.has_value());
      // A wrong type has to surface as an error that names the method; it must not turn into the
      // default used for null.
      EXPECT_EQ(error->code(), QString::fromLatin1(ChannelCallError::kWrongType));
      EXPECT_EQ(error->method(), method);
    }
  }
}

TEST_F(BusinessPluginTest, HostErrorFailsTheOperation) {
  // username has a default for null, so this also shows that a host error is passed on and not
  // covered by that default.
  host.fail(kBiz, QStringLiteral("username"), QStringLiteral("boom"), QStringLiteral("broken"));
  const auto outcome = runCatching(BusinessPlugin::username());
  const auto error = outcome.errorAs<ChannelCallError>();
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->code(), QStringLiteral("boom"));
  EXPECT_EQ(error->message(), QStringLiteral("broken"));

  // No host side at all: the channel is unavailable, which fails the same way.
  MethodChannelMessenger empty;
  test::resetChannelStateForTesting(&empty);
  const auto unavailable = runCatching(BusinessPlugin::avatar());
  ASSERT_TRUE(unavailable.errorAs<ChannelCallError>().has_value());
  EXPECT_EQ(unavailable.errorAs<ChannelCallError>()->code(),
            QString::fromLatin1(channel_error::kUnavailable));
  // The channel state must let go of the local messenger before it is destroyed.
  test::resetChannelStateForTesting(&messenger);
}

// The host's language text is looked up as it comes, without folding case or guessing a near
// match. An unknown, empty or null code gives no locale, while an answer of the wrong type fails
// the call.
TEST_F(BusinessPluginTest, CurrentLocaleFollowsTheCodeTableExactly) {
  struct Case {
    QVariant answer;
    // The three parts are language, script and country; a part the code does not name stays empty.
    std::optional<LocaleCode> locale;
  };
  const Case cases[] = {
      {QStringLiteral("pt-br"), LocaleCode{"pt", "", "BR"}},
      {QStringLiteral("zh-hans"), LocaleCode{"zh", "Hans", ""}},
      {QStringLiteral("zh-hant"), LocaleCode{"zh", "Hant", ""}},
      {QStringLiteral("zh-hk"), LocaleCode{"zh", "", "HK"}},
      {QStringLiteral("nb"), LocaleCode{"nb", "", ""}},
      {QStringLiteral("PT-BR"), std::nullopt},  // case matters
      {QStringLiteral("zh"), std::nullopt},     // only with a script or a country
      {QStringLiteral("bn"), std::nullopt},     // a catalogue table no code selects
      {QStringLiteral(""), std::nullopt},
      {QVariant(), std::nullopt},
  };
  for (const Case& c : cases) {
    // An invalid answer prints as an empty text, so the last two rows share the same trace.
    SCOPED_TRACE(c.answer.toString().toStdString());
    host.answer(kBiz, QStringLiteral("language"), c.answer);
    EXPECT_EQ(runAwait(BusinessPlugin::currentLocale()), c.locale);
  }
  host.answer(kBiz, QStringLiteral("language"), 3);
  // A number is an error and not an unknown language, so it must not come back as an empty
  // optional.
  EXPECT_TRUE(runCatching(BusinessPlugin::currentLocale()).failed());
}

// The list holds 35 plain codes; with pt-br, zh-hans, zh-hant and zh-hk, which the test above
// looks up, that makes 39.
TEST(LocaleCodeTable, HoldsTheThirtyNineCodes) {
  const char* plain[] = {"ar", "bg", "cs", "da", "de", "el", "en", "es", "et", "fi", "fr", "he",
                         "pt", "hr", "hu", "id", "it", "ja", "ko", "lt", "lv", "ms", "nb", "nl",
                         "pl", "ro", "ru", "sk", "sl", "sr", "sv", "th", "tr", "uk", "vi"};
  for (const char* code : plain) {
    SCOPED_TRACE(code);
    const auto locale = BusinessPlugin::localeForCode(QString::fromLatin1(code));
    // Asserted before the value is read, since reading an empty optional is undefined.
    ASSERT_TRUE(locale.has_value());
    EXPECT_EQ(*locale, (LocaleCode{QString::fromLatin1(code), {}, {}}));
  }
  // Checks that script and country survive the conversion to QLocale, where a bare language would
  // leave Qt to pick its own defaults.
  EXPECT_EQ(BusinessPlugin::localeForCode(QStringLiteral("zh-hans"))->toQLocale().script(),
            QLocale::SimplifiedHanScript);
  EXPECT_EQ(BusinessPlugin::localeForCode(QStringLiteral("pt-br"))->toQLocale().territory(),
            QLocale::Brazil);
  // The leading space is not trimmed, so the code does not match.
  EXPECT_FALSE(BusinessPlugin::localeForCode(QStringLiteral(" en")).has_value());
}

// ---- host → program

class BusinessEventsTest : public test::FakeHostTest {
 protected:
  // Delivers a call as the host would and waits for the reply, so any handler has already run when
  // this returns.
  MethodResult hostCalls(const QString& method, const QVariant& arguments) {
    return runAwait(messenger.callProgram(kBiz, method, arguments));
  }
};

TEST_F(BusinessEventsTest, EachEventReachesItsHandler) {
  // The handlers append to one list, so a single comparison proves which of them ran, how often
  // and in what order.
  QStringList seen;
  BusinessPlugin::onMainMenuClickedConnectPC([&] { seen << "connectPc"; });
  BusinessPlugin::onMainMenuClicked([&] { seen << "menu"; });
  BusinessPlugin::onCloseMainWindow([&] { seen << "close"; });
  BusinessPlugin::onUpgradeCheck([&] { seen << "upgradeCheck"; });
  BusinessPlugin::onSettingsChanged([&] { seen << "settings"; });
  BusinessPlugin::onFeedbackCommited(
      [&](QString feedback, QString email) { seen << "feedback:" + feedback + "|" + email; });
  BusinessPlugin::alreadyRunning([&](QStringList args) { seen << "again:" + args.join(","); });

  for (const char* method : {"onMainMenuClickedConnectPC", "onMainMenuClicked", "onCloseMainWindow",
                             "onUpgradeCheck", "onSettingsChanged"}) {
    // These events take no arguments, and their success is a reply that is ok but holds no value.
    const MethodResult result = hostCalls(QString::fromLatin1(method), QVariantList{});
    EXPECT_TRUE(result.ok()) << method;
    EXPECT_FALSE(result.value.isValid()) << method;
  }
  // Here the outer list is the argument list. onFeedbackCommited takes two texts from it, while
  // alreadyRunning takes a single argument that is itself a list, hence the double wrapping below.
  EXPECT_TRUE(hostCalls("onFeedbackCommited", QVariantList{"slow", "a@b.c"}).ok());
  EXPECT_TRUE(
      hostCalls("alreadyRunning", QVariantList{QVariantList{"/waitfile:/tmp/x", "-v"}}).ok());

  EXPECT_EQ(seen, (QStringList{"connectPc", "menu", "close", "upgradeCheck", "settings",
                               "feedback:slow|a@b.c", "again:/waitfile:/tmp/x,-v"}));
}

// The argument count and each type must fit before a handler runs; otherwise the host gets an
// error reply. The counters are checked once at the end, so they cover all the calls above them.
TEST_F(BusinessEventsTest, ArgumentsThatDoNotFitFailWithoutReachingTheHandler) {
  int feedbacks = 0;
  int agains = 0;
  int menus = 0;
  BusinessPlugin::onFeedbackCommited([&](QString, QString) { ++feedbacks; });
  BusinessPlugin::alreadyRunning([&](QStringList) { ++agains; });
  BusinessPlugin::onMainMenuClicked([&] { ++menus; });

  // Covers too few, too many and wrongly typed arguments, and an event without parameters that is
  // given one.
  const std::pair<const char*, QVariantList> bad[] = {
      {"onFeedbackCommited", {"only one"}},
      {"onFeedbackCommited", {"text", 5}},
      {"onFeedbackCommited", {"a", "b", "c"}},
      {"alreadyRunning", {"/waitfile:x"}},                   // not wrapped in a list
      {"alreadyRunning", {QVariantList{"/waitfile:x", 3}}},  // not all texts
      {"alreadyRunning", {}},
      {"onMainMenuClicked", {true}},
  };
  for (const auto& [method, args] : bad) {
    SCOPED_TRACE(method);
    const MethodResult result = hostCalls(QString::fromLatin1(method), args);
    EXPECT_FALSE(result.ok());
  }
  // A map instead of a list is refused by the channel itself.
  const MethodResult map = hostCalls("onFeedbackCommited", QVariantMap{{"a", "b"}});
  ASSERT_FALSE(map.ok());
  EXPECT_EQ(map.error->code, QStringLiteral("channel-error"));
  EXPECT_EQ(map.error->message, QStringLiteral("call.arguments type must be List."));

  EXPECT_EQ(feedbacks, 0);
  EXPECT_EQ(agains, 0);
  EXPECT_EQ(menus, 0);
}

TEST_F(BusinessEventsTest, UnregisteredEventsAnswerNullAndRegistrationReplaces) {
  // Before anything touched the channel, and after the channel exists without the handler.
  EXPECT_FALSE(
      hostCalls("alreadyRunning", QVariantList{QVariantList{"/waitfile:x"}}).value.isValid());
  // A single handler is registered first and then replaced; only the second may count the event.
  int first = 0;
  int second = 0;
  BusinessPlugin::onCloseMainWindow([&] { ++first; });
  // The channel is now in use, but nothing handles this event, which is answered with null and not
  // with an error.
  const MethodResult unhandled = hostCalls("alreadyRunning", QVariantList{QVariantList{}});
  EXPECT_TRUE(unhandled.ok());
  EXPECT_FALSE(unhandled.value.isValid());

  BusinessPlugin::onCloseMainWindow([&] { ++second; });
  hostCalls("onCloseMainWindow", QVariantList{});
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(BusinessEventsTest, ResetDropsTheHandlers) {
  int closes = 0;
  BusinessPlugin::onCloseMainWindow([&] { ++closes; });
  // The same messenger is installed again, so what this shows is that the reset itself forgets the
  // handler, not that the messages went elsewhere.
  test::resetChannelStateForTesting(&messenger);
  hostCalls("onCloseMainWindow", QVariantList{});
  EXPECT_EQ(closes, 0);
}

}  // namespace
}  // namespace zelvo
