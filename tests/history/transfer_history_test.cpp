#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "database/file_table_queue.h"
#include "database/history_fixture.h"
#include "database/transfer_table_queue.h"
#include "history/transfer_history.h"
#include "transfer/api/records/asset_transfer_record.h"
#include "transfer/api/records/file_transfer_record.h"
#include "transfer/api/transfer_session.h"

namespace zelvo {
namespace {

using test::runAwait;

class HistoryWriterTest : public test::HistoryTest {
 protected:
  void SetUp() override {
    HistoryTest::SetUp();
    open();
  }

  // Reads the row afresh on each call, so a test sees what was stored and not a cached model.
  // Empty when no row has that id.
  std::optional<TransferModel> row(const QString& id) {
    return runAwait(db().transfer()->load(id, std::nullopt));
  }

  // Waits for the writes queued so far: the worker runs jobs in order.
  void drain() { runAwait(db().transfer()->load(QStringLiteral("-"), std::nullopt)); }

  // An incoming file record as the receiver makes it.
  std::shared_ptr<TransferRecord> incoming(const QString& recordId, const QString& phonePath,
                                           qint64 changed) {
    ContentItem item;
    item.recordId = recordId;
    item.type = MediaType::file;
    item.rawfilename = QStringLiteral("a.txt");
    item.filepath = phonePath;
    item.filesize = 3;
    item.time = changed;
    // The record id differs for each offer, while the phone path, size and time describe the file
    // itself; the tests vary these separately to see what counts as the same item.
    return AssetTransferRecord::generateRecord(item, std::nullopt, {});
  }

  // Writes three bytes, the size that incoming() announces. The file is closed when f goes out of
  // scope, so the content is on disk once the caller has the path.
  QString writeFile(const QString& name) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    return path;
  }
};

TEST_F(HistoryWriterTest, SendSideRowsFollowTheRecord) {
  SendTransferHistory send;
  auto record =
      FileTransferRecord::fromPath(writeFile(QStringLiteral("doc.pdf")), QStringLiteral("PC"), {});
  auto external = FileTransferRecord::fromPath(QStringLiteral("/storage/external/x.jpg"), {}, {});
  runAwait(send.transferSaveDb(record, QStringLiteral("S"), QStringLiteral("Bob")));
  runAwait(send.transferSaveDb(external, QStringLiteral("S"), QStringLiteral("Bob")));
  drain();

  auto saved = row(record->id);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->state, TransferState::waiting());
  EXPECT_EQ(saved->mode, TransferType::send());
  EXPECT_EQ(saved->path, record->metadataid);
  EXPECT_EQ(saved->name, QStringLiteral("doc.pdf"));
  EXPECT_EQ(saved->nickname, QStringLiteral("Bob"));
  EXPECT_EQ(saved->host, QStringLiteral("PC"));
  EXPECT_EQ(saved->source, std::nullopt);
  auto ext = row(external->id);
  ASSERT_TRUE(ext);
  EXPECT_EQ(ext->path, std::nullopt);
  EXPECT_EQ(ext->source, QStringLiteral("external"));

  EXPECT_TRUE(runAwait(send.transferWillStart(record)));
  EXPECT_EQ(row(record->id)->state, TransferState::transferring());
  runAwait(send.transferDidFinish(record));
  EXPECT_EQ(row(record->id)->state, TransferState::finished());
  EXPECT_TRUE(row(record->id)->timestamp);
  runAwait(send.transferWillCancelled(external));
  EXPECT_EQ(row(external->id)->state, TransferState::cancelled());
  runAwait(send.transferExist(QStringLiteral("never-saved")));  // no row: nothing written
  EXPECT_FALSE(row(QStringLiteral("never-saved")));
}

TEST_F(HistoryWriterTest, FinishedPhotoInMemoryMatchesByLibraryIdEvenWithOtherName) {
  ReceiveTransferHistory receive;
  auto photo = [](QString name) {
    ContentItem item;
    item.recordId = utils::uuid();
    item.type = MediaType::photo;
    item.name = std::move(name);
    item.id = QStringLiteral("lib_9");
    item.filesize = 3;
    return AssetTransferRecord::generateRecord(item, std::nullopt, {});
  };
  auto done = photo(QStringLiteral("one.jpg"));
  done->state = TransferState::finished();
  done->localPath = QStringLiteral("/recv/one.jpg");
  auto session = std::make_shared<TransferSession>(QStringLiteral("S"), TransferType::receive(), 2);
  session->records = {done};

  auto again = photo(QStringLiteral("two.jpg"));
  runAwait(receive.transferSaveDb(again, QStringLiteral("S"), {}));
  EXPECT_TRUE(runAwait(receive.queryExisted(again, {session})));
  EXPECT_EQ(again->state, TransferState::finished());
  EXPECT_EQ(again->localPath, QStringLiteral("/recv/one.jpg"));
  EXPECT_EQ(row(again->id)->state, TransferState::finished());
  EXPECT_EQ(row(again->id)->path, QStringLiteral("/recv/one.jpg"));

  done->state = TransferState::transferring();  // only finished records count
  auto third = photo(QStringLiteral("three.jpg"));
  EXPECT_FALSE(runAwait(receive.queryExisted(third, {session})));
}

