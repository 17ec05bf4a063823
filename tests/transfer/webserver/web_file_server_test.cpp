/*
 * Drives the web file server over real HTTP on the loopback address, with client and server
 * sharing one thread and its event loop. A typical test writes a file with predictable bytes,
 * offers it as a record, requests it by record id and compares the reply, the record's state, the
 * history calls and the listener's events. The server is a process-wide singleton, so the fixture
 * prepares it before a test and resets it afterwards. A record may change state a little after its
 * reply has arrived, which is why many checks wait instead of looking once.
 */
#include "transfer/webserver/web_file_server.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <thread>

#include "base/one_shot.h"
#include "file_system/content_digest.h"
#include "support/await.h"
#include "support/netns.h"
#include "transfer/api/history_writers.h"
#include "transfer/api/records/collection_transfer_record.h"
#include "transfer/api/records/file_transfer_record.h"
#include "transfer/api/transfer_session.h"
#include "transfer/message/content_item_error_message.h"
#include "transfer/webserver/http_server.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using test::runAwait;
using test::waitUntil;

// The history calls the server makes, in order. While `commit` is set, a start or a finish is
// written only once it completes, as a busy database would.
struct RecordingHistory : SendHistoryWriter {
  // An entry is added on entry to a call, before any wait on `commit`. The list therefore shows
  // the order in which the server called, even while none of the writes has completed.
  QStringList calls;
  // Empty means that writes complete at once. One gate serves all the calls waiting on it, so a
  // single complete() releases the starts and finishes of several records together.
  std::optional<OneShot<void>> commit;
  QCoro::Task<void> transferSaveDb(std::shared_ptr<TransferRecord> r, QString, QString) override {
    calls << "save:" + r->id;
    co_return;
  }
  QCoro::Task<bool> transferWillStart(std::shared_ptr<TransferRecord> r) override {
    calls << "start:" + r->id;
    if (commit) co_await *commit;
    co_return true;
  }
  QCoro::Task<void> transferDidFinish(std::shared_ptr<TransferRecord> r) override {
    calls << "finish:" + r->id;
    if (commit) co_await *commit;
  }
  QCoro::Task<void> transferDidFailure(std::shared_ptr<TransferRecord> r) override {
    calls << "failure:" + r->id;
    co_return;
  }
  QCoro::Task<void> transferExist(QString id) override {
    calls << "exist:" + id;
    co_return;
  }
  QCoro::Task<void> transferWillCancelled(std::shared_ptr<TransferRecord> r) override {
    calls << "cancel:" + r->id;
    co_return;
  }
};

struct RecordingListener : TransferRecordListener {
  QStringList events;
  std::function<void()> onProgress;
  void transferStarted(const Session&, const Record&) override { events << "started"; }
  void transferProgressChanged(const Session&, const Record&, qint64, qint64) override {
    // A run of progress reports is folded into one entry, so the expected list does not depend on
    // how many pieces a body was sent in. `onProgress` below still runs for the folded ones.
    if (events.isEmpty() || events.last() != "progress") events << "progress";
    if (onProgress) onProgress();
  }
  void transferCompleted(const Session&, const Record&) override { events << "completed"; }
  void transferFailed(const Session&, const Record&) override { events << "failed"; }
  void transferCanceled(const Session&, const Record&) override { events << "canceled"; }
  void notifyExisted(const Session&, const Record&) override { events << "existed"; }
};

struct Reply {
  // Stays 0 when no HTTP status came back, since the missing attribute converts to 0.
  int status = 0;
  QByteArray body;
  QNetworkReply::NetworkError error = QNetworkReply::NoError;
  QMap<QByteArray, QByteArray> headers;
};

class WebFileServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping leaves out the test body, but TearDown still runs, so the resets there also have to
    // work on a server that was not started.
    if (!test::enterPrivateNetwork().ok) GTEST_SKIP() << test::enterPrivateNetwork().problem;
    server().history = history_;
    server().readerProvider = [](auto, auto) { return std::make_unique<FileTransferDataReader>(); };
    // The client in these tests connects from this address. A peer that has not been let in gets
    // 403, as OnlyAttachedPeersMayDownload shows, and no test would reach its record.
    server().allowPeer(QStringLiteral("127.0.0.1"));
    server().start();
    ASSERT_GT(server().port(), 0);
  }
  void TearDown() override {
    // Both resets act on state shared by the whole process. Without them a record, an allowed peer
    // or the history of one test could show up in the next.
    WebFileServer::resetForTesting();
    HttpServer::resetForTesting();
  }

  static WebFileServer& server() { return WebFileServer::shared(); }

  // Writes `size` bytes where the byte at offset n is 'a' + n % 26, so a test can tell from one
  // byte where a body began. Returns the full path; `name` may contain folders, which are created.
  QString writeFile(const QString& name, qint64 size) {
    const QString path = dir_.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray chunk(64 * 1024, '\0');
    for (qint64 written = 0; written < size;) {
      // Refilled for each chunk because 65536 is not a multiple of 26: 65536 % 26 is 16, so the
      // second chunk has to begin with 'q' for the pattern to run on unbroken.
      for (int i = 0; i < chunk.size(); ++i) chunk[i] = char('a' + (written + i) % 26);
      const qint64 n = std::min<qint64>(chunk.size(), size - written);
      f.write(chunk.constData(), n);
      written += n;
    }
    return path;
  }

  // Registers the file as the single record of a session named "S-" plus the record's id, the name
  // cancelSession is given later. Registration has completed when this returns and has put the
  // "save:" entry into the history.
  std::shared_ptr<FileTransferRecord> offer(const QString& path) {
    auto record = FileTransferRecord::fromPath(path, QStringLiteral("PC"), listener_);
    auto session =
        std::make_shared<TransferSession>(QStringLiteral("S-") + record->id, TransferType::send(),
                                          1, std::vector<std::shared_ptr<TransferRecord>>{record});
    runAwait(server().registerTransferSession(session, QStringLiteral("Bob")));
    return record;
  }

  QNetworkReply* request(const QString& pathAndQuery,
                         QList<QPair<QByteArray, QByteArray>> headers = {}) {
    // The port is filled in before the path is appended, so percent escapes in the path are not
    // mistaken for placeholders of arg().
    QNetworkRequest req(
        QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server().port()) + pathAndQuery));
    for (const auto& [k, v] : headers) req.setRawHeader(k, v);
    return nam_.get(req);
  }

  Reply fetch(const QString& pathAndQuery, QList<QPair<QByteArray, QByteArray>> headers = {}) {
    QNetworkReply* reply = request(pathAndQuery, std::move(headers));
    // Waiting has to keep the event loop running, because the server answers from this same
    // thread. On a timeout the test is marked as failed and the reply is read as far as it got.
    EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }, std::chrono::seconds(20)));
    Reply r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.body = reply->readAll();
    r.error = reply->error();
    // The map compares names byte by byte, so a lookup must use the spelling the header has here.
    for (const auto& [k, v] : reply->rawHeaderPairs()) r.headers[k] = v;
    reply->deleteLater();
    return r;
  }

  QTemporaryDir dir_;
  QNetworkAccessManager nam_;
  std::shared_ptr<RecordingHistory> history_ = std::make_shared<RecordingHistory>();
  std::shared_ptr<RecordingListener> listener_ = std::make_shared<RecordingListener>();
};

