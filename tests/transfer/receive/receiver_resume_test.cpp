// Downloads that broke off and continue, and bodies checked against the sender's digest: a
// Receiver against a scripted file server on loopback, inside a private network namespace.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>

#include "database/history_fixture.h"
#include "database/transfer_table_queue.h"
#include "file_system/content_digest.h"
#include "history/transfer_history.h"
#include "support/await.h"
#include "support/folder_per_kind.h"
#include "support/netns.h"
#include "support/test_http_server.h"
#include "transfer/api/transfer_session.h"
#include "transfer/message/content_items_message.h"
#include "transfer/receive/partial_downloads.h"
#include "transfer/receive/receiver.h"
#include "transfer/webserver/web_file_server.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using test::runAwait;
using test::TestHttpServer;
using test::waitUntil;

// 3145851 bytes: beyond both cut points used below (1.5 and 2 MiB), and the odd 123 bytes keep the
// last piece from ending on a round boundary.
constexpr qint64 kSize = 3 * 1024 * 1024 + 123;
const QString kPeer = QStringLiteral("peer-pc-1");

// Random-looking bytes, the same on every run.
QByteArray repeatableBytes(qsizetype size) {
  QByteArray bytes(size, Qt::Uninitialized);
  // The fixed seed makes the sequence repeat from run to run.
  QRandomGenerator generator(11);
  for (qsizetype i = 0; i < size; ++i) bytes[i] = static_cast<char>(generator.generate() & 0xff);
  return bytes;
}

QString digestOf(const QByteArray& bytes) {
  ContentDigest digest;
  digest.add(bytes.constData(), bytes.size());
  return digest.text();
}

// Builds an offer whose session id follows from the record id, so each record has a session of its
// own. Name, size and datemodified describe the file itself: two offers that agree in them, from
// one peer, count as the same file even under different record ids.
ContentItem fileItem(const QString& recordId, const QString& name, qint64 size) {
  ContentItem item;
  item.recordId = recordId;
  item.sid = QStringLiteral("S-") + recordId;
  item.type = MediaType::file;
  item.rawfilename = name;
  item.id = QStringLiteral("/home/a/") + name;
  item.filepath = item.id;
  item.filesize = size;
  item.time = 1000;
  item.datemodified = 5000;
  return item;
}

// The range start a request asked for, or 0.
qint64 rangeOf(const TestHttpServer::Request& request) {
  // A range without this header counts as no range at all, so a request must carry both to be
  // treated as a continuation.
  if (request.headers.value("accept-ranges") != "bytes") return 0;
  const QByteArray range = request.headers.value("range");
  if (!range.startsWith("bytes=")) return 0;
  // "bytes=2097152-" loses its first six characters, and the part before the dash gives 2097152.
  // Text that is not a number gives 0.
  return range.mid(6).split('-').value(0).toLongLong();
}

// Drives a Receiver against a scripted server. The folders and the history outlive the receiver,
// so replacing receiver_ within a test stands for a new connection that finds what the last one
// left on disk.
class ReceiverResumeTest : public test::HistoryTest {
 protected:
  void SetUp() override {
    if (!test::enterPrivateNetwork().ok) GTEST_SKIP() << test::enterPrivateNetwork().problem;
    HistoryTest::SetUp();
    open();
    ASSERT_TRUE(server_.listen());
    temp_ = dir_.path() + QStringLiteral("/tmp");
    recv_ = dir_.path() + QStringLiteral("/recv");
    body_ = repeatableBytes(kSize);
  }
  void TearDown() override {
    // Null when SetUp() skipped. Otherwise the transfers are removed before the receiver is
    // released.
    if (receiver_) receiver_->removeAll();
    receiver_.reset();
    HistoryTest::TearDown();
  }

