/*
 * Checks how a download's file name is encoded and how an upload task sends a source as a response
 * body. The fixture serves each described upload on one path, runs the task inside a servlet and
 * records its hooks, while a real network client fetches the body. Tests then compare both sides:
 * what the client received and which hooks ran, in which order. Normal files, failing sources, a
 * pipe, a stop and a departing client are covered.
 */
#include "transfer/webserver/upload_task.h"

#include <unistd.h>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/await.h"
#include "support/netns.h"
#include "transfer/webserver/http_server.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo::test {
namespace {

using namespace std::chrono_literals;

TEST(EncodeFullUri, KeepsReservedAndUnreservedAndEncodesTheRest) {
  struct Case {
    QString name;
    QString encoded;
  };
  // Text is encoded byte by byte as UTF-8, so "é" becomes two escapes and "中" three. The percent
  // sign is itself encoded, which means a name that already contains escapes gets encoded again
  // and survives decoding unchanged.
  const std::vector<Case> cases = {
      {"report 2024.pdf", "report%202024.pdf"},
      {"中文.txt", "%E4%B8%AD%E6%96%87.txt"},
      {"#?&=/", "#?&=/"},
      {"say \"hi\"", "say%20%22hi%22"},
      {"it's (1)!*+,;:@$[]", "it's%20(1)!*+,;:@$[]"},
      {"~-._AZaz09", "~-._AZaz09"},
      {"100%.txt", "100%25.txt"},
      {"{}|\\^`<>", "%7B%7D%7C%5C%5E%60%3C%3E"},
      {"line\r\nbreak", "line%0D%0Abreak"},
      {"é", "%C3%A9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(encodeFullUri(c.name), c.encoded);
  }
  EXPECT_EQ(contentDisposition(QStringLiteral("a b")),
            QStringLiteral("attachment; filename*=UTF-8''a%20b"));
}

QByteArray fileBytes(qint64 size) {
  QByteArray bytes(size, Qt::Uninitialized);
  // Repeats every 253 bytes. Reading from 0 instead of offset 1000 would be noticed, since 1000 is
  // not a multiple of 253.
  for (qint64 i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 31) % 253);
  return bytes;
}

// A source that fails after handing out some bytes.
class FailingDevice : public QIODevice {
 public:
  // Opened here, so the task receives a device that is ready to read, as with the files.
  explicit FailingDevice(qint64 goodBytes) : good_(goodBytes) { open(QIODevice::ReadOnly); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    // -1 reports an error, unlike a plain end of data, and the text set here is what the failure
    // hook is expected to pass on.
    if (good_ <= 0) {
      setErrorString(QStringLiteral("disk on fire"));
      return -1;
    }
    const qint64 n = std::min(maxSize, good_);
    std::fill(data, data + n, 'x');
    good_ -= n;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  qint64 good_;
};

// What the hooks saw.
struct Recorded {
  // Holds start, success and failure in the order they ran; progress is only summed, as its number
  // of calls depends on chunking.
  std::vector<std::string> events;
  qint64 progressSum = 0;
  int progressCalls = 0;
  // Kept so that a test can stop the task from outside while the servlet is still awaiting it.
  std::shared_ptr<UploadTask> task;
  // Set only after the task's start() has returned, so by then the hooks have run and the record
  // is final.
  bool done = false;
};

struct Upload {
  QString name;
  // A factory and not a device, so that a new one is opened when the request arrives.
  std::function<std::unique_ptr<QIODevice>()> source;
  // Given separately from the source, so a case can announce more than the source holds.
  qint64 length = 0;
  bool startHookThrows = false;
};

class UploadTaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZELVO_REQUIRE_PRIVATE_NETWORK();
    ASSERT_TRUE(dir_.isValid());
    port_ = server_.addPort();
    ASSERT_NE(port_, nullptr);
    manager_.setProxy(QNetworkProxy::NoProxy);
  }

  QString writeFile(const QByteArray& bytes) {
    // The counter gives every file its own name, so a later case does not overwrite an earlier
    // one.
    const QString path = dir_.filePath(QString::number(++files_));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Leaving the function closes the file and flushes it, so the path can be read at once.
    return path;
  }

  static std::function<std::unique_ptr<QIODevice>()> fileAt(QString path, qint64 offset) {
    return [path, offset]() -> std::unique_ptr<QIODevice> {
      auto file = std::make_unique<QFile>(path);
      EXPECT_TRUE(file->open(QIODevice::ReadOnly));
      // The task sends from the current position, not from the start, so the length must count
      // only what lies after the offset.
      EXPECT_TRUE(file->seek(offset));
      return file;
    };
  }

