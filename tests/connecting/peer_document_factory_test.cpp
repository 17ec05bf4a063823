/*
 * Checks where incoming files are put on disk, using a fake host and real temporary folders. The
 * host supplies the receive and documents folders, a repository adds the device name and a folder
 * per kind, and the factory turns an item into a full path, creating folders and avoiding names
 * already taken. Temporary files take a separate route, through the documents folder and names
 * made from MD5 digests. Host answers must be registered before a path is requested, because the
 * lookup is asynchronous and the helpers run it to completion on the spot.
 */
#include "connecting/peer_document_factory.h"
#include "file_system/storage_paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/channel_names.h"
#include "common/md5.h"
#include "file_system/storage_folder_error.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using test::runAwait;
using test::runCatching;

const QString& kBiz = channel_names::kBusiness;
const QString& kShell = channel_names::kShell;

// Creates the parent folders as well, and empties a file that already exists. A failed assertion
// here returns only from this helper, so the calling test still runs on.
void touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// A receive folder and a documents folder inside a temporary directory, named by the host.
class DocumentFactoryTest : public test::FakeHostTest {
 protected:
  // These answers are the defaults for each test; a test that needs another one replaces it in its
  // own body before asking for a path.
  DocumentFactoryTest() {
    received = root.filePath("Received");
    documents = root.filePath("Documents");
    host.answer(kBiz, "receivedPath", received);
    host.answer(kShell, "specialFolderPath", documents);
  }

  PeerDocumentFactory factory(const QString& deviceName = "SM-G991") {
    return PeerDocumentFactory(std::make_shared<PeerRepositoryDirectory>(deviceName));
  }

  // Leaving `documentPath` unset makes the factory work out the folder from host, device and kind;
  // setting it bypasses all three.
  QString store(const DocumentFactory& f, const QString& name, MediaType kind = MediaType::file,
                std::optional<QString> documentPath = {}) {
    return runAwait(f.getFileStoragePath(StorageItem{name, kind, std::move(documentPath)}));
  }

  QTemporaryDir root;
  QString received;
  QString documents;
};

