#include "analytics/statistics.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "analytics/analytics.h"
#include "analytics/statistics_settings.h"
#include "common/utils.h"
#include "support/await.h"
#include "support/fake_host.h"
#include "support/statistics_collector.h"

namespace zelvo {
namespace {

class StatisticsTest : public test::FakeHostTest {
 protected:
  // The observer is set on Analytics itself, not on an object of this test, and it captures this.
  // The destructor has to clear it, or a later event would write into lists that are gone.
  StatisticsTest() {
    Analytics::setObserver([this](const QString& name, const Json& values) {
      names << name;
      events << values;
    });
  }
  ~StatisticsTest() override { Analytics::setObserver({}); }

  QStringList names;
  QList<Json> events;
};

TEST_F(StatisticsTest, ConnectionResultNamesMethodKindAndOutcome) {
  // The start lies 1500 ms back, so the reported time must be at least 1500. There is no upper
  // bound, since a slow machine adds to it.
  const qint64 start = utils::nowMs() - 1500;
  Statistics::connectResultEvent(true, QStringLiteral("qrcode"), QStringLiteral("lan"), start);
  Statistics::connectResultEvent(false, QStringLiteral("lan"), QStringLiteral("ap"), start);
  ASSERT_EQ(names, QStringList({"UF_SendScanConnect", "UF_SendScanConnect"}));

  // The keys are collected in iteration order and compared as a list, so a reordered field fails
  // as well as a missing one.
  std::vector<std::string> keys;
  for (auto it = events[0].begin(); it != events[0].end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"discover_method_result", "result", "connect_failed_details",
                                      "connect_time", "retry_cnt"}));
  EXPECT_EQ(events[0]["discover_method_result"], "qrcode");
  // The result text is built from the connection kind and the outcome, not from the method: method
  // "lan" with kind "ap" and false gives "connect_ap_failed" in the second event.
  EXPECT_EQ(events[0]["result"], "connect_lan_success");
  EXPECT_EQ(events[1]["result"], "connect_ap_failed");
  EXPECT_EQ(events[1]["connect_failed_details"], "");
  EXPECT_GE(events[0]["connect_time"].get<qint64>(), 1500);
  EXPECT_EQ(events[0]["retry_cnt"], 0);
}

TEST_F(StatisticsTest, LaunchCountsUpAndKeepsTheFirstTime) {
  QVariant count;
  QVariant first;
  host.fake.storedValue.script([&](QString name) -> QCoro::Task<QVariant> {
    co_return name == Statistics::kLaunchCountKey ? count : first;
  });
  host.fake.setStoredValue.script([&](QString name, QVariant value) -> QCoro::Task<bool> {
    (name == Statistics::kLaunchCountKey ? count : first) = value;
    co_return true;
  });

  test::runAwait(Statistics::fireLaunchEvent());
  ASSERT_EQ(names, QStringList({"UF_PortalInfo"}));
  std::vector<std::string> keys;
  for (auto it = events[0].begin(); it != events[0].end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"portal", "times", "first_time"}));
  EXPECT_EQ(events[0]["portal"], "share_fm_launcher");
  EXPECT_EQ(events[0]["times"], 1);
  const qint64 firstTime = events[0]["first_time"].get<qint64>();
  EXPECT_EQ(first.toLongLong(), firstTime);

  count = qint64(9);
  test::runAwait(Statistics::fireLaunchEvent());
  EXPECT_EQ(events[1]["times"], 10);
  EXPECT_EQ(events[1]["first_time"], firstTime);
  EXPECT_EQ(count.toLongLong(), 10);
}

TEST_F(StatisticsTest, FeedbackIsNotHandledWhileStatisticsDoNotCollect) {
  // Statistics are the feedback's only way to the maker: without them it raises nothing.
  ASSERT_FALSE(Analytics::collecting());
  // Other events in this fixture reach the observer even though nothing collects. Feedback must
  // return false instead, so that the caller can tell it went nowhere.
  EXPECT_FALSE(
      Statistics::feedbackEvent(QVariantList{QStringLiteral("nice"), QStringLiteral("a@b.c")}));
  EXPECT_TRUE(names.isEmpty());
}

TEST(StatisticsSettingsTest, ActiveOnlyWhenOnWithAWebUrlAndAnRsaKey) {
  test::TestRsaKey key(1024);
  const QString good = key.publicKeyBase64();
  const QString url = QStringLiteral("https://stats.example/collect");
  // Each refused case changes one thing from the accepted first one, so a failure points to the
  // condition that broke. "AAAA" is well-formed Base64 and is therefore refused for not holding a
  // key.
  const struct {
    const char* what;
    StatisticsSettings settings;
    bool active;
  } cases[] = {
      {"all set", {true, url, good}, true},
      {"plain http", {true, QStringLiteral("http://127.0.0.1:8080/c"), good}, true},
      {"switched off", {false, url, good}, false},
      {"no URL", {true, QString(), good}, false},
      {"no key", {true, url, QString()}, false},
      {"a file URL", {true, QStringLiteral("file:///tmp/x"), good}, false},
      {"a URL without host", {true, QStringLiteral("https:///x"), good}, false},
      {"a key that is not one", {true, url, QStringLiteral("AAAA")}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.settings.active(), c.active);
  }
}

TEST(StatisticsSettingsTest, SwitchValuesThatAreUnderstood) {
  // The answer has three states: on, off and not understood. Text is trimmed and compared ignoring
  // case, so " On " is true, while 2, an unknown text and an invalid variant give nullopt rather
  // than a guess.
  const std::pair<QVariant, std::optional<bool>> cases[] = {
      {true, true},
      {false, false},
      {qint64(1), true},
      {qint64(0), false},
      {qint64(2), std::nullopt},
      {QStringLiteral("true"), true},
      {QStringLiteral(" On "), true},
      {QStringLiteral("off"), false},
      {QStringLiteral("0"), false},
      {QStringLiteral("yes please"), std::nullopt},
      {QVariant(), std::nullopt},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value.toString().toStdString());
    EXPECT_EQ(StatisticsSettings::switchValue(value), expected);
  }
}

}  // namespace
}  // namespace zelvo