  // Serves `upload` on "/file" and records what its hooks see.
  std::shared_ptr<Recorded> serve(Upload upload) {
    auto recorded = std::make_shared<Recorded>();
    HttpServletFunction servlet =
        [upload, recorded](std::shared_ptr<HttpServletRequest>,
                           std::shared_ptr<HttpServletResponse> response) -> QCoro::Task<void> {
      recorded->task =
          std::make_shared<UploadTask>(response, upload.name, upload.source(), upload.length);
      UploadTask::Hooks hooks;
      hooks.start = [recorded, throws = upload.startHookThrows]() -> QCoro::Task<void> {
        recorded->events.push_back("start");
        if (throws) throw std::runtime_error("no record");
        co_return;
      };
      // Gets the size of each step, not a running total, which is why the sum can be compared with
      // the body length.
      hooks.progress = [recorded](qint64 n) {
        recorded->progressSum += n;
        ++recorded->progressCalls;
      };
      hooks.success = [recorded]() -> QCoro::Task<void> {
        recorded->events.push_back("success");
        co_return;
      };
      hooks.failure = [recorded](QString code, QString message) -> QCoro::Task<void> {
        recorded->events.push_back(
            QString(QStringLiteral("failure ") + code + QLatin1Char(' ') + message).toStdString());
        co_return;
      };
      // A local copy keeps this task alive through the await, even if another request were to
      // replace the recorded one.
      const std::shared_ptr<UploadTask> task = recorded->task;
      co_await task->start(std::move(hooks));
      recorded->done = true;
    };
    // Called again for each case on the same path, so the newest definition has to replace the one
    // before.
    server_.define(QStringLiteral("/file"),
                   [servlet] { return std::make_unique<HttpFunctionServlet>(servlet); });
    return recorded;
  }

  // 0 means no limit, as in Qt. With a limit the reply stops reading from the network when its
  // buffer is full, which leaves the server in mid-body.
  std::unique_ptr<QNetworkReply> get(qint64 readBufferSize = 0) {
    QNetworkRequest request(
        QUrl(QStringLiteral("http://127.0.0.1:%1/file").arg(port_->serverPort())));
    request.setRawHeader("Accept-Encoding", "identity");
    std::unique_ptr<QNetworkReply> reply(manager_.get(request));
    reply->setReadBufferSize(readBufferSize);
    return reply;
  }

  QTemporaryDir dir_;
  int files_ = 0;
  HttpServer server_;
  QTcpServer* port_ = nullptr;
  QNetworkAccessManager manager_;
};

TEST_F(UploadTaskTest, SendsTheBodyFromTheSourcePositionWithExactHeaders) {
  const QByteArray content = fileBytes(3 * 1024 * 1024 + 17);
  const QString path = writeFile(content);
  const QString emptyPath = writeFile(QByteArray());
  struct Case {
    const char* label;
    QString name;
    QString path;
    qint64 offset;
    QByteArray expected;
    QByteArray disposition;
  };
  // Each length is what remains after the offset: the content has 3145745 bytes, so offset 1000
  // leaves 3144745. The empty file must still produce a normal answer and a success.
  const std::vector<Case> cases = {
      {"whole file", "report 2024.pdf", path, 0, content,
       "attachment; filename*=UTF-8''report%202024.pdf"},
      {"from an offset", "中 #1?.txt", path, 1000, content.sliced(1000),
       "attachment; filename*=UTF-8''%E4%B8%AD%20#1?.txt"},
      {"last byte only", "a", path, content.size() - 1, content.last(1),
       "attachment; filename*=UTF-8''a"},
      {"empty file", "empty", emptyPath, 0, QByteArray(), "attachment; filename*=UTF-8''empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto recorded = serve({c.name, fileAt(c.path, c.offset), c.expected.size(), false});
    const auto reply = get();
    ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }, 30s));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_EQ(reply->rawHeader("Content-Length"), QByteArray::number(c.expected.size()));
    EXPECT_EQ(reply->rawHeader("Content-Disposition"), c.disposition);
    EXPECT_TRUE(reply->readAll() == c.expected);
    // The client may finish before the servlet does, so the record is read only once it is
    // complete.
    ASSERT_TRUE(waitUntil([&] { return recorded->done; }));
    EXPECT_EQ(recorded->events, (std::vector<std::string>{"start", "success"}));
    EXPECT_EQ(recorded->progressSum, c.expected.size());
    if (c.expected.size() > UploadTask::kChunkSize) {
      EXPECT_GT(recorded->progressCalls, 1);  // per chunk, not once at the end
    }
  }
}

