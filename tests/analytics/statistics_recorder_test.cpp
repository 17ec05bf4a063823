#include "analytics/statistics_recorder.h"

#include <gtest/gtest.h>

#include "analytics/statistics_event.h"
#include "statistics_fixture.h"

namespace zelvo {
namespace {

// The saved() signals of a collector: (ok, events) each.
struct Saves {
  explicit Saves(StatisticsRecorder& collector) {
    QObject::connect(&collector, &StatisticsRecorder::saved, [this](bool ok, int events) {
      seen.append({ok, events});
    });
  }
  int count() const { return int(seen.size()); }
  QList<std::pair<bool, int>> seen;
};

int lineCount(const QString& events) { return int(events.count(statistics_line::kSeparator)); }

class StatisticsRecorderTest : public test::StatisticsFixture {};

TEST_F(StatisticsRecorderTest, SixQuickEventsAreOneRowAtOnce) {
  StatisticsOptions o = options();
  o.waitPeriod = std::chrono::hours(1);  // only the count may save here
  int afterEvent = 0;
  StatisticsRecorder collector(o, store_.get(), [&] { ++afterEvent; });
  Saves saved(collector);

  for (int i = 0; i < 6; ++i) collector.onLogEvent(QStringLiteral("E%1").arg(i), Json{{"i", i}});
  EXPECT_EQ(collector.pendingCount(), 0) << "events are taken in a later step";
  ASSERT_TRUE(test::waitUntil([&] { return saved.count() == 1; }));
  EXPECT_EQ(saved.seen[0], std::make_pair(true, 6));
  EXPECT_EQ(afterEvent, 6);
  EXPECT_FALSE(collector.saveTimerActive());

  const auto stored = rows();
  ASSERT_EQ(stored.size(), 1);
  EXPECT_EQ(lineCount(stored[0].events), 6);
  const QStringList lines = stored[0].events.split(statistics_line::kSeparator);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(lines[i].section(statistics_line::kField, 2, 2), QStringLiteral("E%1").arg(i));

  const auto header = json::parse(stored[0].header.toStdString());
  ASSERT_TRUE(header);
  EXPECT_EQ((*header)["tellam_id"], "TEST-ID");
  EXPECT_EQ((*header)["sdk_ver"], 104);
  EXPECT_EQ((*header)["net_type"], 0);
  EXPECT_TRUE((*header)["commit_time"].is_number_integer());
}

TEST_F(StatisticsRecorderTest, FewerEventsWaitForThePeriodThenMakeOneRow) {
  StatisticsRecorder collector(options(), store_.get());
  Saves saved(collector);
  collector.onLogEvent(QStringLiteral("UF_PortalInfo"), Json{{"times", 1}});
  ASSERT_TRUE(test::waitUntil([&] { return collector.pendingCount() == 1; }));
  EXPECT_TRUE(collector.saveTimerActive());
  EXPECT_TRUE(rows().isEmpty());

  ASSERT_TRUE(test::waitUntil([&] { return saved.count() == 1; }));
  const auto stored = rows();
  ASSERT_EQ(stored.size(), 1);
  EXPECT_EQ(lineCount(stored[0].events), 1);
  EXPECT_EQ(collector.pendingCount(), 0);

  // The next event starts a new wait and a new row.
  collector.onLogEvent(QStringLiteral("VE_Click"), Json::object());
  ASSERT_TRUE(test::waitUntil([&] { return saved.count() == 2; }));
  EXPECT_EQ(rows().size(), 2);
}

TEST_F(StatisticsRecorderTest, FlushSavesWhatIsPendingAndEventsDuringASaveGoToTheNextRow) {
  StatisticsOptions o = options();
  o.waitPeriod = std::chrono::hours(1);
  // The header waits until released, so events can arrive during the save.
  auto gate = std::make_shared<test::Gate>();
  o.generateStatisticsHeader = [gate]() -> QCoro::Task<StatisticsHeader> {
    co_await *gate;
    co_return StatisticsHeader();
  };
  StatisticsRecorder collector(o, store_.get());
  Saves saved(collector);
  for (int i = 0; i < 6; ++i) collector.onLogEvent(QStringLiteral("A"), Json::object());
  ASSERT_TRUE(test::waitUntil([&] { return gate->hasWaiters(); }));
  collector.onLogEvent(QStringLiteral("B"), Json::object());
  ASSERT_TRUE(test::waitUntil([&] { return collector.pendingCount() == 1; }));
  gate->open();
  ASSERT_TRUE(test::waitUntil([&] { return saved.count() == 1; }));

  test::await(collector.flush());
  ASSERT_EQ(saved.count(), 2);
  const auto stored = rows();
  ASSERT_EQ(stored.size(), 2);
  EXPECT_EQ(lineCount(stored[0].events), 6);
  EXPECT_EQ(lineCount(stored[1].events), 1);
  EXPECT_EQ(stored[1].events.section(statistics_line::kField, 2, 2), QStringLiteral("B"));
}

}  // namespace
}  // namespace zelvo