  // May be called repeatedly in one test: the earlier receiver drops its transfers before a new
  // one takes its place over the same folders.
  void makeReceiver(bool checkDigests) {
    if (receiver_) receiver_->removeAll();
    // The lambda copies the folder name instead of capturing this, so the factory does not depend
    // on the fixture's lifetime.
    auto factory = std::make_shared<DocumentFactory>(
        [temp = temp_]() -> QCoro::Task<QString> { co_return temp; },
        std::make_shared<test::FolderPerKind>(recv_));
    Receiver::Options o;
    // Needs the port, so the server must already be listening.
    o.authority = QStringLiteral("127.0.0.1:%1").arg(server_.port());
    o.config.documentFactory = factory;
    o.writerProvider = [factory](auto record,
                                 auto) -> QCoro::Task<std::shared_ptr<FileTransferDataWriter>> {
      TempFile temp = co_await factory->openFileTempStorage(record->fullName());
      // Path and open file both move into the writer, which then owns the temporary file.
      co_return std::make_shared<FileTransferDataWriter>(std::move(temp.path),
                                                         std::move(temp.file));
    };
    o.history = std::make_shared<ReceiveTransferHistory>();
    o.nickname = QStringLiteral("Other PC");
    o.peerId = kPeer;
    o.partialFolder = [factory] { return factory->tempFolder(); };
    o.checkDigests = checkDigests;
    receiver_ = Receiver::create(std::move(o));
  }

  // Offers the item in a session of its own and waits until it has ended.
  std::shared_ptr<TransferRecord> receive(const ContentItem& item) {
    // The session is announced before its items, so the receiver knows the sid when they arrive.
    auto session = std::make_shared<TransferSession>(item.sid, TransferType::receive(), 1);
    receiver_->receiveSession(session);
    receiver_->receiveContentItems(
        replies_, ContentItemsMessage(QStringLiteral("PC2"), QStringLiteral("PC1"), {item}));
    std::shared_ptr<TransferRecord> record;
    // Returns a value, so it can only EXPECT. If no record turns up in 30 seconds the result is
    // null, and callers that go on to use it assert first.
    EXPECT_TRUE(waitUntil(
        [&] {
          if (!session->records.empty()) record = session->records.front();
          // Cancelled is tested separately, so that the wait also ends on a cancelled record
          // whatever isEnded() says of that state.
          return record && (record->state.isEnded() || record->state == TransferState::cancelled());
        },
        std::chrono::seconds(30)));
    return record;
  }

  // Empty when the history has no such row, which is also how a test sees that a row has been
  // replaced.
  std::optional<TransferState> historyState(const QString& id) {
    auto row = runAwait(db().transfer()->load(id, std::nullopt));
    return row ? std::optional(row->state) : std::nullopt;
  }

  QString landed(const QString& name) const { return recv_ + QStringLiteral("/file/") + name; }

  static QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  // Builds a fresh store from the folder each time, so it reports what is on disk and not what a
  // receiver remembers.
  std::vector<PartialDownload> kept() const {
    return PartialDownloads(PartialDownloads::folderIn(temp_)).list();
  }

  // Serves the body, honouring a range start; the first answer breaks off after `cutAfter`.
  void serveBreakingOnce(qint64 cutAfter) {
    server_.setHandler(QStringLiteral("/download"), [this, cutAfter](const auto& request) {
      const qint64 start = rangeOf(request);
      TestHttpServer::Response r;
      // A start of 0 gives the whole body; a start of 2097152 gives the remaining 1048699 bytes.
      r.body = body_.mid(start);
      // The exchange clears the flag as it reads it, so one answer is cut and later ones run to
      // the end. A test that wants another break sets the flag again.
      if (std::exchange(firstAnswer_, false)) r.cutAfter = cutAfter;
      return r;
    });
  }

  // The receiver needs somewhere to send its replies; these tests look at records and files, so
  // both are dropped.
  struct Replies : ReceiverReplies {
    QCoro::Task<void> sendExistMessage(std::shared_ptr<TransferRecord>) override { co_return; }
    QCoro::Task<void> sendErrorMessage(QString) override { co_return; }
  };

