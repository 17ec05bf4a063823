/*
 * Checks the arithmetic behind the transfer statistics and the analytics events sent for a file
 * that succeeded or failed. The arithmetic tests compare numbers or dumped JSON, so key order and
 * number format count too. The event tests call uploadResult and read back what the fixture's
 * observer on the global Analytics collected, in order of arrival.
 */
#include "pages/transfer/transfer_statistics.h"

#include <gtest/gtest.h>

#include <QDir>

#include "analytics/analytics.h"
#include "pages/transfer/transfer_entry.h"
#include "transfer/api/records/file_transfer_record.h"

namespace zelvo {
namespace {

using namespace transfer_statistics;

TEST(DurationUnionTest, OverlapsJoinGapsAddAndSpansNeverStartedOrEndedAreDropped) {
  using Spans = std::vector<std::pair<qint64, qint64>>;
  // In the second row 1 to 10 and 5 to 20 join to 1 to 20, which is 19, and 30 to 40 adds 10: 29
  // in all. A 0 on either side means not started or not ended, and that span is left out whole.
  const std::pair<Spans, qint64> cases[] = {
      {{}, 0},
      {{{1, 10}, {5, 20}, {30, 40}}, 29},
      {{{30, 40}, {1, 10}, {5, 20}}, 29},  // sorted by start first
      {{{100, 350}}, 250},
      {{{1, 100}, {10, 20}, {30, 40}}, 99},  // contained intervals add nothing
      {{{0, 0}, {0, 50}, {10, 20}}, 10},     // leading entries not started or not ended
      {{{0, 0}}, 0},
      {{{10, 20}, {20, 30}}, 20},  // touching intervals join
      // Cancelled or failed before it started, after others had: not a span from 1970.
      {{{1'700'000'000'000, 1'700'000'001'000}, {0, 1'700'000'002'000}}, 1000},
      {{{1'700'000'000'000, 1'700'000'001'000}, {1'700'000'000'500, 0}}, 1000},
      {{{50, 40}, {10, 20}}, 10},  // an end before its start counts nothing
  };
  for (const auto& [spans, expected] : cases) {
    SCOPED_TRACE(::testing::PrintToString(spans));
    EXPECT_EQ(unionDuration(spans), expected);
  }
}

// Times are in milliseconds; an end of 0 marks an entry still running.
std::shared_ptr<TransferFileEntry> entry(qint64 size, TransferState state, qint64 start,
                                         qint64 end) {
  TransferPageItem item;
  item.size = size;
  item.state = state;
  auto model = std::make_shared<TransferFileEntry>(item);
  model->startTime = start;
  model->endTime = end;
  return model;
}

TEST(SpeedStatisticTest, CountsEveryEntryButOnlyEndedBytesOverTheUnionOfTimes) {
  // The header is no file, which leaves a count of 3. The running entry is counted, but its bytes
  // and time stay out: 4096 + 2048 = 6144 bytes, the failed file included, over 1000 to 5000. That
  // is 6 KiB in 4 seconds, hence 1.5.
  std::vector<std::shared_ptr<TransferEntry>> models{
      std::make_shared<TransferSessionHeader>(TransferType::send(), "Ann"),
      entry(4096, TransferState::finished(), 1000, 3000),
      entry(2048, TransferState::failure(), 2000, 5000),
      entry(1 << 20, TransferState::transferring(), 4000, 0),
  };
  const Json fields = speedFields(models);
  EXPECT_EQ(json::dump(fields),
            R"({"duration_ex":4000,"file_count_ex":3,"filesize_ex":6144,"speed_ex":1.5})");
}

TEST(SpeedStatisticTest, UnderASecondDividesByOneSecondAndNoEntriesGiveZeros) {
  // 2 KiB in 200 ms would make 10 per second; with the time raised to one second it is 2.0.
  std::vector<std::shared_ptr<TransferEntry>> models{
      entry(2048, TransferState::finished(), 1000, 1200)};
  EXPECT_EQ(speedFields(models)["speed_ex"].get<double>(), 2.0);
  EXPECT_EQ(json::dump(speedFields({})),
            R"({"duration_ex":0,"file_count_ex":0,"filesize_ex":0,"speed_ex":0.0})");
}

class ResultEventsTest : public ::testing::Test {
 protected:
  ResultEventsTest() {
    Analytics::setObserver([this](const QString& name, const Json& values) {
      events.push_back({name, json::toQString(json::dump(values))});
    });
  }
  // The observer holds this fixture's address, so it has to go before events is destroyed.
  ~ResultEventsTest() override { Analytics::setObserver({}); }
  std::vector<std::pair<QString, QString>> events;
};

TEST_F(ResultEventsTest, FailedSentFileWithoutErrorReportsZeroAndUnknownError) {
  auto record = FileTransferRecord::create();
  record->name = "a.jpg";
  record->length = 12;
  record->changeTime = 77;
  record->fileType = MediaType::photo;
  record->rawfileExt = "jpg";
  // The record's type was left unset, so the second event says "file" although fileType is photo
  // and names the first event. Without a peer the id is the number 0; with one it is text.
  uploadResult(TransferType::send(), *record, kFailed, std::nullopt);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].first, "ZeSentPhoto");
  EXPECT_EQ(events[0].second,
            R"({"filesize":12,"name":"a.jpg","peer_app_ver":0,"peer_tellam_id":0,)"
            R"("result":"failed","modify_time":77})");
  EXPECT_EQ(events[1].first, "TS_SendResult");
  EXPECT_EQ(events[1].second, R"({"filesize_ex":12,"result":"failed","type":"file","ext":"jpg",)"
                              R"("err_code":0,"err_msg":"unknow error"})");
}

TEST_F(ResultEventsTest, ReceivedFileWithPeerAndExternalSourceCarryTheirFields) {
  auto record = FileTransferRecord::create();
  record->name = "song.mp3";
  record->length = 5;
  record->type = MediaType::music;
  record->fileType = MediaType::music;
  record->rawfileExt = "mp3";
  // A path in the external folder under the temporary directory brings the "from" field; no file
  // is created here.
  record->metadataid = QDir::tempPath() + "/external/song.mp3";
  Peer peer;
  peer.id = "P-1";
  peer.appVer = 3020;
  uploadResult(TransferType::receive(), *record, kSuccess, peer);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].first, "ZeReceivedMusic");
  EXPECT_EQ(events[0].second,
            R"({"filesize":5,"name":"song.mp3","peer_app_ver":3020,"peer_tellam_id":"P-1",)"
            R"("result":"success","modify_time":0,"from":"external"})");
  EXPECT_EQ(events[1].second, R"({"filesize_ex":5,"result":"success","type":"music","ext":"mp3"})");
}

}  // namespace
}  // namespace zelvo
