/*
 * Drives the FileSystem calls against a fake host that scripts the answers on the file cache
 * channel, then reads back what was sent. The single test covers deletion and the contact writer
 * first and then takes the four media writers through one table of names and functions. The call
 * log is read last because by then it holds the calls of the whole test.
 */
#include "file_system/file_system.h"

#include <gtest/gtest.h>

#include "common/channel_names.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using test::runAwait;
using test::runCatching;

const QString& kCache = channel_names::kFileCache;

class FileSystemTest : public test::FakeHostTest {};

TEST_F(FileSystemTest, EachMethodSendsOneText) {
  // Method names are compared letter for letter, so these strings must match what FileSystem
  // sends, spelling included.
  host.answerNull(kCache, "deleteCache");
  host.answer(kCache, "wirteContactToCache", QStringLiteral("/cache/c.vcf"));
  runAwait(FileSystem::deleteCache("/cache/old"));
  EXPECT_EQ(runAwait(FileSystem::writeContactToCache("C1")), QStringLiteral("/cache/c.vcf"));
  host.answerNull(kCache, "wirteContactToCache");
  EXPECT_EQ(runAwait(FileSystem::writeContactToCache("C2")), std::nullopt);

  using Write = QCoro::Task<std::optional<Result<QString>>> (*)(QString);
  const std::pair<const char*, Write> writes[] = {
      {"writePhotoToCache", &FileSystem::writePhotoToCache},
      {"writeVideoToCache", &FileSystem::writeVideoToCache},
      {"writeLivePhotoPhotoPartToCache", &FileSystem::writeLivePhotoPhotoPartToCache},
      {"writeLivePhotoVideoPartToCahce", &FileSystem::writeLivePhotoVideoPartToCache},
  };
  // Each writer meets five answers. A string under "v" gives a value and an "error" map gives an
  // error, while a number under "v" or a null gives no result. A bare string makes the call itself
  // fail.
  for (const auto& [method, write] : writes) {
    SCOPED_TRACE(method);
    host.answer(kCache, method, QVariantMap{{"v", "/cache/a.jpg"}});
    const auto ok = runAwait(write("A1"));
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->v, QStringLiteral("/cache/a.jpg"));
    EXPECT_FALSE(ok->error.has_value());

    host.answer(kCache, method,
                QVariantMap{{"error", QVariantMap{{"code", "404"}, {"message", "gone"}}}});
    const auto failed = runAwait(write("A1"));
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->error, (ResultError{"404", "gone"}));

    host.answer(kCache, method, QVariantMap{{"v", 5}});  // no result at all
    EXPECT_FALSE(runAwait(write("A1")).has_value());
    host.answerNull(kCache, method);
    EXPECT_FALSE(runAwait(write("A1")).has_value());
    host.answer(kCache, method, QStringLiteral("/cache/a.jpg"));  // not a map
    EXPECT_TRUE(runCatching(write("A1")).failed());
  }

  QStringList names;
  // The shape holds for failed calls too: one string argument each.
  for (const auto& call : host.calls(kCache)) {
    EXPECT_EQ(call.arguments.size(), 1);
    EXPECT_EQ(call.arguments.value(0).typeId(), QMetaType::QString);
    names << call.method;
  }
  // Only the three calls made before the loop are compared by name; the loop adds five per writer
  // after them.
  EXPECT_EQ(names.mid(0, 3),
            (QStringList{"deleteCache", "wirteContactToCache", "wirteContactToCache"}));
  EXPECT_EQ(host.calls(kCache).value(0).arguments, QVariantList{"/cache/old"});
}

}  // namespace
}  // namespace zelvo