  TestHttpServer server_;
  std::shared_ptr<Receiver> receiver_;
  std::shared_ptr<Replies> replies_ = std::make_shared<Replies>();
  QString temp_;
  QString recv_;
  QByteArray body_;
  bool firstAnswer_ = true;
};

// The peer breaks off at 2 MiB; the same item offered again (a new record, as a sender that
// starts over sends it) asks only for the rest, and the history keeps one row.
TEST_F(ReceiverResumeTest, BrokenDownloadContinuesWhereItStopped) {
  makeReceiver(false);
  const qint64 cut = 2 * 1024 * 1024;
  serveBreakingOnce(cut);
  auto first = receive(fileItem(QStringLiteral("R1"), QStringLiteral("big.bin"), kSize));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->state, TransferState::failure());
  EXPECT_FALSE(QFileInfo::exists(landed(QStringLiteral("big.bin"))));
  auto partials = kept();
  ASSERT_EQ(partials.size(), 1u);
  // All bytes sent before the break were kept, not just those up to some earlier checkpoint.
  EXPECT_EQ(partials[0].kept, cut);
  EXPECT_EQ(partials[0].recordId, QStringLiteral("R1"));
  // The identity holds peer, name, size and modification time but no record id, which lets R2 pick
  // up what R1 left.
  EXPECT_EQ(partials[0].identity, (PartialIdentity{kPeer, QStringLiteral("big.bin"), kSize, 5000}));

  // Another connection of the same peer.
  makeReceiver(false);
  auto second = receive(fileItem(QStringLiteral("R2"), QStringLiteral("big.bin"), kSize));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->state, TransferState::finished());
  // One request per attempt: the broken one was not repeated within its own session, and the rest
  // came in a single piece.
  ASSERT_EQ(server_.requests().size(), 2);
  EXPECT_EQ(rangeOf(server_.requests()[1]), cut);
  EXPECT_EQ(read(landed(QStringLiteral("big.bin"))), body_);
  EXPECT_TRUE(kept().empty());
  // Looks at the folder itself, because list() would not show data left without its record.
  EXPECT_TRUE(QDir(PartialDownloads::folderIn(temp_)).isEmpty());
  ASSERT_TRUE(
      waitUntil([&] { return historyState(QStringLiteral("R2")) == TransferState::finished(); }));
  // The continued record takes the place of the broken one, so the old id no longer has a row.
  EXPECT_FALSE(historyState(QStringLiteral("R1")));
}

