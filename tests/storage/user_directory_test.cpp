/*
 * Checks how UserDirectory builds its paths from the folder the platform reports: data() also
 * creates its folder on disk, and throws StorageFolderError when there is no base folder or
 * creation fails.
 */
#include "storage/user_directory.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "file_system/storage_folder_error.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using test::runAwait;
using test::runCatching;

class UserDirectoryTest : public test::FakeHostTest {};

TEST_F(UserDirectoryTest, DataFolderIsMadeBelowLocalAppData) {
  QTemporaryDir dir;
  host.fake.folder.answer(std::optional<QString>(dir.path()));
  const QString data = runAwait(UserDirectory::data());
  EXPECT_EQ(data, dir.path() + "/Zelvo Technologies/Zelvo");
  EXPECT_TRUE(QFileInfo(data).isDir());
  EXPECT_EQ(host.fake.folder.argument(0), Folder::LocalAppData);

  host.fake.folder.answer(QStringLiteral("/home/a/Documents"));
  EXPECT_EQ(runAwait(UserDirectory::fileTemp()), QStringLiteral("/home/a/Documents/Zelvo"));
}

TEST_F(UserDirectoryTest, NoDataFolderIsAClearError) {
  // An empty optional means that no folder is known. The error text must still name the subfolder
  // that was wanted.
  host.fake.folder.answer(std::optional<QString>());
  const auto missing = runCatching(UserDirectory::data()).errorAs<StorageFolderError>();
  ASSERT_TRUE(missing.has_value());
  EXPECT_TRUE(QString::fromUtf8(missing->what()).contains("Zelvo Technologies/Zelvo"));

  QTemporaryDir dir;
  // With a file in place of the parent folder, the base is known but the subfolder cannot be made.
  QFile(dir.filePath("Zelvo Technologies")).open(QIODevice::WriteOnly);  // in the way
  host.fake.folder.answer(std::optional<QString>(dir.path()));
  const auto blocked = runCatching(UserDirectory::data()).errorAs<StorageFolderError>();
  ASSERT_TRUE(blocked.has_value());
  EXPECT_EQ(blocked->path(), dir.path() + "/Zelvo Technologies/Zelvo");
}

}  // namespace
}  // namespace zelvo
