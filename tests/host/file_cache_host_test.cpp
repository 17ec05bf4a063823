#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "host/file_cache_host.h"
#include "support/await.h"

namespace zelvo {
namespace {

using test::runAwait;

// Makes the parent folders first, because opening a QFile for writing creates the file but not its
// folders. An existing file is emptied.
bool touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  return f.open(QIODevice::WriteOnly);
}

class FileCacheHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    root = QDir(dir.path()).canonicalPath();
    cache = root + QStringLiteral("/cache");
    outside = root + QStringLiteral("/outside");
    ASSERT_TRUE(QDir().mkpath(cache));
    ASSERT_TRUE(touch(outside + QStringLiteral("/keep.txt")));
  }

  void deleteCache(const QString& path) { runAwait(host.deleteCache(path)); }

  QTemporaryDir dir;
  QString root, cache, outside;
  FileCacheHost host{QDir(dir.path()).canonicalPath() + QStringLiteral("/cache")};
};

TEST_F(FileCacheHostTest, DeletesOnlyInsideTheCacheFolder) {
  const QString flat = cache + QStringLiteral("/a.jpg");
  const QString nested = cache + QStringLiteral("/x/y/b.mov");
  ASSERT_TRUE(touch(flat) && touch(nested));
  deleteCache(flat);
  EXPECT_FALSE(QFile::exists(flat));
  deleteCache(nested);
  EXPECT_FALSE(QFile::exists(nested));

  const QString keep = outside + QStringLiteral("/keep.txt");
  for (const QString& path : QStringList{
           keep, cache + QStringLiteral("/../outside/keep.txt"),
           cache + QStringLiteral("/x/../../outside/keep.txt"), QStringLiteral("outside/keep.txt"),
           cache, cache + QStringLiteral("/x"), cache + QStringLiteral("/.."), QString()}) {
    EXPECT_FALSE(FileCacheHost::deleteCached(cache, path)) << path.toStdString();
  }
  EXPECT_TRUE(QFile::exists(keep));
  EXPECT_TRUE(QDir(cache + QStringLiteral("/x")).exists());
}

TEST_F(FileCacheHostTest, LinksNeverLeadOutside) {
  const QString keep = outside + QStringLiteral("/keep.txt");
  // A link to an outside file: the link goes, the file stays.
  ASSERT_TRUE(QFile::link(keep, cache + QStringLiteral("/link.txt")));
  EXPECT_TRUE(FileCacheHost::deleteCached(cache, cache + QStringLiteral("/link.txt")));
  EXPECT_FALSE(QFileInfo(cache + QStringLiteral("/link.txt")).isSymLink());
  EXPECT_TRUE(QFile::exists(keep));
  // A linked folder inside the cache that leads outside.
  ASSERT_TRUE(QFile::link(outside, cache + QStringLiteral("/door")));
  EXPECT_FALSE(FileCacheHost::deleteCached(cache, cache + QStringLiteral("/door/keep.txt")));
  EXPECT_TRUE(QFile::exists(keep));
  // Without a cache folder nothing is deleted.
  EXPECT_FALSE(FileCacheHost::deleteCached(root + QStringLiteral("/none"), keep));
}

TEST_F(FileCacheHostTest, NoPhoneMediaOnThisPlatform) {
  EXPECT_FALSE(runAwait(host.writeContact(QStringLiteral("id"))).has_value());
  for (const CachedAsset kind : {CachedAsset::Photo, CachedAsset::Video,
                                 CachedAsset::LivePhotoPhoto, CachedAsset::LivePhotoVideo}) {
    const std::optional<Result<QString>> answer =
        runAwait(host.writeAsset(kind, QStringLiteral("id")));
    ASSERT_TRUE(answer && answer->error) << int(kind);
    EXPECT_FALSE(answer->v.has_value());
    EXPECT_EQ(answer->error->code, QStringLiteral("unsupported")) << int(kind);
    EXPECT_FALSE(answer->error->message.isEmpty());
  }
}

}  // namespace
}  // namespace zelvo