// Whatever the peer answers to a continuation, the file that lands is the sender's.
TEST_F(ReceiverResumeTest, AnyOtherAnswerToAContinuationStartsTheFileOver) {
  const qint64 cut = 1536 * 1024;
  struct Case {
    const char* name;
    // Gets the start that was asked for and the full body, and decides what to send regardless of
    // the request.
    std::function<TestHttpServer::Response(qint64 start, const QByteArray& body)> answer;
  };
  // The first answer starts again at byte 0. Appending it to the 1572864 bytes kept would give a
  // file of 4718715 bytes, which the comparison with body_ would catch.
  const std::vector<Case> cases = {
      {"range ignored, whole body",
       [](qint64, const QByteArray& body) { return TestHttpServer::Response{.body = body}; }},
      {"partial content with the rest",
       [](qint64 start, const QByteArray& body) {
         return TestHttpServer::Response{
             .status = 206, .reason = "Partial Content", .body = body.mid(start)};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both rounds use the same file name, so leftovers would give the second round a partial to
    // continue or a name already taken.
    QDir(temp_).removeRecursively();
    QDir(recv_).removeRecursively();
    // The round before used the flag up; without this the first download would finish and leave
    // nothing to continue.
    firstAnswer_ = true;
    makeReceiver(false);
    serveBreakingOnce(cut);
    auto first = receive(fileItem(QStringLiteral("A1"), QStringLiteral("a.bin"), kSize));
    // Makes sure there is something to continue, as otherwise the second download would be an
    // ordinary one and prove nothing.
    ASSERT_EQ(kept().size(), 1u);
    server_.setHandler(QStringLiteral("/download"),
                       [&](const auto& request) { return c.answer(rangeOf(request), body_); });
    makeReceiver(false);
    auto second = receive(fileItem(QStringLiteral("A2"), QStringLiteral("a.bin"), kSize));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->state, TransferState::finished());
    EXPECT_EQ(read(landed(QStringLiteral("a.bin"))), body_);
    EXPECT_TRUE(kept().empty());
  }
}

// A cancelled download keeps nothing; nor does a small file or a different item.
TEST_F(ReceiverResumeTest, CancelledSmallOrChangedItemsAreNotContinued) {
  makeReceiver(false);
  TestHttpServer::Response stall;
  stall.body = body_;
  // The answer stops after 1 MiB without closing, which keeps the transfer running long enough to
  // be cancelled.
  stall.stallAfter = 1024 * 1024;
  server_.setResponse(QStringLiteral("/download"), stall);
  auto session =
      std::make_shared<TransferSession>(QStringLiteral("S-C"), TransferType::receive(), 1);
  receiver_->receiveSession(session);
  receiver_->receiveContentItems(
      replies_,
      ContentItemsMessage(QStringLiteral("PC2"), QStringLiteral("PC1"),
                          {fileItem(QStringLiteral("C"), QStringLiteral("c.bin"), kSize)}));
  // The folder has to exist and the record has to be transferring, so that the cancel hits a
  // download in progress and not one still queued.
  ASSERT_TRUE(waitUntil([&] {
    return QFileInfo(PartialDownloads::folderIn(temp_)).isDir() && !session->records.empty() &&
           session->records.front()->state == TransferState::transferring();
  }));
  test::spin(std::chrono::milliseconds(200));
  EXPECT_TRUE(receiver_->cancel(QStringLiteral("C")));
  // Gives the cancelled download time to clean up before the folder is inspected.
  test::spin(std::chrono::milliseconds(200));
  EXPECT_TRUE(kept().empty());
  EXPECT_TRUE(QDir(PartialDownloads::folderIn(temp_)).isEmpty());

  // Under 1 MiB: removed as before.
  TestHttpServer::Response cutShort;
  cutShort.body = body_.left(600 * 1024);
  // 300 of 600 KiB arrive, so the attempt breaks off as before and only the size differs.
  cutShort.cutAfter = 300 * 1024;
  server_.setResponse(QStringLiteral("/download"), cutShort);
  auto small = receive(fileItem(QStringLiteral("M"), QStringLiteral("m.bin"), 600 * 1024));
  EXPECT_EQ(small->state, TransferState::failure());
  EXPECT_TRUE(kept().empty());

  // Kept, but the item offered next has another time: fetched whole, from byte 0.
  firstAnswer_ = true;
  serveBreakingOnce(2 * 1024 * 1024);
  receive(fileItem(QStringLiteral("T1"), QStringLiteral("t.bin"), kSize));
  ASSERT_EQ(kept().size(), 1u);
  ContentItem changed = fileItem(QStringLiteral("T2"), QStringLiteral("t.bin"), kSize);
  // Everything else in the identity stays equal, so the modification time alone must rule out the
  // kept part.
  changed.datemodified = 6000;
  // The count so far is also the index of the next request, which is the one checked for its range
  // below.
  const int before = static_cast<int>(server_.requests().size());
  auto second = receive(changed);
  EXPECT_EQ(second->state, TransferState::finished());
  EXPECT_EQ(rangeOf(server_.requests()[before]), 0);
  EXPECT_EQ(read(landed(QStringLiteral("t.bin"))), body_);
}

// Kept partials go after a week.
TEST(PartialDownloads, OldRecordsAndStrayDataAreDropped) {
  QTemporaryDir dir;
  const PartialDownloads store(dir.path() + QStringLiteral("/p"));
  const PartialIdentity identity{kPeer, QStringLiteral("x.bin"), kSize, 1};
  // save() writes only the record; the data file is filled by hand below.
  ASSERT_TRUE(store.save(identity, QStringLiteral("R")));
  {
    QFile data(store.dataPathOf(identity));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write(QByteArray(1000, 'x'));
  }
  ASSERT_EQ(store.list().size(), 1u);
  // The kept length is the size of the data file, here 1000 bytes, since save() was not told any
  // length.
  EXPECT_EQ(store.find(identity)->kept, 1000);
  // Each of these two lookups changes one field, first the time and then the peer, and either is
  // enough for no match.
  EXPECT_FALSE(store.find(PartialIdentity{kPeer, QStringLiteral("x.bin"), kSize, 2}));
  EXPECT_FALSE(
      store.find(PartialIdentity{QStringLiteral("other"), QStringLiteral("x.bin"), kSize, 1}));

  // list() takes the current time as an argument, so age can be tested without waiting: six days
  // ahead the record stays, eight days ahead it is dropped.
  EXPECT_EQ(store.list(std::chrono::system_clock::now() + std::chrono::hours(24 * 6)).size(), 1u);
  EXPECT_TRUE(store.list(std::chrono::system_clock::now() + std::chrono::hours(24 * 8)).empty());
  // Listing also deletes: the data file went together with its expired record.
  EXPECT_FALSE(QFileInfo::exists(store.dataPathOf(identity)));
  EXPECT_FALSE(store.find(identity));
}

// ---- digests

struct DigestCase {
  const char* name;
  int damagedAnswers;  // bodies with one byte flipped, before intact ones
  bool inlineDigest;   // the digest comes with the body, not from "/digest"
  bool expectFinished;
  // Requests to "/download" in total, the repeated one included.
  int expectBodies;
};

// GoogleTest finds this by its name and prints the case's name where it would otherwise dump the
// struct's bytes.
void PrintTo(const DigestCase& c, std::ostream* os) { *os << c.name; }

class ReceiverDigestTest : public ReceiverResumeTest,
                           public ::testing::WithParamInterface<DigestCase> {};

// A body damaged in flight is caught, removed and fetched once more; damaged twice, the item
// fails with that reason and leaves nothing behind.
TEST_P(ReceiverDigestTest, DamagedBodiesAreRefetchedOnceThenFail) {
  const DigestCase& c = GetParam();
  // 200 KiB for the inline cases, the full 3 MiB and more for the others.
  const QByteArray body = c.inlineDigest ? body_.left(200 * 1024) : body_;
  // Taken from the intact body, so an altered answer cannot match it.
  const QString digest = digestOf(body);
  // Behind a shared pointer, so copies of the handler count down together.
  auto damaged = std::make_shared<int>(c.damagedAnswers);
  server_.setHandler(QStringLiteral("/download"), [&, damaged](const auto& request) {
    TestHttpServer::Response r;
    r.body = body;
    // The count is compared and then lowered: starting from 1, the first answer is damaged and the
    // second intact; from 2, both are. The length stays the same, so a size check alone would
    // accept the damaged body.
    if ((*damaged)-- > 0)
      r.body[r.body.size() / 2] = static_cast<char>(r.body[r.body.size() / 2] ^ 0x20);
    // The digest is attached only when the request names the algorithm, so the inline cases depend
    // on the receiver asking.
    if (c.inlineDigest && request.headers.value("x-zelvo-digest") == "xxh3-128")
      r.headers.append({"x-zelvo-digest", digest.toLatin1()});
    return r;
  });
  server_.setHandler(QStringLiteral("/digest"), [&](const auto&) {
    TestHttpServer::Response r;
    r.headers.append({"x-zelvo-digest", digest.toLatin1()});
    return r;
  });
  makeReceiver(true);
  auto record = receive(fileItem(QStringLiteral("D"), QStringLiteral("d.bin"), body.size()));
  ASSERT_TRUE(record);
  EXPECT_EQ(server_.requestCount(QStringLiteral("/download")), c.expectBodies);
  // The wish for a digest goes out with the very first download request, before anything is known
  // to be damaged.
  EXPECT_EQ(server_.requests().front().headers.value("x-zelvo-digest"), "xxh3-128");
  if (c.expectFinished) {
    EXPECT_EQ(record->state, TransferState::finished());
    EXPECT_EQ(read(landed(QStringLiteral("d.bin"))), body);
  } else {
    EXPECT_EQ(record->state, TransferState::failure());
    EXPECT_EQ(record->errMsg, WebFileServer::kDamaged);
    EXPECT_FALSE(QFileInfo::exists(landed(QStringLiteral("d.bin"))));
    ASSERT_TRUE(
        waitUntil([&] { return historyState(QStringLiteral("D")) == TransferState::failure(); }));
  }
  // Searches the whole temporary tree, hidden files and the folder for partials included, so a
  // damaged body may not be kept for a later continuation either.
  QDirIterator left(temp_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  // The message is evaluated only if the check fails, so next() is called only when there is an
  // entry to return.
  EXPECT_FALSE(left.hasNext()) << left.next().toStdString();
}

// A damaged body allows one more fetch and no third: with two damaged answers the item fails after
// 2 bodies, with one it finishes after 2, and an intact one needs just 1.
INSTANTIATE_TEST_SUITE_P(Cases, ReceiverDigestTest,
                         ::testing::Values(DigestCase{"intact", 0, false, true, 1},
                                           DigestCase{"damaged once", 1, false, true, 2},
                                           DigestCase{"damaged twice", 2, false, false, 2},
                                           DigestCase{"small damaged once", 1, true, true, 2},
                                           DigestCase{"small damaged twice", 2, true, false, 2}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // GoogleTest allows only letters, digits and underscores in parameter
                           // names, so "damaged once" becomes "damaged_once".
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// A sender without digests (an earlier PC: "/digest" is an empty answer) is received as before;
// a phone is never asked.
TEST_F(ReceiverResumeTest, SendersWithoutDigestsAreReceivedAsBefore) {
  for (const bool pc : {true, false}) {
    SCOPED_TRACE(pc ? "earlier PC" : "phone");
    // Both rounds receive p.bin; clearing the folder lets the second one have the plain name
    // again.
    QDir(recv_).removeRecursively();
    TestHttpServer::Response whole;
    whole.body = body_;
    server_.setResponse(QStringLiteral("/download"), whole);
    server_.setResponse(QStringLiteral("/digest"), TestHttpServer::Response{});
    // The server keeps counting across rounds, so each round looks only at requests from this
    // index on.
    const int before = static_cast<int>(server_.requests().size());
    // The flag doubles as checkDigests: on for a PC, off for a phone.
    makeReceiver(pc);
    auto record = receive(
        fileItem(pc ? QStringLiteral("P1") : QStringLiteral("P2"), QStringLiteral("p.bin"), kSize));
    EXPECT_EQ(record->state, TransferState::finished());
    EXPECT_EQ(read(landed(QStringLiteral("p.bin"))), body_);
    // A PC also hears how the record ended here.
    if (pc) EXPECT_TRUE(waitUntil([&] { return server_.requests().size() >= before + 3; }));
    QStringList paths;
    for (int i = before; i < server_.requests().size(); ++i) {
      const auto& request = server_.requests()[i];
      // Drops the query, so "/download?x=1" compares as "/download".
      paths << QString::fromLatin1(request.target.split('?').front());
      if (!pc) {
        // With checks off, the download request must not even mention digests.
        EXPECT_FALSE(request.headers.contains("x-zelvo-digest"));
      }
    }
    // Order matters here: a PC is asked for the digest after the body and then told the verdict,
    // while a phone sees nothing beyond the download.
    EXPECT_EQ(paths, pc ? QStringList({QStringLiteral("/download"), QStringLiteral("/digest"),
                                       QStringLiteral("/verdict")})
                        : QStringList({QStringLiteral("/download")}));
  }
}

}  // namespace
}  // namespace zelvo
