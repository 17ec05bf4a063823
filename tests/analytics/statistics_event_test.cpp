#include "analytics/statistics_event.h"

#include <gtest/gtest.h>

#include "analytics/statistics_header.h"

namespace zelvo {
namespace {

Json paramsOf(int count) {
  Json params = Json::object();
  for (int i = 1; i <= count; ++i) params["k" + std::to_string(i)] = i % 2 ? Json("v") : Json(i);
  return params;
}

// The slots as the service reads them: key, 0x01, value, 0x01.
QByteArray slotsOf(int count, int padTo) {
  QByteArray out;
  for (int i = 1; i <= count; ++i) {
    out += "k" + QByteArray::number(i) + '\x01';
    out += (i % 2 ? QByteArray("v") : QByteArray::number(i)) + '\x01';
  }
  for (int i = count; i < padTo; ++i) out += "\x01\x01";
  return out;
}

TEST(StatisticsEventLineTest, SlotsAreCutOrPaddedToThirtyOneExceptForExactlyThirtyTwo) {
  struct Case {
    int params;
    QByteArray slots;
  };
  const Case cases[] = {
      {0, slotsOf(0, 31)},   {2, slotsOf(2, 31)},    // 29 empty slots follow
      {31, slotsOf(31, 31)}, {32, slotsOf(32, 32)},  // one more than the rest: all kept
      {33, slotsOf(31, 31)}, {40, slotsOf(31, 31)},  // the first 31 only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.params);
    StatisticsEvent event;
    event.time = 1700000000123;
    event.name = QStringLiteral("TS_SendResult");
    event.params = paramsOf(c.params);
    const QByteArray expected = QByteArray(
                                    "1700000000123\x01"
                                    "0\x01"
                                    "TS_SendResult\x01"
                                    "\x01"
                                    "0\x01") +
                                c.slots + "\x01\n";
    EXPECT_EQ(statistics_line::eventLine(event).toUtf8(), expected);
  }
}

TEST(StatisticsEventLineTest, ValuesAreTextsNumbersAndNullAsEmpty) {
  StatisticsEvent event;
  event.time = 5;
  event.name = QStringLiteral("E");
  event.params = Json::object(
      {{"s", "naïve"}, {"i", -42}, {"d", 1.5}, {"z", 0.0}, {"b", true}, {"n", nullptr}});
  const QString line = statistics_line::eventLine(event);
  EXPECT_TRUE(
      line.startsWith(QStringLiteral("5\x01"
                                     "0\x01"
                                     "E\x01\x01"
                                     "0\x01"
                                     "s\x01naïve\x01i\x01-42\x01"
                                     "d\x01"
                                     "1.5\x01z\x01"
                                     "0.0\x01"
                                     "b\x01true\x01n\x01\x01\x01\x01")))
      << line.toStdString();
}

TEST(StatisticsEventLineTest, RowIdFollowsEveryLine) {
  StatisticsEvent a{1, StatisticsEvent::EventType::Custom, QStringLiteral("A"), Json::object()};
  StatisticsEvent b{2, StatisticsEvent::EventType::Custom, QStringLiteral("B"),
                    Json::object({{"k", 1}})};
  const QString stored = statistics_line::eventLine(a) + statistics_line::eventLine(b);
  const QString sent = statistics_line::withRowId(stored, 17);

  QString lineA = statistics_line::eventLine(a);
  QString lineB = statistics_line::eventLine(b);
  lineA.chop(2);
  lineB.chop(2);
  EXPECT_EQ(sent, lineA +
                      QStringLiteral("\x01"
                                     "17\x01\n") +
                      lineB +
                      QStringLiteral("\x01"
                                     "17\x01\n"));
  EXPECT_EQ(statistics_line::withRowId(QString(), 3), QString());
}

TEST(StatisticsHeaderTest, KeysComeInTheFixedOrderWithThisPlatformsName) {
  StatisticsHeader header;
  header.sdkVer = StatisticsHeader::kSdkVer;
  const Json json = header.toJson();
  std::vector<std::string> keys;
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  const std::vector<std::string> expected{
      "android_id",      "os_name",           "os_ver",
      "device_model",    "app_ver_name",      "app_ver_code",
      "app_id",          "tellam_id",         "nd_id",
      "resolution",      "sdk_ver",           "pcount",
      "release_channel", "manufacture",       "pid",
      "device_id",       "device_id_type",    "language",
      "country",         "carrier",           "app_token",
      "commit_id",       "commit_time",       "time_zone",
      "net_type",        "promotion_channel", "promotion_channel_detail"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(json["os_name"], "linux");
  EXPECT_EQ(json["device_model"], "pc");
  EXPECT_EQ(json["app_id"], "com.corvane.velmora.windows");
  EXPECT_EQ(json["app_token"], "DRAVOLK_W");
  EXPECT_EQ(json["device_id_type"], "uuid");
  EXPECT_EQ(json["pcount"], 32);
  EXPECT_EQ(json["sdk_ver"], 104);
  EXPECT_TRUE(json["promotion_channel_detail"].is_null());
}

TEST(StatisticsHeaderTest, IdsAreCompactUpperCaseVersionOneUuids) {
  const QString a = StatisticsHeader::compactUuid();
  const QString b = StatisticsHeader::compactUuid();
  EXPECT_NE(a, b);
  for (const QString& id : {a, b}) {
    EXPECT_EQ(id.size(), 32) << id.toStdString();
    EXPECT_EQ(id, id.toUpper());
    EXPECT_EQ(id[12], QLatin1Char('1')) << "version nibble of " << id.toStdString();
  }
}

}  // namespace
}  // namespace zelvo
