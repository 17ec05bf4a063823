/*
 * Runs calls to the host against a fake with scripted answers: reading the locale, asking for a
 * hotspot a second time, and calling with no host installed. A test sets the answers first, then
 * runs the coroutine to its end with runAwait or runCatching, and then looks at the result or at
 * the calls the fake recorded. The last test uses no fixture, because it needs to start without a
 * host.
 */
#include "platform/host.h"

#include <gtest/gtest.h>

#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using namespace std::chrono_literals;
using test::runAwait;
using test::runCatching;

class ProfileLocaleTest : public test::FakeHostTest {};

TEST_F(ProfileLocaleTest, CurrentLocaleFollowsTheCodeTableExactly) {
  // An absent answer is a host that replies with nothing; an absent locale means the code was not
  // recognised.
  struct Case {
    std::optional<QString> answer;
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
      {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.value_or(QStringLiteral("(none)")).toStdString());
    host.fake.language.answer(c.answer);
    EXPECT_EQ(runAwait(host.events().profile().currentLocale()), c.locale);
  }
  // A failed call reaches the caller as a failure. It is not turned into "no locale", as an empty
  // reply is.
  host.fake.language.fail();
  EXPECT_TRUE(runCatching(host.events().profile().currentLocale()).failed());
}

TEST(LocaleCodeTable, HoldsTheThirtyNineCodes) {
  // These 35 and the four with a script or country (pt-br, zh-hans, zh-hant, zh-hk) make 39.
  const char* plain[] = {"ar", "bg", "cs", "da", "de", "el", "en", "es", "et", "fi", "fr", "he",
                         "pt", "hr", "hu", "id", "it", "ja", "ko", "lt", "lv", "ms", "nb", "nl",
                         "pl", "ro", "ru", "sk", "sl", "sr", "sv", "th", "tr", "uk", "vi"};
  for (const char* code : plain) {
    SCOPED_TRACE(code);
    const auto locale = LocaleCode::forCode(QString::fromLatin1(code));
    ASSERT_TRUE(locale.has_value());
    EXPECT_EQ(*locale, (LocaleCode{QString::fromLatin1(code), {}, {}}));
  }
  EXPECT_EQ(LocaleCode::forCode(QStringLiteral("zh-hans"))->toQLocale().script(),
            QLocale::SimplifiedHanScript);
  EXPECT_EQ(LocaleCode::forCode(QStringLiteral("pt-br"))->toQLocale().territory(), QLocale::Brazil);
  // The lookup does not trim its input.
  EXPECT_FALSE(LocaleCode::forCode(QStringLiteral(" en")).has_value());
}

// ---- the hotspot retry

class StartHotspotTest : public test::FakeHostTest {
 protected:
  static constexpr auto kDelay = 150ms;
  QCoro::Task<std::optional<HotspotStart>> start(QString name, QString password) {
    return startHotspot(std::move(name), std::move(password), kDelay);
  }
};

TEST_F(StartHotspotTest, ARefusalWithoutWifiDirectAsksOnceMoreAfterTheDelay) {
  // An empty optional is the refusal; the second request then succeeds.
  host.fake.startHotspot.answerInTurn(
      QList<std::optional<HotspotStart>>{std::nullopt, HotspotStart{true, "wlan0"}});
  host.fake.wifiDirect.answer(false);

  // A QCoro task runs at once up to its first suspension, so the first request is already recorded
  // before anything awaits it.
  QCoro::Task<std::optional<HotspotStart>> starting = start("Zelvo-1", "pw123456");
  EXPECT_EQ(host.fake.startHotspot.count(), 1);
  const std::optional<HotspotStart> result = runAwait(std::move(starting));
  EXPECT_EQ(result, (HotspotStart{true, "wlan0"}));

  const auto& calls = host.fake.startHotspot.calls();
  // Stops here if the retry is missing, since calls[1] is read next. The two requests must lie at
  // least 135 ms apart, nine tenths of the delay.
  ASSERT_EQ(calls.size(), 2);
  EXPECT_EQ(calls[1].arguments, (std::tuple<QString, QString>{"Zelvo-1", "pw123456"}));
  // Timers may fire a little early; a window, not an instant.
  EXPECT_GE(calls[1].atMs - calls[0].atMs, kDelay.count() * 9 / 10);

  // Waits long enough for a third request to show itself, if there were one.
  test::spin(2 * kDelay);
  EXPECT_EQ(host.fake.startHotspot.count(), 2);
}

TEST_F(StartHotspotTest, ASecondRefusalIsTheResult) {
  host.fake.startHotspot.answer(std::optional<HotspotStart>());
  host.fake.wifiDirect.answer(false);
  EXPECT_EQ(runAwait(start("n", "p")), std::nullopt);
  EXPECT_EQ(host.fake.startHotspot.count(), 2);
}

TEST_F(StartHotspotTest, NoRetryWithWifiDirectOrAnAnswer) {
  // Both halves share one fake, so the counts below add up: one request refused with Wi-Fi Direct
  // present, one answered.
  host.fake.startHotspot.answer(std::optional<HotspotStart>());
  host.fake.wifiDirect.answer(true);
  EXPECT_EQ(runAwait(start("n", "p")), std::nullopt);

  // A default HotspotStart still counts as an answer; only the empty optional leads to a retry.
  host.fake.startHotspot.answer(std::optional<HotspotStart>(HotspotStart{}));
  host.fake.wifiDirect.answer(false);
  EXPECT_EQ(runAwait(start("n", "p")), HotspotStart{});
  test::spin(2 * kDelay);
  EXPECT_EQ(host.fake.startHotspot.count(), 2);
  // An answer needs no look at the radio.
  EXPECT_EQ(host.fake.wifiDirect.count(), 1);
}

// ---- no host installed

TEST(NoHost, CallsThatAnswerFailAndTheOthersDoNothing) {
  EXPECT_TRUE(runCatching(host().profile().userName()).failed());
  EXPECT_TRUE(runCatching(host().dialogs().confirm({})).failed());
  EXPECT_TRUE(runCatching(host().system().appVersion()).failed());
  EXPECT_TRUE(runCatching(fileCache().deleteCache(QStringLiteral("/x"))).failed());
  // These return nothing, so there is no failure to report; it is enough that they come back.
  host().window().command(WindowCommand::Close);
  host().dialogs().showSettings();
  {
    // The fake is the host for as long as it lives. After the block the calls fail again, which
    // shows that its destructor takes it out.
    test::FakeHost fake;
    EXPECT_EQ(&host(), &fake.events());
    // The cast moves the pointer to the FileCache base, which may lie at another address than the
    // whole object.
    EXPECT_EQ(&fileCache(), static_cast<FileCache*>(&fake));
  }
  EXPECT_TRUE(runCatching(host().profile().userName()).failed());
}

}  // namespace
}  // namespace zelvo