TEST_F(WebFileServerTest, StreamsARegisteredRecordAndFinishesIt) {
  // The name holds a space, a '#' and a non-ASCII letter to exercise the encoding of the download
  // name. At 307200 bytes the file also spans several of writeFile's chunks.
  const QString path = writeFile(QStringLiteral("a b#ü.txt"), 300 * 1024);
  auto record = offer(path);
  const Reply r = fetch(QStringLiteral("/download?recordid=") + record->id);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body.size(), 300 * 1024);
  EXPECT_EQ(r.body.left(3), QByteArray("abc"));
  EXPECT_EQ(r.headers.value("Content-Length"), QByteArray::number(300 * 1024));
  // The space becomes %20 and the ü its two UTF-8 bytes, %C3%BC, while '#' is left as it is.
  EXPECT_EQ(r.headers.value("Content-Disposition"),
            QByteArray("attachment; filename*=UTF-8''a%20b#%C3%BC.txt"));
  // The client can hold the whole body before the server has dealt with the end of the transfer,
  // so the state is waited for.
  ASSERT_TRUE(waitUntil([&] { return record->state == TransferState::finished(); }));
  EXPECT_EQ(record->sentBytes, 300 * 1024);
  EXPECT_EQ(history_->calls,
            (QStringList{"save:" + record->id, "start:" + record->id, "finish:" + record->id}));
  EXPECT_EQ(listener_->events, (QStringList{"started", "progress", "completed"}));
  // A finished stream must take its cancel hook with it, or a later cancel would reach for a
  // stream that has ended.
  EXPECT_TRUE(record->cancelHooks.empty());

  // "msgid" stands in for a missing "recordid".
  EXPECT_EQ(fetch(QStringLiteral("/download?msgid=") + record->id).status, 200);
}

// Bodies never wait for the history: with its writes not yet committed, two files still go one
// after the other on one connection, and each is completed once its writes are in.
TEST_F(WebFileServerTest, BodiesDoNotWaitForTheHistory) {
  // Set before the offers. Saving a record does not look at the gate, so registration still
  // completes; the start and finish calls are what hang.
  history_->commit.emplace();
  auto first = offer(writeFile(QStringLiteral("first.txt"), 4096));
  auto second = offer(writeFile(QStringLiteral("second.txt"), 4096));
  for (const auto& record : {first, second}) {
    const Reply r = fetch(QStringLiteral("/download?recordid=") + record->id);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body.size(), 4096);
  }
  // "finish" is logged for the first file although its "start" has not returned, and the second
  // file starts while both are still open. This shows that neither step holds up the next request.
  EXPECT_EQ(history_->calls,
            (QStringList{"save:" + first->id, "save:" + second->id, "start:" + first->id,
                         "finish:" + first->id, "start:" + second->id, "finish:" + second->id}));
  // The listener hears of completion after the finish has been written, which has not happened
  // yet.
  EXPECT_FALSE(listener_->events.contains("completed"));

  history_->commit->complete();
  EXPECT_TRUE(waitUntil([&] { return listener_->events.count("completed") == 2; }));
  EXPECT_EQ(first->state, TransferState::finished());
  EXPECT_EQ(second->state, TransferState::finished());
}

