/*
 * Runs FileTransferDataWriter against real files below a temporary folder that each test gets
 * afresh. Bytes enter through openWrite() on a temporary path and leave through move(), or arrive
 * as one whole body through the static place(). Either way they must end at a name nothing else
 * held, which is checked by reading back the new file and those that were there before. Failure
 * shows in three forms: an exception from openWrite(), an empty optional plus a log line from
 * move(), and a problem text from place(). The log lines are caught by taking over Qt's
 * process-wide message handler, so the collector has to exist before the call whose output is
 * counted.
 */
#include "transfer/receive/file_transfer_data_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zelvo {
namespace {

// Collects log lines while alive.
class LogLines {
 public:
  LogLines() {
    // Set before the handler is installed, so that the first message to arrive already finds its
    // collector.
    current() = this;
    previous_ = qInstallMessageHandler(&LogLines::handle);
  }
  ~LogLines() {
    qInstallMessageHandler(previous_);
    current() = nullptr;
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  // Adds a bool per line, so this counts lines that contain the part, not occurrences: a line
  // holding it twice counts once.
  int count(const QString& part) const {
    int n = 0;
    for (const QString& line : lines_) n += line.contains(part);
    return n;
  }

 private:
  // A single slot for the whole process, so only one collector may be alive at a time; the
  // destructor of a second one would clear the slot for both.
  static LogLines*& current() {
    static LogLines* instance = nullptr;
    return instance;
  }
  // Qt takes a plain function pointer, so the object is reached through current(). Messages are
  // kept here and not passed on to the previous handler.
  static void handle(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (LogLines* self = current()) self->lines_.append(text);
  }

  QtMessageHandler previous_ = nullptr;
  QStringList lines_;
};

class WriterTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test works with an invalid
  // folder.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // Takes relative names only: QTemporaryDir::filePath() gives an empty string for an absolute
  // one.
  QString path(const QString& relative) const { return dir_.filePath(relative); }