TEST_F(DocumentFactoryTest, ReceivedFilesAreNumberedInsteadOfOverwritten) {
  const PeerDocumentFactory f = factory();
  const QString folder = received + "/SM-G991/file";
  struct Case {
    const char* name;
    QStringList existing;  // names already in the folder
    const char* expected;
  };
  // The number goes before the last dot, so "archive.tar.gz" becomes "archive.tar(1).gz". A dot at
  // the very start does not begin an extension, which is why ".profile" gets its number at the
  // end. A taken "report(1).pdf" moves on to (2), and an existing (9) may grow to (10).
  const Case cases[] = {
      {"report.pdf", {}, "report.pdf"},
      {"report.pdf", {"report.pdf"}, "report(1).pdf"},
      {"report.pdf", {"report.pdf", "report(1).pdf"}, "report(2).pdf"},
      {"notes", {"notes"}, "notes(1)"},
      {".profile", {".profile"}, ".profile(1)"},
      {"archive.tar.gz", {"archive.tar.gz"}, "archive.tar(1).gz"},
      {"draft(9).txt", {"draft(9).txt"}, "draft(10).txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Leftovers from the previous case would change the numbering: a remaining "report(1).pdf"
    // would push a later "report.pdf" to (2).
    QDir(folder).removeRecursively();
    for (const QString& name : c.existing) touch(folder + '/' + name);
    EXPECT_EQ(store(f, c.name), folder + '/' + c.expected);
  }
  // The folder of an answer exists even when nothing had to be numbered.
  QDir(received).removeRecursively();
  EXPECT_EQ(store(f, "report.pdf"), folder + "/report.pdf");
  EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(DocumentFactoryTest, OnlyOneDigitInParenthesesContinuesTheCount) {
  const PeerDocumentFactory f = factory();
  const QString photos = received + "/SM-G991/photo";
  // With (3) taken the count goes on to (4). A two-digit number such as (12) is treated as part of
  // the name, so a fresh (1) is added after it instead of moving to (13).
  touch(photos + "/photo(3).jpg");
  touch(photos + "/photo(12).jpg");
  EXPECT_EQ(store(f, "photo(3).jpg", MediaType::photo), photos + "/photo(4).jpg");
  EXPECT_EQ(store(f, "photo(12).jpg", MediaType::photo), photos + "/photo(12)(1).jpg");
}

TEST_F(DocumentFactoryTest, KindFollowsTheNameWhenItHasAnExtension) {
  const PeerDocumentFactory f = factory();
  const QString device = received + "/SM-G991/";
  // The extension outranks the declared kind, whatever its letter case: an mp3 announced as a
  // photo goes to "music". Without an extension, or with nothing after the final dot, the declared
  // kind decides. Apps have no folder of their own and share "file".
  EXPECT_EQ(store(f, "song.mp3", MediaType::photo), device + "music/song.mp3");
  EXPECT_EQ(store(f, "clip.MP4", MediaType::file), device + "video/clip.MP4");
  EXPECT_EQ(store(f, "card.vcf", MediaType::file), device + "contact/card.vcf");
  EXPECT_EQ(store(f, "IMG_0001", MediaType::photo), device + "photo/IMG_0001");
  EXPECT_EQ(store(f, "weird.", MediaType::video), device + "video/weird.");
  EXPECT_EQ(store(f, "setup.apk", MediaType::app), device + "file/setup.apk");
  EXPECT_EQ(store(f, "tool", MediaType::app), device + "file/tool");
}

TEST_F(DocumentFactoryTest, DocumentPathChosenInAdvanceWins) {
  const PeerDocumentFactory f = factory();
  const QString chosen = root.filePath("chosen/deeper");
  // No device or kind folder is added below a chosen path, and both of its missing levels are
  // created. The count of zero shows that the host is not even asked for the receive folder.
  EXPECT_EQ(store(f, "song.mp3", MediaType::music, chosen), chosen + "/song.mp3");
  EXPECT_TRUE(QFileInfo(chosen).isDir());
  EXPECT_EQ(host.count(kBiz, "receivedPath"), 0);
}

TEST_F(DocumentFactoryTest, NamesFromThePeerStayInsideTheirFolder) {
  const QString hostile[] = {"../../etc/passwd",
                             "..",
                             ".",
                             "",
                             "a/b",
                             "..\\..\\boot.ini",
                             QStringLiteral("nul\u0000byte.txt"),
                             "/abs.txt"};
  // The device name also comes from the other side and becomes a folder, so it is varied together
  // with the file names.
  for (const QString& deviceName :
       {QStringLiteral("../.."), QStringLiteral("/"), QStringLiteral("SM-G991")}) {
    const PeerDocumentFactory f = factory(deviceName);
    for (const QString& name : hostile) {
      SCOPED_TRACE(QString(deviceName + " | " + name).toStdString());
      const QString path = store(f, name);
      // A path such as "SM-G991/file/x" below the receive folder has exactly two slashes. An empty
      // name or a bare ".." must therefore be replaced by something real, because a path with a
      // trailing slash or dots would differ from its cleaned form.
      const QString clean = QDir::cleanPath(path);
      EXPECT_EQ(clean, path);  // no "..", "." or "//" left to resolve
      // The added slash matters: without it a sibling folder such as "Received2" would pass as
      // well.
      EXPECT_TRUE(clean.startsWith(received + '/'));
      // receive folder / device / kind / name: exactly four levels below the receive folder's
      // parent, whatever the names held.
      EXPECT_EQ(clean.mid(received.size() + 1).count('/'), 2);
    }
  }
}

TEST_F(DocumentFactoryTest, DeviceNameMayArriveLater) {
  OneShot<QString> name;
  const PeerDocumentFactory f(std::make_shared<PeerRepositoryDirectory>(name));
  // The task starts running at once and suspends while the name is unknown. Spinning the event
  // loop first proves that it is really waiting, not merely that it has had no chance to finish.
  QCoro::Task<QString> path = f.getFileStoragePath(StorageItem{"a.txt", MediaType::file, {}});
  test::spin(std::chrono::milliseconds(20));
  EXPECT_FALSE(path.isReady());
  name.complete(QStringLiteral("Pixel 8"));
  EXPECT_EQ(runAwait(std::move(path)), received + "/Pixel 8/file/a.txt");
}

// A null answer acts as an empty prefix, giving "/SM-G991/photo". The repository is asked directly
// because the factory would also try to create that folder at the root of the file system.
TEST_F(DocumentFactoryTest, NullReceiveFolderStartsAtTheRoot) {
  host.answerNull(kBiz, "receivedPath");
  auto repository = std::make_shared<PeerRepositoryDirectory>("SM-G991");
  EXPECT_EQ(runAwait(repository->photo()), QStringLiteral("/SM-G991/photo"));
  EXPECT_EQ(runAwait(repository->music()), QStringLiteral("/SM-G991/music"));
}

TEST_F(DocumentFactoryTest, TemporaryFilesAreNewAndNamedByDigest) {
  const PeerDocumentFactory f = factory();
  const QString temp = documents + "/Zelvo";
  const QString firstHash = Md5::hex("movie.mp4");

  const QString first = runAwait(f.getFileTempStoragePath("movie.mp4"));
  EXPECT_EQ(first, temp + '/' + firstHash + ".tmp");
  // The file is created along with its name, which reserves the name: the next request for
  // "movie.mp4" finds it taken.
  EXPECT_TRUE(QFileInfo(first).isFile());
  EXPECT_EQ(QFileInfo(first).size(), 0);

  const QString second = runAwait(f.getFileTempStoragePath("movie.mp4"));
  // On a clash the hex digest is hashed again rather than numbered, so the second name is the MD5
  // of the first digest's text.
  EXPECT_EQ(second, temp + '/' + Md5::hex(firstHash) + ".tmp");
  EXPECT_TRUE(QFileInfo(second).isFile());

  // A temporary file that someone is writing is never handed out again, nor emptied.
  QFile busy(first);
  ASSERT_TRUE(busy.open(QIODevice::WriteOnly));
  busy.write("partial");
  busy.close();
  const QString third = runAwait(f.getFileTempStoragePath("movie.mp4"));
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  // Seven bytes is the length of "partial", so the third request neither truncated nor replaced
  // the first file.
  EXPECT_EQ(QFileInfo(first).size(), 7);
}

TEST_F(DocumentFactoryTest, ValidFileDirPathCreatesTheKindFolder) {
  const PeerDocumentFactory f = factory();
  // The extension may come with or without its dot and in either case; an empty one falls back to
  // "file".
  const std::pair<const char*, const char*> cases[] = {
      {"jpg", "photo"},   {".HEIC", "photo"}, {"mov", "video"}, {"m4a", "music"},
      {"vcf", "contact"}, {"pdf", "file"},    {"", "file"},
  };
  for (const auto& [extension, kind] : cases) {
    const QString folder = runAwait(f.validFileDirPath(QString::fromLatin1(extension)));
    EXPECT_EQ(folder, received + "/SM-G991/" + kind) << extension;
    EXPECT_TRUE(QFileInfo(folder).isDir()) << extension;
  }
}

TEST_F(DocumentFactoryTest, FolderThatCannotBeMadeFails) {
  // No folder can be created below a regular file. The error must name the complete folder that
  // was wanted, not the ancestor that blocked it.
  touch(received);  // a file where the receive folder should be
  const PeerDocumentFactory f = factory();
  const auto outcome = runCatching(f.getFileStoragePath(StorageItem{"a.txt", MediaType::file, {}}));
  const auto error = outcome.errorAs<StorageFolderError>();
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->path(), received + "/SM-G991/file");
}

TEST(DocumentFactoryFiles, ExistsCountsFilesFoldersAndLinks) {
  QTemporaryDir dir;
  touch(dir.filePath("f"));
  QDir().mkpath(dir.filePath("d"));
  // The target is never created, so the link dangles. A check that follows links would report the
  // name as free, and writing to it would create a file at the link's target.
  ASSERT_TRUE(QFile::link(dir.filePath("missing"), dir.filePath("dangling")));
  EXPECT_TRUE(fileExists(dir.filePath("f")));
  EXPECT_TRUE(fileExists(dir.filePath("d")));
  EXPECT_TRUE(fileExists(dir.filePath("dangling")));
  EXPECT_FALSE(fileExists(dir.filePath("missing")));
  // A dangling link is never written through: the name counts as taken.
  EXPECT_EQ(uniquePath(dir.filePath("dangling")), dir.filePath("dangling(1)"));
}

// Empty strings stand for "no folder" here. An item that brings its own document path still gets a
// usable result, since that path needs no repository.
TEST(ReplaceDocumentFactory, HasNoFoldersOfItsOwn) {
  const ReplaceDocumentFactory f;
  EXPECT_EQ(runAwait(f.getFileTempStoragePath("x.jpg")), QString());
  for (MediaType kind : {MediaType::file, MediaType::photo, MediaType::video, MediaType::music,
                         MediaType::contact}) {
    EXPECT_EQ(runAwait(f.repository()->folder(kind)), QString());
  }
  QTemporaryDir dir;
  EXPECT_EQ(runAwait(f.getFileStoragePath(StorageItem{"x.jpg", MediaType::photo, dir.path()})),
            dir.filePath("x.jpg"));
}

}  // namespace
}  // namespace zelvo