// A receiving PC that checks digests decides whether a record it asked for with one is finished:
// the bytes having left this PC prove nothing yet.
TEST_F(WebFileServerTest, ARecordTheReceiverChecksEndsWithItsVerdict) {
  const QList<QPair<QByteArray, QByteArray>> checked = {{"x-zelvo-digest", "xxh3-128"}};
  // `verdict` is appended to a query that already has a record id, hence the leading '&'.
  // `message` is what the record's errMsg must hold: a failure without a reason leaves it unset.
  struct Case {
    const char* verdict;
    TransferState state;
    std::optional<QString> message;
  } cases[] = {
      {"&state=finished", TransferState::finished(), std::nullopt},
      {"&state=failure&reason=damaged", TransferState::failure(), WebFileServer::kDamaged},
      {"&state=failure", TransferState::failure(), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.verdict);
    // Each case needs a record of its own, because a verdict ends the record for good.
    auto record = offer(writeFile(QStringLiteral("v.bin"), 3 * 1024 * 1024));
    const Reply body = fetch(QStringLiteral("/download?recordid=") + record->id, checked);
    ASSERT_EQ(body.body.size(), 3 * 1024 * 1024);
    // Every byte is out and the record still waits.
    EXPECT_FALSE(
        waitUntil([&] { return record->state.isEnded(); }, std::chrono::milliseconds(300)));
    // Besides not having ended, the record must have been started: a request that left it in the
    // waiting state would pass the check above as well.
    EXPECT_EQ(record->state, TransferState::transferring());

    EXPECT_EQ(
        fetch(QStringLiteral("/verdict?recordid=") + record->id + QLatin1String(c.verdict)).status,
        200);
    ASSERT_TRUE(waitUntil([&] { return record->state == c.state; }));
    EXPECT_EQ(record->errMsg, c.message);
    // Said once; a second word changes nothing.
    EXPECT_EQ(
        fetch(QStringLiteral("/verdict?recordid=") + record->id + QStringLiteral("&state=finished"))
            .status,
        404);
    // In the two failure cases this matters most: a late "finished" must not turn a damaged file
    // into a delivered one.
    EXPECT_EQ(record->state, c.state);
  }
  // Without the digest header (a phone) the record finishes as soon as it is sent; a verdict
  // for it is not taken.
  auto phone = offer(writeFile(QStringLiteral("p.bin"), 2000));
  // Sent before the download, so nobody has asked for this record with a digest and there is no
  // verdict to wait for.
  EXPECT_EQ(
      fetch(QStringLiteral("/verdict?recordid=") + phone->id + QStringLiteral("&state=failure"))
          .status,
      404);
  // The refused "failure" must leave no trace: the plain download that follows still succeeds and
  // ends the record as finished.
  EXPECT_EQ(fetch(QStringLiteral("/download?recordid=") + phone->id).status, 200);
  EXPECT_TRUE(waitUntil([&] { return phone->state == TransferState::finished(); }));
}

// A large file's digest is made once, beside its body: the receiver asks for it without the
// "metadataid" its body request named the file by, and must get that digest, not a second pass
// over the file (which shows here as the digest of what the file holds by then).
TEST_F(WebFileServerTest, TheDigestAskedForIsTheOneMadeBesideTheBody) {
  const QString path = writeFile(QStringLiteral("d.bin"), 3 * 1024 * 1024);
  const std::optional<QString> sent = ContentDigest::ofFile(path);
  ASSERT_TRUE(sent);
  auto record = offer(path);
  const Reply body = fetch(
      QStringLiteral("/download?recordid=") + record->id + QStringLiteral("&metadataid=d.bin"),
      {{"x-zelvo-digest", "xxh3-128"}});
  ASSERT_EQ(body.body.size(), 3 * 1024 * 1024);
  {
    // Opening for read and write does not truncate, so the file keeps its 3 MiB and just its first
    // 4096 bytes change. The block closes the file, which flushes the bytes before the next digest
    // reads them.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(QByteArray(4096, 'z')), 4096);
  }
  // Makes the last check meaningful: if both contents had the same digest, a second pass over the
  // file could not be told from the stored result.
  ASSERT_NE(ContentDigest::ofFile(path), sent);
  const Reply digest = fetch(QStringLiteral("/digest?recordid=") + record->id);
  EXPECT_EQ(digest.status, 200);
  EXPECT_EQ(digest.headers.value("x-zelvo-digest"), sent->toLatin1());
}

TEST_F(WebFileServerTest, AnswersWithoutTouchingRecords) {
  auto record = offer(writeFile(QStringLiteral("x.bin"), 2000));
  // A download without a known id gets 404, while any other path here gets an empty 200. The third
  // case names a real record on a path that is not a download, which must not start it.
  struct Case {
    QString target;
    int status;
  } cases[] = {
      {QStringLiteral("/download"), 404},
      {QStringLiteral("/download?recordid=unknown"), 404},
      {QStringLiteral("/other?recordid=") + record->id, 200},
      {QStringLiteral("/"), 200},
  };
  for (const auto& c : cases) {
    const Reply r = fetch(c.target);
    EXPECT_EQ(r.status, c.status) << c.target.toStdString();
    EXPECT_TRUE(r.body.isEmpty());
  }
  EXPECT_EQ(record->state, TransferState::waiting());
  EXPECT_EQ(history_->calls, QStringList{"save:" + record->id});
  EXPECT_FALSE(runAwait(server().cancel(QStringLiteral("unknown"))));
}

