#include "pages/transfer/transfer_entry.h"

#include <gtest/gtest.h>

#include "pages/transfer/size_text.h"
#include "transfer/api/records/file_transfer_record.h"

namespace zelvo {
namespace {

TEST(SizeTextTest, ThresholdIsAThousandButTheDivisorIs1024) {
  // A value moves to the next unit while it is above 1000, but is then divided by 1024. So 1001
  // becomes 0.98 and is shown as 1.0KB; 1024000 becomes exactly 1000.0 and stays in KB, while
  // 1024001 ends just above that and goes on to MB, where it is 0.98 again.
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
  // The fraction is cut before the unit is chosen: 1000.9 becomes 1000, which is not above the
  // threshold. Left as it was, it would move on to KB.
  EXPECT_EQ(speedText(1000.9), "1000B/s");
  EXPECT_EQ(speedText(1048576.5), "1.0MB/s");
}

TEST(SpeedSampleTest, FirstSampleOnlyStoresAndCloserThanASecondChangesNothing) {
  TransferPageItem item;
  item.setFinishedBytes(1000, 10'000);
  EXPECT_EQ(item.speed(), 0);
  EXPECT_EQ(item.sampleTime(), 10'000);
  EXPECT_EQ(item.sampleBytes(), 1000);

  item.setFinishedBytes(5000, 10'999);  // 999 ms later: kept sample, no speed
  EXPECT_EQ(item.speed(), 0);
  EXPECT_EQ(item.sampleTime(), 10'000);
  EXPECT_EQ(item.sampleBytes(), 1000);

  item.setFinishedBytes(3000, 12'000);  // 2 s, 2000 bytes
  EXPECT_DOUBLE_EQ(item.speed(), 1000);
  EXPECT_EQ(item.sampleTime(), 12'000);
  EXPECT_EQ(item.sampleBytes(), 3000);

  item.setFinishedBytes(9000, 12'500);
  EXPECT_DOUBLE_EQ(item.speed(), 1000);
  item.setFinishedBytes(4500, 13'500);  // 1500 bytes in 1.5 s
  EXPECT_DOUBLE_EQ(item.speed(), 1000);
  item.setFinishedBytes(8500, 15'500);
  EXPECT_DOUBLE_EQ(item.speed(), 2000);
}

TEST(EntryPathTest, ReadsBackThePathItWasGivenAndTellsUnsetFromEmpty) {
  const struct {
    std::optional<QString> path;
    const char* name;
  } cases[] = {
      {std::nullopt, "a.txt"},
      {QString(""), ""},
      {QString("a.txt"), "a.txt"},
      {QString("/in/a.txt"), "a.txt"},
      {QString("/in/b.txt"), "a.txt"},
      {QString("/in/"), "a.txt"},
      {QString("/"), ""},
  };
  QString lastFolder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.value_or("(unset)").toStdString());
    EntryPath path;
    path.assign(c.path, QString::fromUtf8(c.name), &lastFolder);
    ASSERT_EQ(path.has_value(), c.path.has_value());
    if (c.path) {
      EXPECT_EQ(*path, *c.path);
    }
    EXPECT_EQ(path, EntryPath(c.path));
  }
  EXPECT_NE(EntryPath(QString("")), EntryPath());
  EXPECT_EQ(EntryPath().value_or("none"), "none");
}

TEST(EntryPathTest, EntriesOfOneFolderShareItsTextAndTheNameIsShared) {
  QString lastFolder;
  const QString name = "b.txt";
  EntryPath first;
  EntryPath second;
  first.assign(QString("/in/a.txt"), "a.txt", &lastFolder);
  second.assign(QString("/in/b.txt"), name, &lastFolder);
  EXPECT_EQ(*first, "/in/a.txt");
  EXPECT_EQ(*second, "/in/b.txt");
  EXPECT_EQ(lastFolder, "/in/");
  // The record's id as its name: the item keeps one text for both.
  const auto record = FileTransferRecord::create();
  record->id = "f1.bin";
  record->name = "f1.bin";
  const TransferPageItem item = TransferPageItem::from(TransferType::receive(), *record);
  EXPECT_EQ(item.name, "f1.bin");
  EXPECT_EQ(item.name.constData(), item.id.constData());
}

TEST(HeaderTimeTest, SameDayOfMonthShowsTheClockAloneElseMonthAndDayToo) {
  const QDateTime at(QDate(2026, 3, 7), QTime(9, 5, 3));
  const TransferSessionHeader header(TransferType::receive(), "Ann", at);
  EXPECT_EQ(header.timeString(QDateTime(QDate(2026, 3, 7), QTime(23, 0))), "09:05:03");
  // Month and day are written without leading zeros, the parts of the clock with them.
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
  EXPECT_EQ(model.sizeString(), "1.0KB");
  // A folder says how many files its size counts.
  item.isCollection = true;
  item.fileCount = 1000;
  EXPECT_EQ(TransferFileEntry(item).sizeString(), "1.0KB · Files: 1000");
  int published = 0;
  for (bool hovered : {false, true, true, false}) published += model.onHover(hovered) ? 1 : 0;
  EXPECT_EQ(published, 2);
}

TEST(FileViewModelTest, PictureFollowsDirectionPathAndKind) {
  using Kind = TransferEntryPicture::Kind;
  struct Case {
    const char* name;
    TransferType type;
    QString itemName;
    std::optional<QString> path;
    bool folder;
    TransferEntryPicture expected;
  };
  const Case cases[] = {
      {"folder, whatever its path",
       TransferType::receive(),
       "Album",
       QString("/r/Album"),
       true,
       {Kind::folder, FileFormatType::unsupported, {}}},
      {"sent photo: its thumbnail",
       TransferType::send(),
       "a.jpg",
       QString("/s/a.jpg"),
       false,
       {Kind::photo, FileFormatType::photo, "/s/a.jpg"}},
      {"sent document: its icon",
       TransferType::send(),
       "b.pdf",
       QString("/s/b.pdf"),
       false,
       {Kind::formatIcon, FileFormatType::pdf, {}}},
      {"sent without a path: nothing", TransferType::send(), "c.pdf", std::nullopt, false, {}},
      {"received, not saved yet: the announced kind",
       TransferType::receive(),
       "d.jpg",
       std::nullopt,
       false,
       {Kind::formatIcon, FileFormatType::photo, {}}},
      {"received and saved: the saved file",
       TransferType::receive(),
       "d.jpg",
       QString("/r/d.jpg"),
       false,
       {Kind::photo, FileFormatType::photo, "/r/d.jpg"}},
      {"received, saved under another kind",
       TransferType::receive(),
       "e.jpg",
       QString("/r/e.zip"),
       false,
       {Kind::formatIcon, FileFormatType::zip, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TransferPageItem item;
    item.transferType = c.type;
    item.name = c.itemName;
    item.formatType = FileFormat::parse(c.itemName).type();
    item.path = c.path;
    item.isCollection = c.folder;
    EXPECT_EQ(TransferFileEntry(item).picture(), c.expected);
  }
}

TEST(FileViewModelTest, MarkProgressAndHoverActionFollowTheState) {
  using Action = TransferFileEntry::Action;
  using Mark = TransferFileEntry::Mark;
  struct Case {
    TransferState state;
    Mark mark;
    bool progress;
    Action hovered;
  };
  // Waiting and running transfers offer cancel, finished ones offer more. Failed and cancelled
  // entries share one mark and offer nothing even under the pointer.
  const Case cases[] = {
      {TransferState::waiting(), Mark::none, false, Action::cancel},
      {TransferState::transferring(), Mark::none, true, Action::cancel},
      {TransferState::finished(), Mark::finished, false, Action::more},
      {TransferState::failure(), Mark::failed, false, Action::none},
      {TransferState::cancelled(), Mark::failed, false, Action::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state.text().toStdString());
    TransferPageItem item;
    item.state = c.state;
    TransferFileEntry entry(item);
    EXPECT_EQ(entry.stateMark(), c.mark);
    EXPECT_EQ(entry.showsProgress(), c.progress);
    EXPECT_EQ(entry.action(), Action::none) << "nothing without the pointer";
    entry.onHover(true);
    EXPECT_EQ(entry.action(), c.hovered);
  }
}

}  // namespace
}  // namespace zelvo