TEST_F(UploadTaskTest, BrokenSourcesAndHooksEndInTheFailureHook) {
  const QByteArray content = fileBytes(100000);
  const QString path = writeFile(content);
  struct Case {
    const char* label;
    Upload upload;
    std::string failure;
  };
  // The first source breaks after 700 KiB of the promised 2 MiB and passes on its own error text.
  // The second ends after 100000 of 100100 bytes without an error, so the generic text is used. In
  // the third the exception's text becomes the message. The code is "0" in each row.
  const std::vector<Case> cases = {
      {"read error",
       {"x", [] { return std::make_unique<FailingDevice>(700 * 1024); }, 2 * 1024 * 1024, false},
       "failure 0 disk on fire"},
      {"source shorter than the length",
       {"x", fileAt(path, 0), content.size() + 100, false},
       "failure 0 unknow error"},
      {"start hook throws", {"x", fileAt(path, 0), content.size(), true}, "failure 0 no record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto recorded = serve(c.upload);
    const auto reply = get();
    ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }, 30s));
    // The body ends short of its announced length: the client sees an error.
    EXPECT_NE(reply->error(), QNetworkReply::NoError);
    EXPECT_LT(reply->readAll().size(), c.upload.length);
    ASSERT_TRUE(waitUntil([&] { return recorded->done; }));
    // Exactly one closing event is allowed: a failure must not be followed or preceded by a
    // success.
    EXPECT_EQ(recorded->events, (std::vector<std::string>{"start", c.failure}));
  }
}

// A pipe is a QFile with a descriptor that the system will not send from (sendfile refuses
// it): the body goes by the copy path instead, whole.
TEST_F(UploadTaskTest, FilesTheSystemWillNotSendGoByCopy) {
  const QByteArray content = fileBytes(60 * 1024);  // fits the pipe's buffer: no writer needed
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ASSERT_EQ(::write(fds[1], content.constData(), content.size()), content.size());
  ::close(fds[1]);
  // The write end is closed by now, so a reader meets the end of data after 60 KiB and does not
  // wait for more.
  const int readEnd = fds[0];
  const auto recorded =
      serve({"piped",
             [readEnd]() -> std::unique_ptr<QIODevice> {
               auto file = std::make_unique<QFile>();
               // The QFile takes over the descriptor and closes it when destroyed, so this source
               // can be used for one request only.
               EXPECT_TRUE(file->open(readEnd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
               return file;
             },
             content.size(), false});
  const auto reply = get();
  ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }, 30s));
  EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
  EXPECT_TRUE(reply->readAll() == content);
  ASSERT_TRUE(waitUntil([&] { return recorded->done; }));
  EXPECT_EQ(recorded->events, (std::vector<std::string>{"start", "success"}));
  EXPECT_EQ(recorded->progressSum, content.size());
}

class UploadTaskStreamingTest : public UploadTaskTest {
 protected:
  static constexpr qint64 kLength = 256 * 1024 * 1024;

  void SetUp() override {
    UploadTaskTest::SetUp();
    // An ASSERT or a skip in the base SetUp() only returns from that function, so its outcome must
    // be checked here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    // Sparse: big enough that the body cannot all sit in socket buffers, cheap to make.
    path_ = dir_.filePath(QStringLiteral("big"));
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kLength));
  }

  QString path_;
};

TEST_F(UploadTaskStreamingTest, StopEndsTheBodyAndReportsUnknownError) {
  const auto recorded = serve({"big", fileAt(path_, 0), kLength, false});
  const auto reply = get(64 * 1024);  // a slow reader: the body is mid-stream when stopped
  // Progress proves that the body has started, so the stop below lands in the middle of it.
  ASSERT_TRUE(waitUntil([&] { return recorded->progressSum > 0; }));
  EXPECT_FALSE(recorded->task->stopped());
  recorded->task->stop();
  // The flag is set at once, while the task itself winds down later; that is what the next wait is
  // for.
  EXPECT_TRUE(recorded->task->stopped());
  ASSERT_TRUE(waitUntil([&] { return recorded->done; }));
  // A stop has no event of its own: it ends in the failure hook with the same text as a source
  // that runs short.
  EXPECT_EQ(recorded->events, (std::vector<std::string>{"start", "failure 0 unknow error"}));
  EXPECT_LT(recorded->progressSum, kLength);
  qint64 received = 0;
  ASSERT_TRUE(waitUntil([&] {
    // The reply holds 64 KiB at most, so it has to be drained while waiting or it would never
    // reach its end. readAll() empties it, hence the running sum.
    received += reply->readAll().size();
    return reply->isFinished();
  }));
  EXPECT_NE(reply->error(), QNetworkReply::NoError);
  EXPECT_LT(received, kLength);
}

TEST_F(UploadTaskStreamingTest, ClientLeavingMidBodyEndsInTheFailureHook) {
  const auto recorded = serve({"big", fileAt(path_, 0), kLength, false});
  const auto reply = get(64 * 1024);
  ASSERT_TRUE(waitUntil([&] { return recorded->progressSum > 0; }));
  reply->abort();
  ASSERT_TRUE(waitUntil([&] { return recorded->done; }));
  // ASSERT, because the next lines index both events.
  ASSERT_EQ(recorded->events.size(), 2u);
  EXPECT_EQ(recorded->events[0], "start");
  // rfind() with position 0 tests for a prefix. The message after the code is left open, and only
  // the failure and its code are fixed.
  EXPECT_EQ(recorded->events[1].rfind("failure 0 ", 0), 0u) << recorded->events[1];
  EXPECT_LT(recorded->progressSum, kLength);
}

}  // namespace
}  // namespace zelvo::test
