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
    current() = this;
    previous_ = qInstallMessageHandler(&LogLines::handle);
  }
  ~LogLines() {
    qInstallMessageHandler(previous_);
    current() = nullptr;
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  int count(const QString& part) const {
    int n = 0;
    for (const QString& line : lines_) n += line.contains(part);
    return n;
  }

 private:
  static LogLines*& current() {
    static LogLines* instance = nullptr;
    return instance;
  }
  static void handle(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (LogLines* self = current()) self->lines_.append(text);
  }

  QtMessageHandler previous_ = nullptr;
  QStringList lines_;
};

class WriterTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString path(const QString& relative) const { return dir_.filePath(relative); }

  void writeFile(const QString& relative, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(path(relative)).path());
    QFile file(path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  QByteArray readFile(const QString& relative) const {
    QFile file(path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  // A downloaded temporary file holding `bytes`, written through openWrite().
  FileTransferDataWriter downloaded(const QByteArray& bytes) const {
    FileTransferDataWriter writer(path(QStringLiteral("temp/abc.tmp")));
    QDir().mkpath(path(QStringLiteral("temp")));
    auto sink = writer.openWrite();
    EXPECT_EQ(sink->write(bytes), bytes.size());
    sink->close();
    return writer;
  }

  QTemporaryDir dir_;
};

TEST_F(WriterTest, OpenWriteTruncatesAnEarlierFile) {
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
  EXPECT_EQ(log.count(QStringLiteral("openWrite: ")), 1);
}

// Moves never overwrite: an existing name keeps its bytes and the file takes the next number.
TEST_F(WriterTest, MoveTakesTheNextFreeName) {
  struct Case {
    const char* name;
    QStringList existing;  // relative paths present before the move
    QString destination;
    QString expected;
  };
  const std::vector<Case> cases{
      {"into a missing folder", {}, "Phone/Pictures/a.jpg", "Phone/Pictures/a.jpg"},
      {"name taken", {"b.txt"}, "b.txt", "b(1).txt"},
      {"name and first number taken", {"c.txt", "c(1).txt"}, "c.txt", "c(2).txt"},
      {"numbered name taken", {"d(3).png"}, "d(3).png", "d(4).png"},
      {"a folder holds the name", {"e.bin/inner"}, "e.bin", "e(1).bin"},
      {"no extension", {"f"}, "f", "f(1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir caseDir(path(QStringLiteral("case-XXXXXX")));
    const QString base = QDir(dir_.path()).relativeFilePath(caseDir.path()) + QLatin1Char('/');
    for (const QString& existing : c.existing) writeFile(base + existing, "existing");

    const FileTransferDataWriter writer = downloaded("downloaded body");
    const std::optional<QString> moved = writer.move(path(base + c.destination));

    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(*moved, path(base + c.expected));
    EXPECT_EQ(readFile(base + c.expected), "downloaded body");
    for (const QString& existing : c.existing)
      EXPECT_EQ(readFile(base + existing), "existing") << existing.toStdString();
    EXPECT_FALSE(QFile::exists(writer.tempPath()));
  }
}

// A temporary folder on another file system (a RAM disk, a second disk): the rename cannot work
// there, so the file is copied, the temporary file removed, and taken names still respected.
TEST_F(WriterTest, MoveAcrossFileSystemsCopiesWithoutOverwriting) {
  QTemporaryDir shm(QStringLiteral("/dev/shm/zelvo-writer-XXXXXX"));
  struct stat here {
  }, there{};
  if (!shm.isValid() || ::stat(QFile::encodeName(dir_.path()).constData(), &here) != 0 ||
      ::stat(QFile::encodeName(shm.path()).constData(), &there) != 0 || here.st_dev == there.st_dev)
    GTEST_SKIP() << "no second file system at /dev/shm";
  const QString temp = shm.filePath(QStringLiteral("x.tmp"));
  {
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
    const FileTransferDataWriter writer =
        c.makeTemp ? downloaded("body") : FileTransferDataWriter(path(base + "absent.tmp"));

    LogLines log;
    EXPECT_EQ(writer.move(path(base + c.destination)), std::nullopt);
    EXPECT_EQ(log.count(QStringLiteral("\"name\":\"error-receiveMoveFile\"")), 1);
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