TEST_F(WebFileServerTest, RangeStartsTheBodyLater) {
  const QString path = writeFile(QStringLiteral("r.bin"), 2000);
  // The offset counts when both headers are present and the number can be read; otherwise the body
  // is the whole 2000 bytes. The status stays 200 even for a partial body. Offset 2000 is exactly
  // the end and gives an empty body, while 2001 lies beyond it and gives 416.
  struct Case {
    QList<QPair<QByteArray, QByteArray>> headers;
    int status;
    qint64 length;
  } cases[] = {
      {{{"accept-ranges", "bytes"}, {"range", "bytes=500-"}}, 200, 1500},
      {{{"range", "bytes=500-"}}, 200, 2000},
      {{{"accept-ranges", "bytes"}, {"range", "bytes=junk-"}}, 200, 2000},
      {{{"accept-ranges", "bytes"}, {"range", "bytes=2000-"}}, 200, 0},
      {{{"accept-ranges", "bytes"}, {"range", "bytes=2001-"}}, 416, 0},
  };
  for (const auto& c : cases) {
    auto record = offer(path);
    const Reply r = fetch(QStringLiteral("/download?recordid=") + record->id, c.headers);
    EXPECT_EQ(r.status, c.status) << c.headers.last().second.toStdString();
    EXPECT_EQ(r.body.size(), c.length);
    // The body's first byte shows where it began: 1500 bytes mean offset 500, and 500 % 26 is 6,
    // so 'g'. An empty body has no byte to look at.
    if (c.length > 0) {
      EXPECT_EQ(r.body.at(0), char('a' + (2000 - c.length) % 26));
    }
    // A range that cannot be met must not use up the record; it can still be downloaded.
    if (c.status == 416) {
      EXPECT_EQ(record->state, TransferState::waiting());
    }
  }
}

TEST_F(WebFileServerTest, FolderFilesMustLieInsideTheFolder) {
  const QString folder = dir_.filePath(QStringLiteral("shared"));
  const QString inside = writeFile(QStringLiteral("shared/sub/in.txt"), 10);
  const QString outside = writeFile(QStringLiteral("secret.txt"), 10);
  // The link's own path lies inside the folder and just its target lies outside, so comparing path
  // text would let it through.
  ASSERT_TRUE(QFile::link(outside, folder + QStringLiteral("/link.txt")));

  ContentCollectionChild child;
  // With four items, the one good file cannot end the collection, which is why it is still
  // transferring after the first request below.
  child.itemCount = 4;
  auto collection =
      CollectionTransferRecord::create(0, child, {}, QStringLiteral("C1"), folder, 40, listener_,
                                       QStringLiteral("shared"), MediaType::file);
  auto session =
      std::make_shared<TransferSession>(QStringLiteral("S"), TransferType::send(), 1,
                                        std::vector<std::shared_ptr<TransferRecord>>{collection});
  runAwait(server().registerTransferSession(session, {}));

  // The full path travels as one query value, with its slashes written as %2F.
  const auto get = [&](const QString& file) {
    return fetch(QStringLiteral("/download?recordid=C1&metadataid=") +
                 QString::fromLatin1(QUrl::toPercentEncoding(file)));
  };
  EXPECT_EQ(get(inside).status, 200);
  EXPECT_EQ(collection->state, TransferState::transferring());
  // Covers a path outside, a climb out through "..", a link that leads out, and the folder itself,
  // which is not a file to send.
  for (const QString& bad : QStringList{outside, folder + QStringLiteral("/../secret.txt"),
                                        folder + QStringLiteral("/link.txt"), folder}) {
    EXPECT_EQ(get(bad).status, 404) << bad.toStdString();
  }
  // One file sent, three refused: every item has ended and not all succeeded.
  EXPECT_EQ(collection->state, TransferState::failure());
  EXPECT_EQ(collection->completedCount, 1);
}

