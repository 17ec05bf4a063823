#include "pages/transfer/transfer_entry.h"

#include <gtest/gtest.h>

#include "pages/transfer/size_text.h"

namespace zelvo {
namespace {

TEST(SizeTextTest, ThresholdIsAThousandButTheDivisorIs1024) {
  const std::pair<double, const char*> cases[] = {
      {0, "0B"},
      {999, "999B"},
      {1000, "1000B"},
      {1001, "1.0KB"},
      {1024, "1.0KB"},
      {1536, "1.5KB"},
      {1048576, "1.0MB"},
      {1024000, "1000.0KB"},
      {1024001, "1.0MB"},
      {1073741824.0 * 5, "5.0GB"},
      {1099511627776.0, "1.0TB"},
  };
  for (const auto& [bytes, text] : cases) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(sizeText(bytes), QString::fromLatin1(text));
  }
  const SizeNumber parts = getSizeNumber(2048);
  EXPECT_EQ(parts.number, "2.0");
  EXPECT_EQ(parts.unit, "KB");
}

TEST(SizeTextTest, SpeedTextUsesTheIntegerPartAndEndsInPerSecond) {
  EXPECT_EQ(speedText(0), "0B/s");
  EXPECT_EQ(speedText(1000.9), "1000B/s");
  EXPECT_EQ(speedText(1048576.5), "1.0MB/s");
}

TEST(SpeedSampleTest, FirstSampleOnlyStoresAndCloserThanASecondChangesNothing) {
  TransferPageItem item;
  item.setFinishedBytes(1000, 10'000);
  EXPECT_EQ(item.speed, 0);
  EXPECT_EQ(item.sampleTime, 10'000);
  EXPECT_EQ(item.sampleBytes, 1000);

  item.setFinishedBytes(5000, 10'999);  // 999 ms later: kept sample, no speed
  EXPECT_EQ(item.speed, 0);
  EXPECT_EQ(item.sampleTime, 10'000);
  EXPECT_EQ(item.sampleBytes, 1000);

  item.setFinishedBytes(3000, 12'000);  // 2 s, 2000 bytes
  EXPECT_DOUBLE_EQ(item.speed, 1000);
  EXPECT_EQ(item.sampleTime, 12'000);
  EXPECT_EQ(item.sampleBytes, 3000);

  item.setFinishedBytes(9000, 12'500);
  EXPECT_DOUBLE_EQ(item.speed, 1000);
  item.setFinishedBytes(4500, 13'500);  // 1500 bytes in 1.5 s
  EXPECT_DOUBLE_EQ(item.speed, 1000);
  item.setFinishedBytes(8500, 15'500);
  EXPECT_DOUBLE_EQ(item.speed, 2000);
}

TEST(HeaderTimeTest, SameDayOfMonthShowsTheClockAloneElseMonthAndDayToo) {
  const QDateTime at(QDate(2026, 3, 7), QTime(9, 5, 3));
  const TransferSessionHeader header(TransferType::receive(), "Ann", at);
  EXPECT_EQ(header.timeString(QDateTime(QDate(2026, 3, 7), QTime(23, 0))), "09:05:03");
  EXPECT_EQ(header.timeString(QDateTime(QDate(2026, 3, 8), QTime(0, 1))), "3/7 09:05:03");
  // Only the day of the month counts.
  EXPECT_EQ(header.timeString(QDateTime(QDate(2026, 4, 7), QTime(1, 0))), "09:05:03");
  const TransferSessionHeader december(TransferType::send(), "",
                                       QDateTime(QDate(2025, 12, 24), QTime(18, 30, 0)));
  EXPECT_EQ(december.timeString(QDateTime(QDate(2026, 1, 2), QTime(8, 0))), "12/24 18:30:00");
}

TEST(FileViewModelTest, HoverPublishesOnlyWhenItChanges) {
  TransferPageItem item;
  item.size = 1001;
  TransferFileEntry model(item);
  EXPECT_EQ(model.sizeString, "1.0KB");
  int published = 0;
  QObject::connect(&model, &TransferFileEntry::itemUpdated, [&] { ++published; });
  model.onHover(false);
  model.onHover(true);
  model.onHover(true);
  model.onHover(false);
  EXPECT_EQ(published, 2);
}

}  // namespace
}  // namespace zelvo
