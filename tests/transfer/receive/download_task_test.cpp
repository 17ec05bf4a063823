// Downloads against a real HTTP server on loopback, each test inside a private network namespace.
#include "transfer/receive/download_task.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/await.h"
#include "support/netns.h"
#include "support/test_http_server.h"
#include "transfer/receive/downloader.h"
#include "transfer/receive/file_transfer_data_writer.h"

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace zelvo {
namespace {

using namespace std::chrono_literals;
using test::TestHttpServer;

// The three arguments of the failure hook, kept together so that a test can compare a whole
// failure at once. An absent errorCode is not equal to an empty one.
struct Triple {
  QString code;
  std::optional<QString> errorCode;
  QString message;
  bool operator==(const Triple&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Triple. An absent errorCode is printed as the word none.
void PrintTo(const Triple& t, std::ostream* os) {
  *os << "(" << t.code.toStdString() << ", " << t.errorCode.value_or("none").toStdString() << ", "
      << t.message.toStdString() << ")";
}

// The seed is fixed, so each call repeats the same sequence and a short result is the beginning of
// a longer one. Bodies made here with different sizes therefore differ in length, not in their
// common part.
QByteArray randomBytes(qsizetype size) {
  QByteArray bytes(size, Qt::Uninitialized);
  QRandomGenerator generator(7);
  for (qsizetype i = 0; i < size; ++i) bytes[i] = static_cast<char>(generator.generate() & 0xff);
  return bytes;
}

const Triple kCancelled{QStringLiteral("error-downloadFile"),
                        QStringLiteral("DownloadCancelledException"),
                        QStringLiteral("DownloadCancelledException")};

// What one download told its owner.
struct Outcome {
  // The hooks raise these counters on entry, before they answer, so a refused start check or a
  // throwing opener is counted too.
  int startChecks = 0;
  int opens = 0;
  int uris = 0;
  int successes = 0;
  std::vector<Triple> failures;
  qint64 progressSum = 0;
  // One entry for each progress call. It stays empty when the hook never ran, so check that before
  // front().
  std::vector<qint64> contentLengths;

  // True once either closing hook has run. A download dropped from the queue gets neither, and
  // tests rely on this staying false for it.
  bool done() const { return successes + static_cast<int>(failures.size()) > 0; }
};

// Hooks that write into `tempPath` through the real writer and record everything in `out`.
struct Script {
  QUrl url;
  QString tempPath;
  bool allow = true;
  bool nullSink = false;
  // Thrown by the output hook before nullSink is looked at, so it wins when both are set.
  std::optional<FileSystemError> openError;
  std::function<void()> onProgress;  // runs inside the progress hook
};

// The hooks hold `out` as a plain pointer: the Outcome must outlive the download and must not
// move. Tests that keep several in a vector give it its full size before they make any hooks. The
// script is copied, so the caller may change or drop its own.
DownloadHooks hooksFor(Outcome* out, Script script) {
  DownloadHooks hooks;
  // The captures of a coroutine lambda live in the lambda and not in the coroutine's frame. A hook
  // that suspends would need its DownloadHooks alive until it resumes; the ones made here run
  // through without suspending.
  hooks.startCheck = [out, allow = script.allow]() -> QCoro::Task<bool> {
    ++out->startChecks;
    co_return allow;
  };
  hooks.output = [out, script]() -> QCoro::Task<DownloadSink> {
    ++out->opens;
    // Thrown inside a coroutine, the error is stored in the task and reaches the downloading side
    // where it awaits the hook.
    if (script.openError) throw *script.openError;
    if (script.nullSink) co_return DownloadSink();
    // The writer is a temporary that is gone once this statement ends, so the sink has to work
    // without it.
    co_return FileTransferDataWriter(script.tempPath).openWrite();
  };
  hooks.uri = [out, url = script.url]() -> QCoro::Task<QUrl> {
    ++out->uris;
    co_return url;
  };
  // The numbers are recorded before onProgress runs. A script that cancels from there has thus
  // already counted its piece, which lets the cancellation test expect a sum above zero.
  hooks.progress = [out, onProgress = script.onProgress](qint64 n, qint64 length) {
    out->progressSum += n;
    out->contentLengths.push_back(length);
    if (onProgress) onProgress();
  };
  hooks.success = [out]() -> QCoro::Task<void> {
    ++out->successes;
    co_return;
  };
  hooks.failure = [out](QString code, std::optional<QString> errorCode,
                        QString message) -> QCoro::Task<void> {
    out->failures.push_back(Triple{code, errorCode, message});
    co_return;
  };
  return hooks;
}

// GoogleTest builds a new fixture for each test, so directory, server and request counts start
// afresh. Members are destroyed in reverse order: the server goes before the directory, which
// removes its files with itself.
class DownloadTaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    tempPath_ = dir_.filePath(QStringLiteral("download.tmp"));
  }

  // Starts the server; call after ZELVO_RUN_IN_NETNS.
  void startServer() { ASSERT_TRUE(server_.listen()); }

  // Takes the URL from the server as it stands, so the tests call this after startServer().
  Script script(const QString& path) {
    Script s;
    s.url = server_.url(path);
    s.tempPath = tempPath_;
    return s;
  }

  bool tempExists() const { return QFile::exists(tempPath_); }
  // A file that is missing or cannot be opened reads as empty bytes, just like an empty file. Ask
  // tempExists() to tell them apart.
  QByteArray tempBytes() const {
    QFile file(tempPath_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir dir_;
  QString tempPath_;
  TestHttpServer server_;
};

// The body has 3145745 bytes, an odd number, so whatever power of two the pieces measure, the last
// one is short and has to be written as well.
TEST_F(DownloadTaskTest, WritesTheExactBodyAndReportsItsLength) {
  // A socket stays in the network namespace it was made in, so the server may start listening only
  // after this line.
  ZELVO_RUN_IN_NETNS(test::NetnsOptions{});
  startServer();
  // Larger than the reply's read buffer, so it arrives in many chunks.
  const QByteArray body = randomBytes(3 * 1024 * 1024 + 17);
  server_.setResponse(QStringLiteral("/download"), {.body = body});

  Outcome out;
  DownloadTask task;
  test::runAwait(task.start(hooksFor(&out, script(QStringLiteral("/download?id=A1")))));

  EXPECT_EQ(out.successes, 1);
  EXPECT_TRUE(out.failures.empty());
  EXPECT_EQ(out.progressSum, body.size());
  ASSERT_FALSE(out.contentLengths.empty());
  EXPECT_EQ(out.contentLengths.front(), body.size());
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both arrays, megabytes of them, on a
  // mismatch.
  EXPECT_TRUE(tempBytes() == body);
  ASSERT_EQ(server_.requestCount(), 1);
  // The answer is registered under the path alone, while the query must still reach the server
  // unchanged.
  EXPECT_EQ(server_.requests()[0].target, "/download?id=A1");
  // With a compressed answer Content-Length would count the packed bytes and no longer match the
  // bytes written or the progress sum.
  EXPECT_EQ(server_.requests()[0].headers.value("accept-encoding"), "identity");
}

// Answers other than a 200, and no answer at all: nothing is kept.
TEST_F(DownloadTaskTest, FailedRequestsLeaveNoFile) {
  ZELVO_RUN_IN_NETNS(test::NetnsOptions{});
  startServer();
  server_.setResponse(QStringLiteral("/gone"),
                      {.status = 404, .reason = "Not Found", .body = "no such record"});
  server_.setResponse(QStringLiteral("/broken"),
                      {.status = 500, .reason = "Internal Server Error", .body = "oops"});
  // The target lies on the same server, so a followed redirect would show up as a request for
  // /elsewhere, which is counted after the loop.
  server_.setResponse(
      QStringLiteral("/moved"),
      {.status = 302,
       .reason = "Found",
       .headers = {{"Location", server_.url(QStringLiteral("/elsewhere")).toString().toUtf8()}}});
  server_.setResponse(QStringLiteral("/elsewhere"), {.body = "should not be fetched"});

  struct Case {
    QString path;
    QString code;
    std::optional<QString> errorCode;
    QString reason;
  };
  const std::vector<Case> cases{
      {"/gone", "error-downloadResStatusCode", "404", "Not Found"},
      {"/broken", "error-downloadResStatusCode", "500", "Internal Server Error"},
      // Redirects are not followed: the answer itself is the failure.
      {"/moved", "error-downloadResStatusCode", "302", "Found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    Outcome out;
    const Script s = script(c.path);
    DownloadTask task;
    test::runAwait(task.start(hooksFor(&out, s)));
    EXPECT_EQ(out.successes, 0);
    ASSERT_EQ(out.failures.size(), 1u);
    // The reason follows the URL with nothing between them, so the message for /gone ends in
    // "/goneNot Found". That is why the script is kept: the expected text needs the very URL that
    // was requested.
    EXPECT_EQ(out.failures[0],
              (Triple{c.code, c.errorCode, "error uri: " + s.url.toString() + c.reason}));
    EXPECT_EQ(out.progressSum, 0);  // an error page is never written as the file
    // The output is opened before the URL is asked for, as RefusalsBeforeTheRequest shows, so by
    // the time a bad answer arrives there is already an output to clear away.
    EXPECT_FALSE(tempExists());
  }
  EXPECT_EQ(server_.requestCount(QStringLiteral("/elsewhere")), 0);

  // Nobody listening on the port: the request itself fails.
  Outcome refused;
  Script s = script(QStringLiteral("/download"));
  QUrl closed = s.url;
  closed.setPort(1);
  s.url = closed;
  DownloadTask task;
  test::runAwait(task.start(hooksFor(&refused, s)));
  ASSERT_EQ(refused.failures.size(), 1u);
  EXPECT_EQ(refused.failures[0].code, "error-downloadRequest");
  // A request that fails before any answer has no errorCode, only a message. A body that breaks
  // off later does carry one.
  EXPECT_EQ(refused.failures[0].errorCode, std::nullopt);
  EXPECT_FALSE(refused.failures[0].message.isEmpty());
  EXPECT_FALSE(tempExists());
}

// Answers in the forms HTTP allows, and ones it does not, from a server that then closes.
TEST_F(DownloadTaskTest, ReadsEveryBodyFormAndRefusesBrokenAnswers) {
  ZELVO_RUN_IN_NETNS(test::NetnsOptions{});
  startServer();
  struct Case {
    const char* name;
    QByteArray raw;
    std::optional<QByteArray> body;  // success with these bytes; otherwise a failure
    QString code;
    std::optional<QString> errorCode;
  };
  // Chunk sizes are hexadecimal and count the data alone: 5 for "hello" and 6 for " world" give 11
  // bytes, which progressSum must match. Closing the connection is a proper end only when neither
  // a length nor chunks were announced; with Content-Length 10 and 3 bytes received the same close
  // is a failure.
  const std::vector<Case> cases{
      {"chunked",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n"
       "6\r\n world\r\n0\r\n\r\n",
       QByteArray("hello world"),
       {},
       {}},
      {"until the connection closes",
       "HTTP/1.1 200 OK\r\n\r\nno length given",
       QByteArray("no length given"),
       {},
       {}},
      {"empty", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", QByteArray(), {}, {}},
      {"shorter than announced", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", std::nullopt,
       "error-downloadFile", QStringLiteral("RemoteHostClosedError")},
      {"chunked, cut", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel",
       std::nullopt, "error-downloadFile", QStringLiteral("RemoteHostClosedError")},
      {"broken chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", std::nullopt,
       "error-downloadFile", QStringLiteral("HPE_INVALID_CHUNK_SIZE")},
      {"not HTTP", "hello there\r\n\r\n", std::nullopt, "error-downloadResStatusCode",
       std::nullopt},
      {"closed before the head ended", "HTTP/1.1 200 OK\r\nContent-Le", std::nullopt,
       "error-downloadRequest", std::nullopt},
      {"closed without a word", "", std::nullopt, "error-downloadRequest", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the answer of the round before, since all cases share one path.
    server_.setResponse(QStringLiteral("/raw"), {.raw = c.raw});
    Outcome out;
    DownloadTask task;
    test::runAwait(task.start(hooksFor(&out, script(QStringLiteral("/raw")))));
    // Tests whether a body is expected at all, not whether it has bytes: the "empty" case holds an
    // empty array and still counts as a success.
    if (c.body) {
      EXPECT_EQ(out.successes, 1);
      EXPECT_TRUE(out.failures.empty());
      EXPECT_EQ(tempBytes(), *c.body);
      EXPECT_EQ(out.progressSum, c.body->size());
      // The finished file is taken away so that a later case cannot find or read the bytes of this
      // one.
      QFile::remove(tempPath_);
    } else {
      EXPECT_EQ(out.successes, 0);
      ASSERT_EQ(out.failures.size(), 1u);
      EXPECT_EQ(out.failures[0].code, c.code);
      EXPECT_EQ(out.failures[0].errorCode, c.errorCode);
      EXPECT_FALSE(tempExists());
    }
  }
}

// Refusals before the request: no request is ever sent.
TEST_F(DownloadTaskTest, RefusalsBeforeTheRequest) {
  ZELVO_RUN_IN_NETNS(test::NetnsOptions{});
  startServer();
  server_.setResponse(QStringLiteral("/download"), {.body = "body"});

  struct Case {
    const char* name;
    bool cancelFirst = false;
    bool allow = true;
    bool nullSink = false;
    // The expected errorCode is the system's number as decimal text, so EACCES becomes "13" on
    // Linux.
    std::optional<FileSystemError> openError;
    Triple expected;
    // The two counts pin the order of the steps: a cancelled task asks nothing (0, 0), a refused
    // check stops before the opener (1, 0), and a failed opener stops before the URL (1, 1).
    int expectedStartChecks;
    int expectedOpens;
  };
  const std::vector<Case> cases{
      {"cancelled before start", true, true, false, std::nullopt, kCancelled, 0, 0},
      {"start check says no",
       false,
       false,
       false,
       std::nullopt,
       {"error-generalError", std::nullopt, "manual disable"},
       1,
       0},
      {"opener gives nothing",
       false,
       true,
       true,
       std::nullopt,
       {"error-downloadOpenWrite", std::nullopt, "sink is null"},
       1,
       1},
      {"opener fails in the system",
       false,
       true,
       false,
       FileSystemError(EACCES, QStringLiteral("Permission denied")),
       {"error-downloadOpenWrite", QString::number(EACCES), "Permission denied"},
       1,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome out;
    Script s = script(QStringLiteral("/download"));
    s.allow = c.allow;
    s.nullSink = c.nullSink;
    s.openError = c.openError;
    DownloadTask task;
    // The task has to remember a cancel that comes before start(), and start() must still report
    // it through the failure hook.
    if (c.cancelFirst) task.cancel();
    test::runAwait(task.start(hooksFor(&out, s)));
    ASSERT_EQ(out.failures.size(), 1u);
    EXPECT_EQ(out.failures[0], c.expected);
    EXPECT_EQ(out.successes, 0);
    EXPECT_EQ(out.startChecks, c.expectedStartChecks);
    EXPECT_EQ(out.opens, c.expectedOpens);
    EXPECT_EQ(out.uris, 0);
  }
  // One server serves all the cases, so a single check after the loop covers every round.
  EXPECT_EQ(server_.requestCount(), 0);
}

// Cancelling while the body flows, from outside and from inside the progress hook (where the
// abort re-enters the reply's signals): always the cancellation failure, never a success.
TEST_F(DownloadTaskTest, CancelMidBodyEndsWithTheCancellationAndNoFile) {
  ZELVO_RUN_IN_NETNS(test::NetnsOptions{});
  startServer();
  // 2 MiB in pieces of 16 KiB are 128 pieces, 20 ms apart: the body takes about 2.5 seconds, which
  // leaves ample time to cancel in the middle.
  server_.setResponse(
      QStringLiteral("/slow"),
      {.body = randomBytes(2 * 1024 * 1024), .chunkSize = 16 * 1024, .chunkInterval = 20ms});
  for (const bool fromHook : {false, true}) {
    SCOPED_TRACE(fromHook ? "from the progress hook" : "from a timer");
    Outcome out;
    auto task = std::make_shared<DownloadTask>();
    Script s = script(QStringLiteral("/slow"));
    if (fromHook) {
      // The hook holds the task weakly. A shared pointer here would form a cycle, and keep the
      // task alive for good, if the task stores its hooks.
      s.onProgress = [weak = std::weak_ptr<DownloadTask>(task)] {
        if (auto alive = weak.lock()) alive->cancel();
      };
    }
    // A QCoro task begins to run at the call, so the body already flows while waitUntil turns the
    // event loop. The returned task is kept and awaited only after the cancel.
    auto running = task->start(hooksFor(&out, s));
    if (!fromHook) {
      ASSERT_TRUE(test::waitUntil([&] { return out.progressSum > 0; }));
      task->cancel();
      // Must be true at once, before the event loop runs again and the failure hook has been
      // awaited.
      EXPECT_TRUE(task->stopped());
    }
    test::runAwait(std::move(running));
    EXPECT_EQ(out.successes, 0);
    ASSERT_EQ(out.failures.size(), 1u);
    EXPECT_EQ(out.failures[0], kCancelled);
    EXPECT_GT(out.progressSum, 0);
    // Together with the check above zero this proves that the cancel fell inside the body: some
    // bytes had arrived, but fewer than 2097152.
    EXPECT_LT(out.progressSum, 2 * 1024 * 1024);
    EXPECT_FALSE(tempExists());
  }
}

// The connection breaks, the body stalls, or the answer never comes: a failure, no file.
TEST_F(DownloadTaskTest, BrokenOrStalledBodiesFail) {
  ZELVO_RUN_IN_NETNS(test::NetnsOptions{});
  startServer();
  const QByteArray body = randomBytes(512 * 1024);
  server_.setResponse(QStringLiteral("/cut"), {.body = body, .cutAfter = 100 * 1024});
  server_.setResponse(QStringLiteral("/stall"), {.body = body, .stallAfter = 100 * 1024});
  server_.setResponse(QStringLiteral("/silent"), {.body = body, .answer = false});

  struct Case {
    const char* path;
    QString errorCode;
    bool byTimer;
  };
  const std::vector<Case> cases{
      {"/cut", "RemoteHostClosedError", false},
      {"/stall", "timeout", true},
      {"/silent", "timeout", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Outcome out;
    // The 300 ms limit covers both waits: a body that stops after 100 KiB and an answer that never
    // begins.
    DownloadTask task(300ms);
    QElapsedTimer clock;
    clock.start();
    test::runAwait(task.start(hooksFor(&out, script(QString::fromLatin1(c.path)))));
    const auto elapsed = std::chrono::milliseconds(clock.elapsed());
    EXPECT_EQ(out.successes, 0);
    ASSERT_EQ(out.failures.size(), 1u);
    // The silent server also ends with this code, although no answer came; a refused connection
    // gives error-downloadRequest instead.
    EXPECT_EQ(out.failures[0].code, "error-downloadFile");
    EXPECT_EQ(out.failures[0].errorCode, c.errorCode);
    EXPECT_FALSE(out.failures[0].message.isEmpty());
    if (c.byTimer) {
      // The lower bound stays 50 ms under the limit to allow for timer and clock rounding; the
      // upper one leaves room for a busy machine.
      EXPECT_GE(elapsed, 250ms);
      EXPECT_LT(elapsed, 5s);
    }
    EXPECT_FALSE(tempExists());
  }
}

// Room for a large body is taken before it is written; a body that breaks off and is kept holds
// what arrived and gives back the room of the rest, which a kept partial would otherwise hold on
// the disk for days.
TEST_F(DownloadTaskTest, AKeptBrokenBodyHoldsNoRoomBeyondWhatArrived) {
  ZELVO_RUN_IN_NETNS(test::NetnsOptions{});
  startServer();
  const QByteArray body = randomBytes(8 * 1024 * 1024);
  server_.setResponse(QStringLiteral("/cut"), {.body = body, .cutAfter = 1024 * 1024});
  Outcome out;
  DownloadHooks hooks = hooksFor(&out, script(QStringLiteral("/cut")));
  // Without this a failed download takes its output away, as the other tests expect, and there
  // would be nothing left to measure.
  hooks.keepOutputOnFailure = true;
  DownloadTask task;
  test::runAwait(task.start(hooks));
  ASSERT_EQ(out.failures.size(), 1u);
  EXPECT_EQ(out.failures[0].errorCode, "RemoteHostClosedError");
  const QByteArray kept = tempBytes();
  // How much arrived before the break is not fixed, so the file is compared with a beginning of
  // its own length. Reserved room left inside the file as zeros would fail here.
  EXPECT_EQ(kept, body.left(kept.size()));
  // The file's size would not show blocks reserved past its end, so the allocated blocks are
  // counted. If 1 MiB arrived, at most 1114112 bytes may be held; a reservation for the full 8 MiB
  // would be far above that.
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(tempPath_).constData(), &st), 0);
  // Blocks of 512 bytes: at most what the file holds, rounded to a few of the file system's.
  EXPECT_LE(static_cast<qint64>(st.st_blocks) * 512, kept.size() + 64 * 1024);
}

// A file that refuses writes: the failure carries the system's error, the file goes.
class FullDiskFile : public QFile {
 public:
  using QFile::QFile;

 protected:
  // Returning -1 is how a QIODevice reports a failed write. errno is set last so that no other
  // call can overwrite it before the caller reads it.
  qint64 writeData(const char*, qint64) override {
    setErrorString(QStringLiteral("No space left on device"));
    errno = ENOSPC;
    return -1;
  }
};

// Both ways a body is written: by the event thread, and for a large body by a thread of its own
// (a full device refuses it there).
TEST_F(DownloadTaskTest, WriteFailureCarriesTheSystemError) {
  ZELVO_RUN_IN_NETNS(test::NetnsOptions{});
  startServer();
  server_.setResponse(QStringLiteral("/download"), {.body = randomBytes(64 * 1024)});
  server_.setResponse(QStringLiteral("/large"), {.body = randomBytes(6 * 1024 * 1024)});
  struct Case {
    const char* name;
    const char* path;
    bool fullDevice;
  };
  const std::vector<Case> cases{
      {"written on the event thread", "/download", false},
      {"written aside", "/large", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome out;
    DownloadHooks hooks = hooksFor(&out, script(QString::fromLatin1(c.path)));
    hooks.output = [path = tempPath_, full = c.fullDevice]() -> QCoro::Task<DownloadSink> {
      // On Linux /dev/full opens normally and refuses each write with ENOSPC, so the failure comes
      // from the system itself and not from an overridden method.
      std::unique_ptr<QFile> file = full ? std::make_unique<QFile>(QStringLiteral("/dev/full"))
                                         : std::make_unique<FullDiskFile>(path);
      // With Qt's own write buffer a small piece would be accepted and the device would refuse it
      // only at a later flush. Unbuffered, the write itself fails.
      if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) co_return DownloadSink();
      co_return file;
    };
    DownloadTask task;
    test::runAwait(task.start(hooks));
    EXPECT_EQ(out.successes, 0);
    ASSERT_EQ(out.failures.size(), 1u);
    EXPECT_EQ(out.failures[0],
              (Triple{"error-downloadFile", QString::number(ENOSPC), "No space left on device"}));
    EXPECT_FALSE(tempExists());
    // In the second round the output's own name is /dev/full, so clearing up by name after the
    // failure would hit the device node. It must still be there.
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/dev/full")));
  }
}

// Adds nothing to the fixture; the separate name puts the Downloader tests into a suite of their
// own.
class DownloaderTest : public DownloadTaskTest {};

TEST_F(DownloaderTest, LanesBoundHowManyRunAndKeepTheOrder) {
  ZELVO_RUN_IN_NETNS(test::NetnsOptions{});
  startServer();
  constexpr int kTasks = 4;
  std::vector<QByteArray> bodies;
  for (int i = 0; i < kTasks; ++i) {
    bodies.push_back(randomBytes(100 * 1024 + i));
    // The delay keeps the first two downloads open while the others wait, so that the lane limit
    // can be seen.
    server_.setResponse(QStringLiteral("/f%1").arg(i), {.body = bodies.back(), .delay = 150ms});
  }

  Downloader downloader(2);
  std::vector<Outcome> outs(kTasks);
  std::vector<int> startOrder;
  std::vector<int> finishedWhenStarted;
  int finished = 0;
  for (int i = 0; i < kTasks; ++i) {
    Script s = script(QStringLiteral("/f%1").arg(i));
    s.tempPath = dir_.filePath(QStringLiteral("f%1.tmp").arg(i));
    DownloadHooks hooks = hooksFor(&outs[i], s);
    // The recording hook is copied out before its place is taken, because the wrapper has to call
    // it.
    auto check = hooks.startCheck;
    // The index and the inner hook are captured by value since both are gone when the later lanes
    // start; the vectors and the counter outlive the loop and are shared by reference.
    hooks.startCheck = [&, i, check]() -> QCoro::Task<bool> {
      startOrder.push_back(i);
      finishedWhenStarted.push_back(finished);
      co_return co_await check();
    };
    auto success = hooks.success;
    hooks.success = [&, success]() -> QCoro::Task<void> {
      ++finished;
      co_await success();
    };
    downloader.add(std::move(hooks));
  }
  // Checked before the event loop turns: adding fills both lanes at once and queues the rest.
  EXPECT_EQ(downloader.running(), 2);
  EXPECT_EQ(downloader.queued(), 2);
  ASSERT_TRUE(test::waitUntil([&] { return finished == kTasks; }, 10s));

  EXPECT_EQ(startOrder, (std::vector<int>{0, 1, 2, 3}));
  // The third and fourth start only as lanes free up.
  EXPECT_EQ(finishedWhenStarted[0], 0);
  EXPECT_EQ(finishedWhenStarted[1], 0);
  // Lower bounds, not exact counts: if both lanes finish before the third download starts, it
  // already sees 2.
  EXPECT_GE(finishedWhenStarted[2], 1);
  EXPECT_GE(finishedWhenStarted[3], 2);
  // An exact 2 says two things: the limit was never exceeded, and both lanes really had requests
  // open at the same time.
  EXPECT_EQ(server_.maxOpenRequests(), 2);
  for (int i = 0; i < kTasks; ++i) {
    QFile file(dir_.filePath(QStringLiteral("f%1.tmp").arg(i)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == bodies[i]) << i;
  }
}

TEST_F(DownloaderTest, DisablingDropsWaitingDownloads) {
  ZELVO_RUN_IN_NETNS(test::NetnsOptions{});
  startServer();
  server_.setResponse(QStringLiteral("/download"), {.body = "body", .delay = 100ms});

  Downloader downloader(1);
  std::vector<Outcome> outs(4);
  for (int i = 0; i < 3; ++i) {
    Script s = script(QStringLiteral("/download"));
    s.tempPath = dir_.filePath(QStringLiteral("d%1.tmp").arg(i));
    downloader.add(hooksFor(&outs[i], s));
  }
  downloader.setDisabled();
  EXPECT_TRUE(downloader.disabled());
  EXPECT_EQ(downloader.queued(), 0);
  Script late = script(QStringLiteral("/download"));
  late.tempPath = dir_.filePath(QStringLiteral("late.tmp"));
  const auto lateTask = downloader.add(hooksFor(&outs[3], late));
  // Adding to a disabled downloader still hands back a task, so callers need no null check here,
  // but that task is never started.
  EXPECT_NE(lateTask, nullptr);

  // The running one goes on to the end; the others never start.
  ASSERT_TRUE(test::waitUntil([&] { return outs[0].done(); }));
  // That something does not happen cannot be waited for, so the loop runs on for a while to let a
  // wrongly started download show itself.
  test::spin(300ms);
  EXPECT_EQ(outs[0].successes, 1);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(outs[i].startChecks, 0) << i;
    EXPECT_FALSE(outs[i].done()) << i;
  }
  EXPECT_EQ(server_.requestCount(), 1);
}

// Prepared downloads make their hooks only when a lane takes them: a cancel while queued leaves
// nothing to undo, and one during the preparation still ends through the failure hook.
TEST_F(DownloaderTest, PreparedDownloadsAreMadeWhenALaneTakesThem) {
  ZELVO_RUN_IN_NETNS(test::NetnsOptions{});
  startServer();
  server_.setResponse(QStringLiteral("/download"), {.body = "body", .delay = 100ms});

  Downloader downloader(1);
  std::vector<Outcome> outs(4);
  std::vector<int> prepared;
  std::vector<std::shared_ptr<DownloadTask>> tasks;
  for (int i = 0; i < 4; ++i) {
    Script s = script(QStringLiteral("/download"));
    s.tempPath = dir_.filePath(QStringLiteral("p%1.tmp").arg(i));
    tasks.push_back(
        downloader.addPrepared([&, i, s]() -> QCoro::Task<std::optional<DownloadHooks>> {
          prepared.push_back(i);
          // By now tasks[2] is filled in: only download 0 is prepared inside addPrepared(), before
          // its own task is stored, and the others wait until the lane is free.
          if (i == 2) tasks[2]->cancel();  // cancelled while its hooks are being made
          // No hooks means there is nothing to download: the lane is given back and no hook is
          // called.
          if (i == 3) co_return std::nullopt;
          // The hooks are returned for the cancelled download 2 as well, since its failure hook is
          // the only way to report the cancel.
          co_return hooksFor(&outs[i], s);
        }));
  }
  // The first is prepared at once (a lane is free), the others wait for it.
  EXPECT_EQ(prepared, std::vector<int>{0});
  tasks[1]->cancel();

  // Three preparations are awaited, not four, because download 1 was cancelled in the queue and
  // its turn is skipped.
  ASSERT_TRUE(test::waitUntil([&] { return prepared.size() == 3 && outs[2].done(); }, 10s));
  test::spin(100ms);
  EXPECT_EQ(prepared, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(outs[0].successes, 1);
  // A cancel in the queue is silent, as no hooks exist yet. A DownloadTask that has its hooks
  // reports kCancelled even when cancelled before it starts.
  EXPECT_FALSE(outs[1].done());
  EXPECT_EQ(outs[2].failures, std::vector<Triple>{kCancelled});
  EXPECT_EQ(outs[2].startChecks, 0);
  EXPECT_FALSE(outs[3].done());
  EXPECT_EQ(server_.requestCount(), 1);
}

TEST_F(DownloaderTest, StallTimeoutReachesItsTasks) {
  ZELVO_RUN_IN_NETNS(test::NetnsOptions{});
  startServer();
  server_.setResponse(QStringLiteral("/silent"), {.answer = false});
  Downloader downloader(1);
  EXPECT_EQ(downloader.stallTimeout(), 30s);
  // Set before the download is added. With the default of 30 seconds the 5 second wait below would
  // run out first.
  downloader.setStallTimeout(300ms);
  Outcome out;
  downloader.add(hooksFor(&out, script(QStringLiteral("/silent"))));
  ASSERT_TRUE(test::waitUntil([&] { return out.done(); }, 5s));
  ASSERT_EQ(out.failures.size(), 1u);
  EXPECT_EQ(out.failures[0].errorCode, QStringLiteral("timeout"));
}

}  // namespace
}  // namespace zelvo

namespace zelvo {
namespace {

// Downloads one after another on one lane; true when every body arrived whole.
bool downloadInTurn(Downloader& downloader, const std::vector<Script>& scripts,
                    std::vector<Outcome>& outs) {
  // All outcomes are in place before the first hook is made, because the hooks keep pointers to
  // the elements.
  outs.assign(scripts.size(), Outcome{});
  for (std::size_t i = 0; i < scripts.size(); ++i) downloader.add(hooksFor(&outs[i], scripts[i]));
  // A failed download counts as ended too, so a failure ends the wait early and is then told apart
  // by its success count.
  const bool ended = test::waitUntil(
      [&] { return std::all_of(outs.begin(), outs.end(), [](auto& o) { return o.done(); }); }, 10s);
  return ended &&
         std::all_of(outs.begin(), outs.end(), [](const Outcome& o) { return o.successes == 1; });
}

TEST_F(DownloaderTest, KeptConnectionsCarryTheNextDownloads) {
  ZELVO_RUN_IN_NETNS(test::NetnsOptions{});
  startServer();
  const QByteArray a = randomBytes(70 * 1024), b = randomBytes(4096), c = randomBytes(1);
  server_.setResponse(QStringLiteral("/a"), {.body = a});
  server_.setResponse(QStringLiteral("/b"), {.body = b});
  server_.setResponse(QStringLiteral("/c"), {.body = c});
  // The server says it closes after this answer: the connection is not used again.
  server_.setResponse(QStringLiteral("/last"),
                      {.body = "bye", .headers = {{"Connection", "close"}}});

  // With one lane each download starts after the one before has ended, so a kept connection is
  // free for it.
  Downloader downloader(1);
  std::vector<Script> scripts;
  for (const char* path : {"/a", "/b", "/c", "/last", "/a"}) {
    Script s = script(QString::fromLatin1(path));
    // The name comes from the index, giving k0 to k4, because /a is fetched twice and each copy is
    // checked in its own file.
    s.tempPath = dir_.filePath(QStringLiteral("k%1.tmp").arg(scripts.size()));
    scripts.push_back(s);
  }
  std::vector<Outcome> outs;
  ASSERT_TRUE(downloadInTurn(downloader, scripts, outs));
  EXPECT_EQ(server_.requestCount(), 5);
  EXPECT_EQ(server_.connectionCount(), 2);  // /a /b /c /last on one, the last /a on another
  for (const auto& request : server_.requests())
    EXPECT_FALSE(request.headers.contains("connection")) << request.target.toStdString();
  const std::vector<QByteArray> bodies{a, b, c, "bye", a};
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    QFile file(scripts[i].tempPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == bodies[i]) << i;
  }
  // Idle connections are closed with the downloader's end of work.
  EXPECT_EQ(downloader.connections()->idleCount(), 1);
  downloader.setDisabled();
  EXPECT_EQ(downloader.connections()->idleCount(), 0);
}

// A server that hangs up a kept connection when the next request arrives on it, as one whose
// idle timer ran out just then would.
class ForgetfulServer : public QObject {
 public:
  bool listen() {
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      // One signal may stand for several waiting connections, so they are taken until none is
      // left.
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++connections_;
        // Counts the requests on this one connection, so each new connection gets its first
        // request answered again.
        auto answered = std::make_shared<int>(0);
        connect(socket, &QIODevice::readyRead, socket, [socket, answered] {
          const QByteArray request = socket->readAll();
          if (!request.contains("\r\n\r\n")) return;
          if (++*answered > 1) {
            socket->abort();
            return;
          }
          // The answer has a length and no "Connection: close", so under HTTP/1.1 the client may
          // keep the connection for its next request.
          socket->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
        });
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
    return server_.listen(QHostAddress::LocalHost);
  }
  // Valid only after listen(): the system picks the port, and serverPort() is 0 until then.
  QUrl url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/f").arg(server_.serverPort()));
  }
  int connections() const { return connections_; }

 private:
  QTcpServer server_;
  int connections_ = 0;
};

TEST_F(DownloaderTest, AKeptConnectionClosedUnderTheRequestIsReplacedOnce) {
  ZELVO_RUN_IN_NETNS(test::NetnsOptions{});
  ForgetfulServer server;
  ASSERT_TRUE(server.listen());
  Downloader downloader(1);
  std::vector<Script> scripts(3);
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    scripts[i].url = server.url();
    scripts[i].tempPath = dir_.filePath(QStringLiteral("r%1.tmp").arg(i));
  }
  std::vector<Outcome> outs;
  ASSERT_TRUE(downloadInTurn(downloader, scripts, outs));
  // Each later download found the kept connection hung up and went again on a new one.
  EXPECT_EQ(server.connections(), 3);
  for (const Script& s : scripts) {
    QFile file(s.tempPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "hello");
  }
  // The attempt that was hung up on must add nothing to the progress, so the repeated downloads
  // also report 5 bytes.
  for (const Outcome& o : outs) EXPECT_EQ(o.progressSum, 5);
}

}  // namespace
}  // namespace zelvo
