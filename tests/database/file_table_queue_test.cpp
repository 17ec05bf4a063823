#include <gtest/gtest.h>

#include "database/file_table_queue.h"
#include "database/history_fixture.h"
#include "database/playlist_table_queue.h"

namespace zelvo {
namespace {

using test::await;
using test::Peek;

class FileTableQueueTest : public test::HistoryTest {
 protected:
  void SetUp() override {
    HistoryTest::SetUp();
    open();
    AbsolutePath::root() = AbsolutePath(QStringLiteral("/home/u"));
  }

  static FileModel received(const QString& path) {
    FileModel model;
    model.path = path;
    model.name = QStringLiteral("song.mp3");
    model.type = MediaType::music;
    model.size = 4096;
    model.changed = 1'700'000'000'000;
    model.modified = 1'700'000'000'000;
    model.assetid = QStringLiteral("asset-1");
    return model;
  }
};

TEST_F(FileTableQueueTest, InsertReplacesByPathAndLoadTakesEitherForm) {
  EXPECT_TRUE(await(db().file()->insert(received(QStringLiteral("Music/song.mp3")))));
  FileModel again = received(QStringLiteral("Music/song.mp3"));
  again.size = 8192;
  again.assetid = std::nullopt;
  EXPECT_TRUE(await(db().file()->insert(again)));

  EXPECT_EQ(await(db().file()->load(QStringLiteral("/home/u/Music/song.mp3"))), again);
  EXPECT_EQ(await(db().file()->load(QStringLiteral("Music/song.mp3"))), again);
  EXPECT_FALSE(await(db().file()->load(QStringLiteral("/home/u/Music/other.mp3"))).has_value());
  Peek peek(path_);
  EXPECT_EQ(peek.value(QStringLiteral("SELECT COUNT(*) FROM file")).toInt(), 1);
  // Never written by us.
  EXPECT_TRUE(peek.value(QStringLiteral("SELECT hash FROM file")).isNull());
}

TEST_F(FileTableQueueTest, UnknownTypeReadsAsFile) {
  Peek(path_).exec(QStringLiteral("INSERT INTO file (path, name, type) VALUES ('x', 'x', 'blob')"));
  const auto row = await(db().file()->load(QStringLiteral("x")));
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->type, MediaType::file);
}

TEST_F(FileTableQueueTest, FailedInsertIsFalseNotAnError) {
  Peek(path_).exec(QStringLiteral("DROP TABLE \"file\""));
  bool inserted = true;
  EXPECT_NO_THROW(inserted = await(db().file()->insert(received(QStringLiteral("a")))));
  EXPECT_FALSE(inserted);
}

using PlaylistTableQueueTest = test::HistoryTest;

TEST_F(PlaylistTableQueueTest, SaveAddsAndLoadFindsByName) {
  open();
  EXPECT_FALSE(await(db().playlist()->load(QStringLiteral("road trip"))).has_value());
  PlaylistModel trip;
  trip.name = QStringLiteral("road trip");
  await(db().playlist()->save(trip));
  const auto found = await(db().playlist()->load(QStringLiteral("road trip")));
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->name, QStringLiteral("road trip"));
  // After the two built-in ones.
  EXPECT_EQ(found->id, 3);
  EXPECT_TRUE(found->list.isEmpty());
}

}  // namespace
}  // namespace zelvo