TEST_F(WebFileServerTest, CancelDuringAStreamEndsItAndStaysCancelled) {
  // Large enough that the first progress report comes long before the end, so the cancel meets a
  // stream that is still running.
  auto record = offer(writeFile(QStringLiteral("big.bin"), 64 * 1024 * 1024));
  bool cancelled = false;
  listener_->onProgress = [&] {
    if (cancelled) return;
    cancelled = true;
    // The id is a parameter, not a capture: a coroutine keeps its parameters in its own frame,
    // while captures live in the lambda object, a temporary that is gone before a suspended call
    // resumes.
    [](QString id) -> QCoro::Task<void> {
      co_await WebFileServer::shared().cancel(id);
    }(record->id);
  };
  const Reply r = fetch(QStringLiteral("/download?recordid=") + record->id);
  EXPECT_TRUE(cancelled);
  // The client sees a broken transfer, not a short file that looks complete.
  EXPECT_NE(r.error, QNetworkReply::NoError);
  EXPECT_LT(r.body.size(), 64 * 1024 * 1024);
  // Gives work still queued for the broken stream time to run; it must not turn the cancelled
  // record into a failed one or write a failure to the history.
  test::spin(std::chrono::milliseconds(50));
  EXPECT_EQ(record->state, TransferState::cancelled());
  EXPECT_TRUE(history_->calls.contains("cancel:" + record->id));
  EXPECT_FALSE(history_->calls.contains("failure:" + record->id));

  // The peer's error report for a cancelled record changes nothing.
  server().receiveErrorMessage(
      ContentItemErrorMessage(QStringLiteral("PH"), QStringLiteral("PC"), record->id, 0, 3));
  EXPECT_EQ(record->state, TransferState::cancelled());
  EXPECT_FALSE(record->transferCode);
}

TEST_F(WebFileServerTest, PeerReportsAndExistingItems) {
  auto failed = offer(writeFile(QStringLiteral("f.bin"), 10));
  server().receiveErrorMessage(
      ContentItemErrorMessage(QStringLiteral("PH"), QStringLiteral("PC"), failed->id, 0, 3));
  EXPECT_EQ(failed->state, TransferState::failure());
  EXPECT_EQ(failed->transferCode, IntToTransferCode::transferCode(3));

  auto present = offer(writeFile(QStringLiteral("p.bin"), 10));
  // Ends the record as finished without any download, and the history gets its own "exist" call
  // for it.
  runAwait(server().notifyExisted(present->id));
  EXPECT_EQ(present->state, TransferState::finished());
  EXPECT_TRUE(history_->calls.contains("exist:" + present->id));
  EXPECT_TRUE(listener_->events.contains("existed"));

  auto waiting = offer(writeFile(QStringLiteral("w.bin"), 10));
  EXPECT_EQ(server().cancelSession(QStringLiteral("S-") + waiting->id), QStringList{waiting->id});
  EXPECT_EQ(waiting->state, TransferState::cancelled());
  // The result names the session's record even though it had already failed, so an id in the list
  // does not mean that its state changed.
  EXPECT_EQ(server().cancelSession(QStringLiteral("S-") + failed->id), QStringList{failed->id});
  EXPECT_EQ(failed->state, TransferState::failure());  // ended records stay as they are
}