TEST_F(HistoryWriterTest, HistoryCountsOnlyWhileTheStoredFileExists) {
  ReceiveTransferHistory receive;
  auto first = incoming(QStringLiteral("R1"), QStringLiteral("/sdcard/a.txt"), 1000);
  runAwait(receive.transferSaveDb(first, QStringLiteral("S1"), QStringLiteral("Bob")));
  const QString stored = writeFile(QStringLiteral("a.txt"));
  runAwait(receive.transferDidFinish(first, stored));
  EXPECT_EQ(row(QStringLiteral("R1"))->path, stored);
  EXPECT_EQ(row(QStringLiteral("R1"))->state, TransferState::finished());
  ASSERT_TRUE(runAwait(db().file()->load(stored)));

  // The same file offered again in a later connection.
  auto second = incoming(QStringLiteral("R2"), QStringLiteral("/sdcard/a.txt"), 1000);
  runAwait(receive.transferSaveDb(second, QStringLiteral("S2"), QStringLiteral("Bob")));
  EXPECT_TRUE(runAwait(receive.queryExisted(second, {})));
  EXPECT_EQ(second->localPath, stored);
  EXPECT_EQ(row(QStringLiteral("R2"))->state, TransferState::finished());

  // A changed file (other modification time) is not the same item.
  auto changed = incoming(QStringLiteral("R3"), QStringLiteral("/sdcard/a.txt"), 2000);
  EXPECT_FALSE(runAwait(receive.queryExisted(changed, {})));

  // Deleted from disk: downloaded again.
  QFile::remove(stored);
  auto third = incoming(QStringLiteral("R4"), QStringLiteral("/sdcard/a.txt"), 1000);
  EXPECT_FALSE(runAwait(receive.queryExisted(third, {})));
  EXPECT_EQ(third->state, TransferState::waiting());
}

TEST_F(HistoryWriterTest, FinishOnAVanishedPathIsAFailureWithoutFileRow) {
  ReceiveTransferHistory receive;
  auto record = incoming(QStringLiteral("R1"), QStringLiteral("/sdcard/a.txt"), 1000);
  runAwait(receive.transferSaveDb(record, QStringLiteral("S1"), {}));
  const QString gone = dir_.filePath(QStringLiteral("gone.txt"));
  runAwait(receive.transferDidFinish(record, gone));
  EXPECT_EQ(row(QStringLiteral("R1"))->state, TransferState::failure());
  EXPECT_FALSE(runAwait(db().file()->load(gone)));
}

TEST(HistoryWriterWithoutDatabase, DoesNothing) {
  SendTransferHistory send;
  ReceiveTransferHistory receive;
  auto record = FileTransferRecord::create();
  runAwait(send.transferSaveDb(record, {}, {}));
  EXPECT_TRUE(runAwait(send.transferWillStart(record)));
  EXPECT_FALSE(runAwait(receive.queryExisted(record, {})));
}

// For a contact the part after the last underscore is used, so "c_1_77" gives "77". A live photo
// carries a JSON array of two ids, and the first, "img_7", gives "7". A file keeps its path whole,
// even with an underscore in it.
TEST(HistoryMetadataId, ByKind) {
  auto contact = ContactTransferRecord::create();
  contact->metadataid = QStringLiteral("c_1_77");
  EXPECT_EQ(historyMetadataId(*contact), QStringLiteral("77"));
  auto live = AssetPhotoTransferRecord::create();
  live->livePhoto = true;
  live->metadataid = QStringLiteral(R"(["img_7","vid_8"])");
  EXPECT_EQ(historyMetadataId(*live), QStringLiteral("7"));
  auto file = FileTransferRecord::create();
  file->metadataid = QStringLiteral("/a_b");
  EXPECT_EQ(historyMetadataId(*file), QStringLiteral("/a_b"));
}

}  // namespace
}  // namespace zelvo