  void writeFile(const QString& relative, const QByteArray& bytes) const {
    // QFile does not create parent folders, so "e.bin/inner" relies on this step to make the
    // folder e.bin.
    QDir().mkpath(QFileInfo(path(relative)).path());
    QFile file(path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  QByteArray readFile(const QString& relative) const {
    QFile file(path(relative));
    // The marker tells a file that cannot be opened from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  // A downloaded temporary file holding `bytes`, written through openWrite().
  FileTransferDataWriter downloaded(const QByteArray& bytes) const {
    FileTransferDataWriter writer(path(QStringLiteral("temp/abc.tmp")));
    // Has to come before openWrite(), which does not make missing folders itself.
    QDir().mkpath(path(QStringLiteral("temp")));
    auto sink = writer.openWrite();
    // EXPECT instead of ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(sink->write(bytes), bytes.size());
    sink->close();
    return writer;
  }

  QTemporaryDir dir_;
};

TEST_F(WriterTest, OpenWriteTruncatesAnEarlierFile) {
  // Longer than the new content on purpose: without truncation the three bytes would only replace
  // the start and leave "newonger earlier content".
  writeFile(QStringLiteral("old.tmp"), "a longer earlier content");
  FileTransferDataWriter writer(path(QStringLiteral("old.tmp")));
  auto sink = writer.openWrite();
  ASSERT_NE(sink, nullptr);
  EXPECT_EQ(sink->write("new"), 3);
  sink->close();
  EXPECT_EQ(readFile(QStringLiteral("old.tmp")), "new");
}

TEST_F(WriterTest, OpenWriteTriesTwiceThenThrowsTheSystemError) {
  LogLines log;
  FileTransferDataWriter writer(path(QStringLiteral("no/such/folder/x.tmp")));
  try {
    writer.openWrite();
    FAIL() << "no exception";
  } catch (const FileSystemError& e) {
    EXPECT_EQ(e.osError(), ENOENT);
    EXPECT_TRUE(e.message().contains(QStringLiteral("x.tmp"))) << e.message().toStdString();
  }
  // The whole call logs one such line, although it ends in an exception.
  EXPECT_EQ(log.count(QStringLiteral("openWrite: ")), 1);
}

// Moves, and bodies written out whole, never overwrite: an existing name keeps its bytes (a link
// is neither followed nor replaced) and the file takes the next number.
TEST_F(WriterTest, MoveAndPlaceTakeTheNextFreeName) {
  struct Case {
    const char* name;
    // "link:g.txt" makes a symbolic link named g.txt; other entries become files with their parent
    // folders.
    QStringList existing;  // relative paths present before the move
    QString destination;
    QString expected;
  };
  // Numbering goes before the extension and counts on from a number already in the name: with
  // d(3).png taken the result is d(4).png, not d(3)(1).png.
  const std::vector<Case> cases{
      {"into a missing folder", {}, "Phone/Pictures/a.jpg", "Phone/Pictures/a.jpg"},
      {"name taken", {"b.txt"}, "b.txt", "b(1).txt"},
      {"name and first number taken", {"c.txt", "c(1).txt"}, "c.txt", "c(2).txt"},
      {"numbered name taken", {"d(3).png"}, "d(3).png", "d(4).png"},
      {"a folder holds the name", {"e.bin/inner"}, "e.bin", "e(1).bin"},
      {"no extension", {"f"}, "f", "f(1)"},
      {"a dangling link holds the name", {"link:g.txt"}, "g.txt", "g(1).txt"},
  };
  for (const bool whole : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (whole ? ", written whole" : ", moved"));
      QTemporaryDir caseDir(path(QStringLiteral("case-XXXXXX")));
      // The helpers take names relative to dir_, so the case folder is turned into a prefix such
      // as "case-abc123/".
      const QString base = QDir(dir_.path()).relativeFilePath(caseDir.path()) + QLatin1Char('/');
      for (const QString& existing : c.existing) {
        if (existing.startsWith(QLatin1String("link:"))) {
          // "nowhere" does not exist, so the link dangles. QFile::exists() follows links and
          // reports false for it, which makes the name look free to a plain existence check.
          ASSERT_TRUE(
              QFile::link(path(base + QStringLiteral("nowhere")), path(base + existing.mid(5))));
        } else {
          writeFile(base + existing, "existing");
        }
      }

      std::optional<QString> placed;
      if (whole) {
        const FileTransferDataWriter::Placed result =
            FileTransferDataWriter::place(path(base + c.destination), "downloaded body");
        ASSERT_FALSE(result.unsupported);
        EXPECT_TRUE(result.problem.isEmpty()) << result.problem.toStdString();
        placed = result.path;
      } else {
        const FileTransferDataWriter writer = downloaded("downloaded body");
        placed = writer.move(path(base + c.destination));
        EXPECT_FALSE(QFile::exists(writer.tempPath()));
      }

      ASSERT_TRUE(placed.has_value());
      EXPECT_EQ(*placed, path(base + c.expected));
      EXPECT_EQ(readFile(base + c.expected), "downloaded body");
      for (const QString& existing : c.existing) {
        if (existing.startsWith(QLatin1String("link:"))) {
          EXPECT_TRUE(QFileInfo(path(base + existing.mid(5))).isSymLink());
          // Had the body been written through the link, this target would now exist.
          EXPECT_FALSE(QFile::exists(path(base + QStringLiteral("nowhere"))));
        } else {
          EXPECT_EQ(readFile(base + existing), "existing") << existing.toStdString();
        }
      }
      // Nothing but the named files: no temporary left beside them.
      QStringList expected = c.existing;
      // The listing below shows only the top level, so "e.bin/inner" is cut to "e.bin" and
      // "link:g.txt" to "g.txt".
      for (QString& e : expected)
        e = e.section(QLatin1Char('/'), 0, 0).remove(QStringLiteral("link:"));
      expected << c.expected.section(QLatin1Char('/'), 0, 0);
      expected.removeDuplicates();
      expected.sort();
      // QDir::System is needed to list the dangling link, and Hidden would reveal a leftover dot
      // file.
      QStringList present =
          QDir(caseDir.path())
              .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
      present.sort();
      EXPECT_EQ(present, expected);
    }
  }
}

// A body written out whole that cannot get a place fails with the system's words and leaves
// nothing behind.
TEST_F(WriterTest, PlaceThatFailsLeavesNothing) {
  // A regular file where a parent folder is needed, so "block/inside" cannot be created.
  writeFile(QStringLiteral("block"), "a file");
  const FileTransferDataWriter::Placed result =
      FileTransferDataWriter::place(path(QStringLiteral("block/inside/a.txt")), "body");
  EXPECT_EQ(result.path, std::nullopt);
  EXPECT_FALSE(result.problem.isEmpty());
  EXPECT_EQ(readFile(QStringLiteral("block")), "a file");
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("block")});
}

