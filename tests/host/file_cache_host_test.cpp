/*
 * Checks which paths the file cache host agrees to delete, using a temporary folder with a cache
 * and a neighbouring folder that must stay untouched. Deletions go in by two routes: through the
 * messenger, which gives no value whether or not a file went, and straight through the static
 * deleteCached, whose bool tells a deletion from a refusal. The disk is looked at afterwards in
 * both cases. SetUp has to install the host first, or channel calls find no handler.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/channel_names.h"
#include "common/method_channel.h"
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
    host.install();
  }

  QVariant deleteCache(const QString& path) {
    const MethodResult r = runAwait(messenger.callHost(
        channel_names::kFileCache, QStringLiteral("deleteCache"), QVariantList{path}));
    EXPECT_TRUE(r.ok());
    return r.value;
  }

  QTemporaryDir dir;
  QString root, cache, outside;
  MethodChannelMessenger messenger;
  // Built in declaration order, so dir and messenger must stay above it. The path is worked out
  // again here because cache is still empty until SetUp runs.
  FileCacheHost host{QDir(dir.path()).canonicalPath() + QStringLiteral("/cache"), messenger};
};

TEST_F(FileCacheHostTest, DeletesOnlyInsideTheCacheFolder) {
  const QString flat = cache + QStringLiteral("/a.jpg");
  const QString nested = cache + QStringLiteral("/x/y/b.mov");
  ASSERT_TRUE(touch(flat) && touch(nested));
  EXPECT_FALSE(deleteCache(flat).isValid());  // answers nothing either way
  EXPECT_FALSE(QFile::exists(flat));
  deleteCache(nested);
  EXPECT_FALSE(QFile::exists(nested));

  const QString keep = outside + QStringLiteral("/keep.txt");
  // Folders are refused as well as outside paths. In cache/x/../../outside/keep.txt the first ..
  // leads back to cache and the second to root, so a check of the prefix alone would let it
  // through.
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
  const auto call = [&](const char* method) {
    const MethodResult r =
        runAwait(messenger.callHost(channel_names::kFileCache, QString::fromLatin1(method),
                                    QVariantList{QStringLiteral("id")}));
    EXPECT_TRUE(r.ok()) << method;
    return r.value;
  };
  EXPECT_FALSE(call("wirteContactToCache").isValid());
  for (const char* method : {"writePhotoToCache", "writeVideoToCache",
                             "writeLivePhotoPhotoPartToCache", "writeLivePhotoVideoPartToCahce"}) {
    // The refusal travels inside a successful answer: ok() holds, and the value is a map whose
    // "error" entry carries the code and message.
    const QVariantMap error = call(method).toMap().value(QStringLiteral("error")).toMap();
    EXPECT_EQ(error.value(QStringLiteral("code")), QVariant(QStringLiteral("unsupported")))
        << method;
    EXPECT_FALSE(error.value(QStringLiteral("message")).toString().isEmpty());
  }
}

}  // namespace
}  // namespace zelvo