TEST_F(WebFileServerTest, MissingFileFailsTheRecord) {
  const QString path = writeFile(QStringLiteral("gone.bin"), 10);
  auto record = offer(path);
  // The file was there when it was offered and is gone when it is asked for. Unlike an unknown id,
  // this 404 also fails the record and writes that to the history.
  QFile::remove(path);
  EXPECT_EQ(fetch(QStringLiteral("/download?recordid=") + record->id).status, 404);
  EXPECT_EQ(record->state, TransferState::failure());
  EXPECT_TRUE(history_->calls.contains("failure:" + record->id));
}

TEST_F(WebFileServerTest, CloseForgetsRecords) {
  auto record = offer(writeFile(QStringLiteral("c.bin"), 10));
  server().close();
  EXPECT_EQ(server().port(), 0);
  server().start();
  // The port is read anew for each request, so it does not matter whether the restart picked the
  // same one. A 404 instead of a 403 shows that the request got as far as looking up the record.
  EXPECT_EQ(fetch(QStringLiteral("/download?recordid=") + record->id).status, 404);
}

TEST_F(WebFileServerTest, OnlyAttachedPeersMayDownload) {
  test::PeerNamespace peer;
  ASSERT_TRUE(peer.ok()) << peer.problem();
  auto record = offer(writeFile(QStringLiteral("s.bin"), 10));
  const QString out = dir_.filePath(QStringLiteral("status"));
  // Discards the body and writes the three digits of the HTTP status to `out`. The last arg() call
  // fills %3 and %4 in one go, so text inside the id cannot be taken for a placeholder.
  const auto curlFromPeer = [&] {
    return peer.runInPeer(QStringLiteral("curl -s -o /dev/null -w '%{http_code}' "
                                         "'http://%1:%2/download?recordid=%3' > %4")
                              .arg(peer.localAddress().toString())
                              .arg(server().port())
                              .arg(record->id, out)
                              .toStdString());
  };
  // curl blocks; the server answers from this thread's loop, so run curl beside it.
  auto statusOf = [&] {
    // An old status file would satisfy the size check below at once and hand back the previous
    // answer.
    QFile::remove(out);
    std::thread client([&] { curlFromPeer(); });
    waitUntil([&] { return QFileInfo(out).size() >= 3; }, std::chrono::seconds(20));
    // Joining blocks this thread and with it the server's loop, so it comes after the wait has
    // seen the status written.
    client.join();
    QFile f(out);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  };
  EXPECT_EQ(statusOf(), QByteArray("403"));
  EXPECT_EQ(record->state, TransferState::waiting());

  // Takes effect on the running server, and so does the removal below, which shuts the peer out
  // again even for a record it has just downloaded.
  server().allowPeer(peer.peerAddress().toString());
  EXPECT_EQ(statusOf(), QByteArray("200"));
  server().disallowPeer(peer.peerAddress().toString());
  EXPECT_EQ(statusOf(), QByteArray("403"));
}

// A null argument stands for a header that was not sent. Whatever cannot be used gives 0, the
// start of the file, and not an error.
TEST(RangeStart, ParsesOnlyWhatTheRequestAllows) {
  const auto s = [](const char* accept, const char* range) {
    return WebFileServer::rangeStart(
        accept ? std::optional<QString>(QString::fromLatin1(accept)) : std::nullopt,
        range ? std::optional<QString>(QString::fromLatin1(range)) : std::nullopt);
  };
  EXPECT_EQ(s("bytes", "bytes=1000-"), 1000);
  // Spaces around the number are ignored, and so is the end of the range: the result is just the
  // start, 7.
  EXPECT_EQ(s("bytes", "bytes= 7 -9"), 7);
  EXPECT_EQ(s(nullptr, "bytes=1000-"), 0);
  EXPECT_EQ(s("bytes", nullptr), 0);
  EXPECT_EQ(s("none", "bytes=1000-"), 0);
  EXPECT_EQ(s("bytes", "bytes"), 0);
  EXPECT_EQ(s("bytes", "bytes=x-"), 0);
}

}  // namespace
}  // namespace zelvo