// A temporary folder on another file system (a RAM disk, a second disk): the rename cannot work
// there, so the file is copied, the temporary file removed, and taken names still respected.
TEST_F(WriterTest, MoveAcrossFileSystemsCopiesWithoutOverwriting) {
  QTemporaryDir shm(QStringLiteral("/dev/shm/zelvo-writer-XXXXXX"));
  struct stat here {
  }, there{};
  // Equal st_dev values mean one file system, where a plain rename would succeed and the copy
  // would go untested.
  if (!shm.isValid() || ::stat(QFile::encodeName(dir_.path()).constData(), &here) != 0 ||
      ::stat(QFile::encodeName(shm.path()).constData(), &there) != 0 || here.st_dev == there.st_dev)
    GTEST_SKIP() << "no second file system at /dev/shm";
  const QString temp = shm.filePath(QStringLiteral("x.tmp"));
  {
    // The block closes the file before the move, so its bytes are flushed when they are copied.
    QFile file(temp);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("across");
  }
  writeFile(QStringLiteral("out/a.txt"), "existing");

  const std::optional<QString> moved = FileTransferDataWriter(temp).move(path("out/a.txt"));

  ASSERT_TRUE(moved.has_value());
  EXPECT_EQ(*moved, path("out/a(1).txt"));
  EXPECT_EQ(readFile("out/a(1).txt"), "across");
  EXPECT_EQ(readFile("out/a.txt"), "existing");
  EXPECT_FALSE(QFile::exists(temp));
}

TEST_F(WriterTest, FailedMoveRaisesTheEventAndKeepsTheTemporaryFile) {
  struct Case {
    const char* name;
    bool makeTemp;
    QString blocker;  // a file where the destination's folder should be
    QString destination;
  };
  const std::vector<Case> cases{
      {"temporary file missing", false, {}, "out/a.txt"},
      {"folder cannot be made", true, "block", "block/inside/a.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir caseDir(path(QStringLiteral("case-XXXXXX")));
    const QString base = QDir(dir_.path()).relativeFilePath(caseDir.path()) + QLatin1Char('/');
    if (!c.blocker.isEmpty()) writeFile(base + c.blocker, "a file");
    // downloaded() uses temp/abc.tmp directly below dir_, outside the case folder, so both kinds
    // of case leave the destination side alone.
    const FileTransferDataWriter writer =
        c.makeTemp ? downloaded("body") : FileTransferDataWriter(path(base + "absent.tmp"));

    // Created after the setup, so only lines logged from move() onwards count.
    LogLines log;
    EXPECT_EQ(writer.move(path(base + c.destination)), std::nullopt);
    EXPECT_EQ(log.count(QStringLiteral("\"name\":\"error-receiveMoveFile\"")), 1);
    // One check for both cases: an existing temporary file must survive the failure, and a missing
    // one must not appear.
    EXPECT_EQ(QFile::exists(writer.tempPath()), c.makeTemp);
    if (!c.blocker.isEmpty()) {
      EXPECT_EQ(readFile(base + c.blocker), "a file");
    }
    writer.removeTemp();
  }
}

TEST_F(WriterTest, RemoveTempRemovesOnlyARegularFile) {
  const FileTransferDataWriter writer = downloaded("body");
  writer.removeTemp();
  EXPECT_FALSE(QFile::exists(writer.tempPath()));
  writer.removeTemp();  // nothing left: no harm

  // A folder at the temporary path is left alone.
  QDir().mkpath(path(QStringLiteral("folder.tmp/inner")));
  FileTransferDataWriter(path(QStringLiteral("folder.tmp"))).removeTemp();
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("folder.tmp"))).isDir());
}

}  // namespace
}  // namespace zelvo
