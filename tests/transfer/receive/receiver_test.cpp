/*
 * Runs a Receiver against a local file server standing in for the phone, then compares record
 * states, files on disk, database rows and the server's request counts. A test calls
 * makeReceiver() first, sets up paths on phone_, hands over announcements and polls with
 * waitUntil, because downloads end some time after the announcing call. Holding a path keeps its
 * download under way, so queues, duplicates and cancellation can be looked at in a known state.
 * The fixture's recv_, phone_, replies_ and page_ feed each receiver a test makes, so request
 * counts and recorded replies carry over when a test makes a second one.
 */
#include "transfer/receive/receiver.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "database/file_table_queue.h"
#include "database/history_fixture.h"
#include "database/transfer_table_queue.h"
#include "history/transfer_history.h"
#include "support/folder_per_kind.h"
#include "support/netns.h"
#include "support/phone_file_server.h"
#include "transfer/api/transfer_session.h"
#include "transfer/message/content_items_message.h"
#include "transfer/message/content_notify_message.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using test::runAwait;
using test::waitUntil;

// Records replies as text such as "exist:R2", so a test can wait for one to appear. The co_return
// statements make the bodies coroutines, and they finish without suspending.
struct Replies : ReceiverReplies {
  QStringList sent;
  QCoro::Task<void> sendExistMessage(std::shared_ptr<TransferRecord> record) override {
    sent << "exist:" + record->id;
    co_return;
  }
  QCoro::Task<void> sendErrorMessage(QString recordId) override {
    sent << "error:" + recordId;
    co_return;
  }
};

// Keeps only the session and record announcements. The other callbacks are overridden because the
// listener's interface needs them, and tests read progress and outcome from the records instead.
struct Page : TransferSessionListener {
  QStringList sessions;
  QStringList records;
  void transferSession(const Session& s) override { sessions << s->sid; }
  void transferRecord(const Session&, const Record& r) override { records << r->id; }
  void transferStarted(const Session&, const Record&) override {}
  void transferProgressChanged(const Session&, const Record&, qint64, qint64) override {}
  void transferCompleted(const Session&, const Record&) override {}
  void transferFailed(const Session&, const Record&) override {}
  void transferCanceled(const Session&, const Record&) override {}
  void notifyExisted(const Session&, const Record&) override {}
};

// The phone path serves as both id and filepath, so a test must serve exactly that path for the
// download to succeed. The size is what the phone claims, not what is served, and some tests make
// the two differ on purpose.
ContentItem fileItem(const QString& recordId, const QString& name, const QString& phonePath,
                     qint64 size, const QString& sid = QStringLiteral("S1")) {
  ContentItem item;
  item.recordId = recordId;
  item.sid = sid;
  item.type = MediaType::file;
  item.rawfilename = name;
  item.id = phonePath;
  item.filepath = phonePath;
  item.filesize = size;
  item.time = 1000;
  return item;
}

class ReceiverTest : public test::HistoryTest {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp at once, so the base set-up, phone_ and receiver_ are then
    // missing. GoogleTest still calls TearDown after a skip.
    if (!test::enterPrivateNetwork().ok) GTEST_SKIP() << test::enterPrivateNetwork().problem;
    HistoryTest::SetUp();
    open();
    phone_ = std::make_unique<test::PhoneFileServer>();
    recv_ = dir_.path() + QStringLiteral("/recv/Pixel");
  }
  void TearDown() override {
    // The null test covers skipped tests and those that never made a receiver. Transfers are ended
    // first, while the server they read from and the base fixture's database still exist.
    if (receiver_) receiver_->removeAll();
    receiver_.reset();
    phone_.reset();
    HistoryTest::TearDown();
  }

  // Reads recv_ and the server's port at the time of the call, so a test that wants another
  // receive folder must change recv_ beforehand. A second call replaces receiver_ but keeps the
  // same server, page and database.
  std::shared_ptr<Receiver> makeReceiver(bool ignoreExisting = false) {
    const QString temp = dir_.path() + QStringLiteral("/tmp");
    auto factory =
        std::make_shared<DocumentFactory>([temp]() -> QCoro::Task<QString> { co_return temp; },
                                          std::make_shared<test::FolderPerKind>(recv_));
    Receiver::Options o;
    o.authority = QStringLiteral("127.0.0.1:%1").arg(phone_->port());
    o.config.documentFactory = factory;
    // The parameters are taken by value so that they live in the coroutine frame across the
    // co_await. The captured factory lives in the closure instead, so the closure must outlive a
    // suspended call.
    o.writerProvider =
        [factory](auto record, auto task) -> QCoro::Task<std::shared_ptr<FileTransferDataWriter>> {
      // A file inside a folder transfer brings a task, and only the last part of its path names
      // the temporary file: "sub/x.txt" gives "x.txt". A single file has no task and uses the
      // record's full name.
      const QString name =
          task ? task->relativePath.section(QLatin1Char('/'), -1) : record->fullName();
      TempFile temp = co_await factory->openFileTempStorage(name);
      co_return std::make_shared<FileTransferDataWriter>(std::move(temp.path),
                                                         std::move(temp.file));
    };
    o.history = std::make_shared<ReceiveTransferHistory>();
    o.dataSource = page_;
    o.nickname = QStringLiteral("Bob");
    o.ignoreExisting = ignoreExisting;
    receiver_ = Receiver::create(std::move(o));
    return receiver_;
  }

  // Opens the session only if the receiver doesn't know it yet, so a second call with the same sid
  // adds to the running session. The sid here only picks the session to open. It isn't written
  // into the items, which keep the one given to fileItem.
  void announce(std::vector<ContentItem> items, const QString& sid = QStringLiteral("S1")) {
    if (!receiver_->session(sid)) {
      receiver_->receiveSession(std::make_shared<TransferSession>(sid, TransferType::receive(),
                                                                  static_cast<int>(items.size())));
    }
    receiver_->receiveContentItems(
        replies_,
        ContentItemsMessage(QStringLiteral("PH"), QStringLiteral("PC"), std::move(items)));
  }

  // Searches across sessions, so callers needn't know which one holds the record, but ids must be
  // unique within a receiver. Gives null for an unknown id, and also once removeAll() has emptied
  // the sessions.
  std::shared_ptr<TransferRecord> record(const QString& id) {
    for (const auto& s : receiver_->sessions()) {
      for (const auto& r : s->records) {
        if (r->id == id) return r;
      }
    }
    return nullptr;
  }

  // A record that doesn't exist yet counts as not ended, so polling can start right after an
  // announcement. Cancelled is tested on its own, so a wait also ends for a cancelled record
  // whatever isEnded() says about it.
  bool ended(const QStringList& ids) {
    for (const QString& id : ids) {
      auto r = record(id);
      if (!r || !(r->state.isEnded() || r->state == TransferState::cancelled())) return false;
    }
    return true;
  }

  // Returns paths relative to root with a leading slash, sorted because QDirIterator promises no
  // order. Hidden files are included, which matters for names such as ".apk". A root that doesn't
  // exist gives an empty list, the same as an empty folder.
  QStringList filesUnder(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next().mid(root.size());
    out.sort();
    return out;
  }

  // The marker keeps a file that can't be opened apart from one that is empty.
  static QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  std::unique_ptr<test::PhoneFileServer> phone_;
  std::shared_ptr<Receiver> receiver_;
  std::shared_ptr<Replies> replies_ = std::make_shared<Replies>();
  std::shared_ptr<Page> page_ = std::make_shared<Page>();
  QString recv_;
};

TEST_F(ReceiverTest, FilesLandInTheKindFolderNumberedAndInTheHistory) {
  makeReceiver();
  phone_->serve(QStringLiteral("/sdcard/a.txt"), "first");
  phone_->serve(QStringLiteral("/sdcard/other/a.txt"), "second");
  phone_->serve(QStringLiteral("/sdcard/p.jpg"), "jpeg");
  announce({fileItem("R1", "a.txt", "/sdcard/a.txt", 5),
            fileItem("R2", "a.txt", "/sdcard/other/a.txt", 6),
            fileItem("R3", "p.jpg", "/sdcard/p.jpg", 4)});
  ASSERT_TRUE(waitUntil([&] { return ended({"R1", "R2", "R3"}); }));
  // The parenthesis sorts before the dot, so "a(1).txt" comes first. Which of the two records got
  // the number is left open.
  EXPECT_EQ(filesUnder(recv_), (QStringList{"/file/a(1).txt", "/file/a.txt", "/photo/p.jpg"}));
  for (const char* id : {"R1", "R2", "R3"}) {
    auto r = record(QString::fromLatin1(id));
    EXPECT_EQ(r->state, TransferState::finished()) << id;
    ASSERT_TRUE(r->localPath);
    const auto row = runAwait(db().transfer()->load(r->id, std::nullopt));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->state, TransferState::finished());
    EXPECT_EQ(row->mode, TransferType::receive());
    EXPECT_EQ(row->nickname, QStringLiteral("Bob"));
    EXPECT_EQ(row->path, r->localPath);
    EXPECT_TRUE(runAwait(db().file()->load(*r->localPath)));
  }
  // Each body must have followed its own record, whichever of them was numbered. The expected text
  // is 11 characters long, so right(11) keeps the whole of it.
  EXPECT_EQ(read(*record("R2")->localPath) + read(*record("R1")->localPath),
            QByteArray("secondfirst").right(11));
  EXPECT_EQ(page_->sessions, QStringList{"S1"});
  EXPECT_EQ(page_->records.size(), 3);
  EXPECT_TRUE(filesUnder(dir_.path() + QStringLiteral("/tmp")).isEmpty());
}

TEST_F(ReceiverTest, ApkItemsAreSkippedAndUnknownSessionsMadeSilently) {
  makeReceiver();
  phone_->serve(QStringLiteral("/sdcard/n.txt"), "x");
  ContentItem apk = fileItem("A", "base.apk", "/data/base.apk", 1, QStringLiteral("S9"));
  apk.rawfileExt = QStringLiteral("apk");
  // Calls the receiver directly because announce() would open session S9 first. Here the items
  // themselves are the first mention of S9, and the page must hear nothing about the session made
  // for them.
  receiver_->receiveContentItems(
      replies_,
      ContentItemsMessage(QStringLiteral("PH"), QStringLiteral("PC"),
                          {apk, fileItem("N", "n.txt", "/sdcard/n.txt", 1, QStringLiteral("S9"))}));
  ASSERT_TRUE(waitUntil([&] { return ended({"N"}); }));
  EXPECT_FALSE(record("A"));
  EXPECT_TRUE(receiver_->session(QStringLiteral("S9")));
  EXPECT_TRUE(page_->sessions.isEmpty());
  EXPECT_TRUE(replies_->sent.isEmpty());
  EXPECT_EQ(phone_->requestCount(QStringLiteral("/data/base.apk")), 0);
}

TEST_F(ReceiverTest, NotFoundFailsWithTheStatusCode) {
  makeReceiver();
  announce({fileItem("R1", "gone.txt", "/sdcard/gone.txt", 3)});
  ASSERT_TRUE(waitUntil([&] { return ended({"R1"}); }));
  auto r = record("R1");
  EXPECT_EQ(r->state, TransferState::failure());
  EXPECT_EQ(r->errCode, QStringLiteral("error-downloadResStatusCode"));
  // The port differs from run to run, so only the part of the address before it is compared.
  EXPECT_TRUE(r->errMsg->startsWith(QStringLiteral("error uri: http://127.0.0.1:")));
  // The row is polled because it may still be on its way to the database when the record already
  // shows failure.
  ASSERT_TRUE(waitUntil([&] {
    auto row = runAwait(db().transfer()->load(QStringLiteral("R1"), std::nullopt));
    return row && row->state == TransferState::failure();
  }));
  EXPECT_TRUE(filesUnder(recv_).isEmpty());
  EXPECT_TRUE(filesUnder(dir_.path() + QStringLiteral("/tmp")).isEmpty());
}

TEST_F(ReceiverTest, FileWithNoFolderToGoToFailsAndLeavesNothing) {
  // The receive folder's place is taken by a file: its kind folder cannot be made.
  const QString blocker = dir_.path() + QStringLiteral("/blocked");
  QFile(blocker).open(QIODevice::WriteOnly);
  // Must come before makeReceiver(), which passes recv_ on to the document factory.
  recv_ = blocker + QStringLiteral("/Pixel");
  makeReceiver();
  phone_->serve(QStringLiteral("/sdcard/a.txt"), "body");
  announce({fileItem("R1", "a.txt", "/sdcard/a.txt", 4)});
  ASSERT_TRUE(waitUntil([&] { return ended({"R1"}); }));
  EXPECT_EQ(record("R1")->state, TransferState::failure());
  ASSERT_TRUE(waitUntil([&] {
    auto row = runAwait(db().transfer()->load(QStringLiteral("R1"), std::nullopt));
    return row && row->state == TransferState::failure();
  }));
  EXPECT_TRUE(filesUnder(dir_.path() + QStringLiteral("/tmp")).isEmpty());
  // An empty result, not "<missing>", shows that the blocking file is still there and nothing was
  // written into it.
  EXPECT_EQ(read(blocker), QByteArray());
}

TEST_F(ReceiverTest, SameFileOfferedTwiceIsDownloadedOnce) {
  makeReceiver();
  phone_->serve(QStringLiteral("/sdcard/v.mp4"), "video");
  phone_->hold(QStringLiteral("/sdcard/v.mp4"));
  announce({fileItem("R1", "v.mp4", "/sdcard/v.mp4", 5)});
  // R1 must be in the middle of its download before the same file is offered again. Otherwise R2
  // could arrive before there is a running transfer to join.
  ASSERT_TRUE(
      waitUntil([&] { return phone_->requestCount(QStringLiteral("/sdcard/v.mp4")) == 1; }));
  announce({fileItem("R2", "v.mp4", "/sdcard/v.mp4", 5)});
  // This wait ends while the body is still held, so the reply can't depend on R1 having finished.
  // R2 then takes over R1's result and path without a request of its own.
  ASSERT_TRUE(waitUntil([&] { return replies_->sent.contains("exist:R2"); }));
  phone_->release();
  ASSERT_TRUE(waitUntil([&] { return ended({"R1", "R2"}); }));
  EXPECT_EQ(record("R2")->state, TransferState::finished());
  EXPECT_EQ(record("R2")->localPath, record("R1")->localPath);
  EXPECT_EQ(phone_->requestCount(QStringLiteral("/sdcard/v.mp4")), 1);
  EXPECT_EQ(filesUnder(recv_), QStringList{"/video/v.mp4"});
}

TEST_F(ReceiverTest, ReceivedBeforeIsAnsweredUnlessIgnored) {
  makeReceiver();
  phone_->serve(QStringLiteral("/sdcard/d.pdf"), "pdf");
  announce({fileItem("R1", "d.pdf", "/sdcard/d.pdf", 3)});
  ASSERT_TRUE(waitUntil([&] { return ended({"R1"}); }));
  // The history is written after the record has finished.
  ASSERT_TRUE(
      waitUntil([&] { return runAwait(db().file()->load(*record("R1")->localPath)).has_value(); }));

  // A later connection offers the same file again, between two new ones in the same message:
  // only it is answered from the history.
  receiver_->removeAll();
  // The new receiver has no records from the first one, so a match for d.pdf can only come from
  // the database.
  makeReceiver();
  phone_->serve(QStringLiteral("/sdcard/n1.txt"), "n1");
  phone_->serve(QStringLiteral("/sdcard/n2.txt"), "n2");
  announce(
      {
          fileItem("N1", "n1.txt", "/sdcard/n1.txt", 2),
          fileItem("R2", "d.pdf", "/sdcard/d.pdf", 3),
          fileItem("N2", "n2.txt", "/sdcard/n2.txt", 2),
      },
      QStringLiteral("S2"));
  ASSERT_TRUE(waitUntil([&] {
    return replies_->sent.contains("exist:R2") && ended({"N1", "N2"});
  }));
  EXPECT_EQ(record("R2")->state, TransferState::finished());
  // The single request is the one R1 made on the first connection, as the server's count carries
  // over.
  EXPECT_EQ(phone_->requestCount(QStringLiteral("/sdcard/d.pdf")), 1);
  EXPECT_FALSE(replies_->sent.contains("exist:N1"));
  EXPECT_FALSE(replies_->sent.contains("exist:N2"));
  EXPECT_EQ(read(recv_ + QStringLiteral("/file/n1.txt")), "n1");
  EXPECT_EQ(read(recv_ + QStringLiteral("/file/n2.txt")), "n2");

  receiver_->removeAll();
  makeReceiver(/*ignoreExisting=*/true);
  announce({fileItem("R3", "d.pdf", "/sdcard/d.pdf", 3)}, QStringLiteral("S3"));
  ASSERT_TRUE(waitUntil([&] { return ended({"R3"}); }));
  // With ignoreExisting the history isn't used to answer the offer, so the count rises from 1 to
  // 2. The first copy stays on disk, and the second is stored beside it as "d(1).pdf".
  EXPECT_EQ(phone_->requestCount(QStringLiteral("/sdcard/d.pdf")), 2);
  EXPECT_EQ(filesUnder(recv_),
            (QStringList{"/file/d(1).pdf", "/file/d.pdf", "/file/n1.txt", "/file/n2.txt"}));
}

ContentCollectionChildNode node(QString name, bool folder,
                                std::vector<ContentCollectionChildNode> children = {}) {
  ContentCollectionChildNode n;
  n.isCollection = folder;
  // The id is built before the name is moved from on the next line. It is always directly under
  // /sdcard/A, however deep the node sits, so y.txt inside ".." is still requested as
  // "/sdcard/A/y.txt".
  n.id = QStringLiteral("/sdcard/A/") + name;
  n.name = std::move(name);
  if (folder) n.children = std::move(children);
  return n;
}

TEST_F(ReceiverTest, FolderEndsOnlyAfterEveryFileWasTried) {
  makeReceiver();
  phone_->serve(QStringLiteral("/sdcard/A/x.txt"), "x");
  phone_->serve(QStringLiteral("/sdcard/A/y.txt"), "yy");
  receiver_->receiveSession(
      std::make_shared<TransferSession>(QStringLiteral("S1"), TransferType::receive(), 1));

  ContentCollectionChild child;
  child.id = QStringLiteral("/sdcard/A");
  child.name = QStringLiteral("A");
  child.size = 5;
  child.itemCount = 3;
  // missing.txt is never served and comes first, so the test would notice a folder transfer that
  // stopped at its first failure.
  child.tree =
      node(QStringLiteral("A"), true,
           {node(QStringLiteral("missing.txt"), false), node(QStringLiteral("x.txt"), false),
            node(QStringLiteral(".."), true, {node(QStringLiteral("y.txt"), false)})});
  ContentCollectionRecord entry;
  entry.recordId = QStringLiteral("C1");
  entry.sid = QStringLiteral("S1");
  entry.timestamp = 77;
  entry.collection = child;
  ContentNotifyMessage notify;
  notify.basic().newPacket(QStringLiteral("PH"), QStringLiteral("contents_notify"),
                           QStringLiteral("PC"));
  notify.collection().records = {entry};
  receiver_->receiveContentNotify(replies_, notify);

  ASSERT_TRUE(waitUntil([&] { return ended({"C1"}); }));
  EXPECT_EQ(record("C1")->state, TransferState::failure());
  // Three requests mean that x.txt and y.txt were still tried after the failure. missing.txt added
  // no bytes and x.txt added one, so the last request, for y.txt, carries position 1.
  EXPECT_EQ(phone_->requests().size(), 3);
  // Positions count the bytes of the folder received before each file.
  EXPECT_TRUE(phone_->requests().last().contains(QStringLiteral("position=1")));
  // The folder called ".." is stored as "unnamed", which keeps y.txt below A instead of beside it.
  // The file that failed leaves nothing behind.
  EXPECT_EQ(filesUnder(recv_), (QStringList{"/file/A/unnamed/y.txt", "/file/A/x.txt"}));
}

// Folders of the tree are made even when no file lands in them, each name one safe component
// below the folder's own.
TEST_F(ReceiverTest, FolderTreeKeepsEmptyFoldersInsideItsRoot) {
  makeReceiver();
  phone_->serve(QStringLiteral("/sdcard/A/x.txt"), "x");
  receiver_->receiveSession(
      std::make_shared<TransferSession>(QStringLiteral("S1"), TransferType::receive(), 1));
  ContentCollectionChild child;
  child.id = QStringLiteral("/sdcard/A");
  child.name = QStringLiteral("A");
  child.size = 1;
  child.itemCount = 1;
  // Mixes a plain empty folder with names that would climb out of the root or start at the file
  // system's root if they were used as they are.
  child.tree =
      node(QStringLiteral("A"), true,
           {node(QStringLiteral("x.txt"), false), node(QStringLiteral("empty"), true, {}),
            node(QStringLiteral(".."), true, {node(QStringLiteral("deep"), true, {})}),
            node(QStringLiteral("../../out"), true, {}), node(QStringLiteral("/abs"), true, {})});
  ContentCollectionRecord entry;
  entry.recordId = QStringLiteral("C1");
  entry.sid = QStringLiteral("S1");
  entry.timestamp = 77;
  entry.collection = child;
  ContentNotifyMessage notify;
  notify.basic().newPacket(QStringLiteral("PH"), QStringLiteral("contents_notify"),
                           QStringLiteral("PC"));
  notify.collection().records = {entry};
  receiver_->receiveContentNotify(replies_, notify);
  ASSERT_TRUE(waitUntil([&] { return ended({"C1"}); }));
  EXPECT_EQ(record("C1")->state, TransferState::finished());

  const QString root = recv_ + QStringLiteral("/file/A");
  QStringList folders;
  // Walks the whole test directory but keeps only what lies below the transferred folder. Anything
  // created elsewhere is caught by the two entryList checks further down.
  QDirIterator it(dir_.path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString folder = it.next();
    if (folder.startsWith(root + QLatin1Char('/'))) folders << folder.mid(root.size());
  }
  folders.sort();
  EXPECT_TRUE(folders.contains(QStringLiteral("/empty")));
  EXPECT_TRUE(folders.contains(QStringLiteral("/unnamed/deep")));
  // The five are "/empty", "/unnamed", "/unnamed/deep" and one folder each for "../../out" and
  // "/abs". A name split at its slashes would add more levels and raise the count.
  EXPECT_EQ(folders.size(), 5) << folders.join(' ').toStdString();
  EXPECT_EQ(
      QDir(recv_ + QStringLiteral("/file")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
      QStringList{QStringLiteral("A")});
  // Nothing new may appear at the top of the test directory, where a name that escaped the receive
  // folder could end up.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("data"), QStringLiteral("recv"), QStringLiteral("tmp")}));
}

TEST_F(ReceiverTest, SplitAppBecomesAFolderOfParts) {
  makeReceiver();
  // The base part has an empty name, so its address is the app id followed by a bare slash. The
  // announced size of 7 is the sum of both parts, 4 for "base" and 3 for "arm".
  phone_->serve(QStringLiteral("com.maps/"), "base");
  phone_->serve(QStringLiteral("com.maps/config.arm"), "arm");
  ContentItem app = fileItem("P1", "Maps.apk", "/data/app/base.apk", 7);
  // rawfileExt stays unset here, and a name ending in ".apk" alone doesn't get the item skipped.
  app.type = MediaType::app;
  app.id = QStringLiteral("com.maps");
  app.splitNames = QStringList{QStringLiteral("config.arm")};
  announce({app});
  ASSERT_TRUE(waitUntil([&] { return ended({"P1"}); }));
  EXPECT_EQ(record("P1")->state, TransferState::finished());
  // Each part is stored as its name plus ".apk" in a folder named after the app. The base part's
  // empty name therefore becomes the hidden file ".apk".
  EXPECT_EQ(filesUnder(recv_),
            (QStringList{"/file/Maps.apk/.apk", "/file/Maps.apk/config.arm.apk"}));
}

TEST_F(ReceiverTest, HostileNamesStayInsideTheReceiveFolder) {
  makeReceiver();
  // Covers a parent path, an absolute path, a climb from inside a folder, an empty name and a
  // control character. The phone paths are numbered separately, so the requests don't depend on
  // these names.
  const QStringList names{"../x.txt", "/etc/x.txt", "a/../../b.txt", "",
                          QStringLiteral("c\x01.txt")};
  std::vector<ContentItem> items;
  QStringList ids;
  for (int i = 0; i < names.size(); ++i) {
    const QString path = QStringLiteral("/sdcard/%1").arg(i);
    phone_->serve(path, "z");
    items.push_back(fileItem(QStringLiteral("H%1").arg(i), names[i], path, 1));
    ids << QStringLiteral("H%1").arg(i);
  }
  announce(items);
  ASSERT_TRUE(waitUntil([&] { return ended(ids); }));
  for (const QString& id : ids) {
    auto r = record(id);
    EXPECT_EQ(r->state, TransferState::finished()) << id.toStdString();
    ASSERT_TRUE(r->localPath);
    // Canonical paths have links and ".." resolved, so the comparison is about the real location.
    // Both sides need it because the test directory may itself be reached through a link. A file
    // that doesn't exist gives an empty path and fails the check too.
    EXPECT_TRUE(QFileInfo(*r->localPath)
                    .canonicalFilePath()
                    .startsWith(QFileInfo(recv_).canonicalFilePath() + "/file/"))
        << r->localPath->toStdString();
  }
  EXPECT_FALSE(QFile::exists(dir_.path() + QStringLiteral("/recv/x.txt")));
}

TEST_F(ReceiverTest, EndOfConnectionFailsWhatIsUnfinished) {
  makeReceiver();
  phone_->serve(QStringLiteral("/sdcard/done.txt"), "d");
  phone_->serve(QStringLiteral("/sdcard/slow.txt"), "s");
  phone_->hold(QStringLiteral("/sdcard/slow.txt"));
  announce({fileItem("D", "done.txt", "/sdcard/done.txt", 1),
            fileItem("S", "slow.txt", "/sdcard/slow.txt", 1)});
  ASSERT_TRUE(
      waitUntil([&] { return ended({"D"}) && phone_->requestCount("/sdcard/slow.txt") == 1; }));
  // Taken before removeAll(), after which record() can't find them any more.
  auto slow = record("S");
  auto done = record("D");
  receiver_->removeAll();
  // Checked without waiting: removeAll() must have set the state by the time it returns. Only the
  // database row may follow later.
  EXPECT_EQ(slow->state, TransferState::failure());
  EXPECT_EQ(done->state, TransferState::finished());
  EXPECT_TRUE(receiver_->sessions().empty());
  ASSERT_TRUE(waitUntil([&] {
    auto row = runAwait(db().transfer()->load(QStringLiteral("S"), std::nullopt));
    return row && row->state == TransferState::failure();
  }));
  EXPECT_TRUE(filesUnder(dir_.path() + QStringLiteral("/tmp")).isEmpty());
}

TEST_F(ReceiverTest, CancelKeepsTheRecordCancelled) {
  makeReceiver();
  phone_->serve(QStringLiteral("/sdcard/c.txt"), "c");
  phone_->hold(QStringLiteral("/sdcard/c.txt"));
  announce({fileItem("C", "c.txt", "/sdcard/c.txt", 1)});
  ASSERT_TRUE(waitUntil([&] { return phone_->requestCount("/sdcard/c.txt") == 1; }));
  EXPECT_TRUE(receiver_->cancel(QStringLiteral("C")));
  EXPECT_FALSE(receiver_->cancel(QStringLiteral("nobody")));
  // The state is already cancelled here, so polling for it would prove nothing. The pause gives a
  // late result from the aborted download time to overwrite it.
  test::spin(std::chrono::milliseconds(100));
  EXPECT_EQ(record("C")->state, TransferState::cancelled());
  EXPECT_TRUE(filesUnder(recv_).isEmpty());
  auto row = runAwait(db().transfer()->load(QStringLiteral("C"), std::nullopt));
  EXPECT_EQ(row->state, TransferState::cancelled());
}

// Files waiting for a lane have no temporary file yet; one cancelled while it waits never gets
// one, and the others arrive once the lanes are free.
TEST_F(ReceiverTest, QueuedFilesTakeNoTemporaryFileUntilALaneTakesThem) {
  makeReceiver();
  std::vector<ContentItem> items;
  QStringList ids;
  for (int i = 0; i < 8; ++i) {
    const QString path = QStringLiteral("/sdcard/q%1.txt").arg(i);
    phone_->serve(path, QByteArray::number(i));
    if (i < 5) phone_->hold(path);  // the five lanes wait on these
    const QString id = QStringLiteral("Q%1").arg(i);
    // Announced too large to be gathered in memory: each goes through a temporary file.
    items.push_back(fileItem(id, QStringLiteral("q%1.txt").arg(i), path, 64 * 1024 + 1));
    ids << id;
  }
  announce(std::move(items));
  ASSERT_TRUE(waitUntil([&] {
    for (int i = 0; i < 5; ++i) {
      if (phone_->requestCount(QStringLiteral("/sdcard/q%1.txt").arg(i)) != 1) return false;
    }
    return true;
  }));
  // Q0 to Q4 hold one temporary file each, while Q5, Q6 and Q7 are queued and add none.
  EXPECT_EQ(filesUnder(dir_.path() + QStringLiteral("/tmp")).size(), 5);
  // Q6 is cancelled while still queued, so later its path must have no requests, and its two
  // neighbours must finish normally.
  EXPECT_TRUE(receiver_->cancel(QStringLiteral("Q6")));

  phone_->release();
  ASSERT_TRUE(waitUntil([&] { return ended(ids); }));
  ASSERT_TRUE(
      waitUntil([&] { return filesUnder(dir_.path() + QStringLiteral("/tmp")).isEmpty(); }));
  EXPECT_EQ(phone_->requestCount(QStringLiteral("/sdcard/q6.txt")), 0);
  EXPECT_EQ(record("Q6")->state, TransferState::cancelled());
  for (int i : {0, 1, 2, 3, 4, 5, 7}) {
    EXPECT_EQ(record(QStringLiteral("Q%1").arg(i))->state, TransferState::finished()) << i;
    EXPECT_EQ(read(recv_ + QStringLiteral("/file/q%1.txt").arg(i)), QByteArray::number(i)) << i;
  }
}

// The backlog that pauses reading announcements counts small files waiting for a lane, never
// large ones (what the peer sends after them would wait for minutes), and empties whichever way
// a waiting file ends: fetched, or cancelled while queued.
TEST_F(ReceiverTest, BacklogCountsOnlySmallFilesWaitingForALane) {
  struct Case {
    qint64 announcedSize;
    // With eight files and five busy lanes, three are left waiting. They count at 4096 bytes but
    // not at 65537.
    int waitingWhileLanesAreBusy;
  };
  for (const Case& c : {Case{4096, 3}, Case{64 * 1024 + 1, 0}}) {
    SCOPED_TRACE(c.announcedSize);
    makeReceiver();
    std::vector<ContentItem> items;
    QStringList ids;
    // Gives each case its own paths and ids. The server is shared by both passes, so reused paths
    // would begin the second pass with counts left over from the first.
    const QString sid = QStringLiteral("B%1").arg(c.announcedSize);
    for (int i = 0; i < 8; ++i) {
      const QString path = QStringLiteral("/sdcard/%1-%2.txt").arg(sid).arg(i);
      phone_->serve(path, QByteArray::number(i));
      if (i < 5) phone_->hold(path);  // the five lanes wait on these
      const QString id = QStringLiteral("%1-%2").arg(sid).arg(i);
      items.push_back(
          fileItem(id, QStringLiteral("%1-%2.txt").arg(sid).arg(i), path, c.announcedSize));
      ids << id;
    }
    announce(std::move(items), sid);
    ASSERT_TRUE(waitUntil([&] {
      for (int i = 0; i < 5; ++i) {
        if (phone_->requestCount(QStringLiteral("/sdcard/%1-%2.txt").arg(sid).arg(i)) != 1)
          return false;
      }
      return true;
    }));
    EXPECT_EQ(receiver_->backlog(), c.waitingWhileLanesAreBusy);
    EXPECT_TRUE(receiver_->cancel(ids[6]));
    phone_->release();
    ASSERT_TRUE(waitUntil([&] { return ended(ids); }));
    // No polling here: once the records have ended, the backlog must already be back to zero,
    // including the share of the file cancelled in the queue.
    EXPECT_EQ(receiver_->backlog(), 0);
  }
}

// Small bodies are gathered in memory and written out whole, so no temporary file is made for
// them; an answer longer than the announced size is fetched once more into a file.
TEST_F(ReceiverTest, SmallBodiesTakeNoTemporaryFileAndALongerAnswerGoesIntoOne) {
  makeReceiver();
  // 204800 bytes are served for a file announced as 5, so the announced size can't be relied on to
  // bound the body.
  const QByteArray longer(200 * 1024, 'L');
  phone_->serve(QStringLiteral("/sdcard/s.txt"), "small");
  phone_->serve(QStringLiteral("/sdcard/l.bin"), longer);
  phone_->hold(QStringLiteral("/sdcard/s.txt"));
  announce(
      {fileItem("S", "s.txt", "/sdcard/s.txt", 5), fileItem("L", "l.bin", "/sdcard/l.bin", 5)});
  // S is still held and L has ended at this point. An empty temporary folder therefore shows that
  // S is being received without a file and that L's has already been cleared away.
  ASSERT_TRUE(waitUntil(
      [&] { return phone_->requestCount(QStringLiteral("/sdcard/s.txt")) == 1 && ended({"L"}); }));
  EXPECT_TRUE(filesUnder(dir_.path() + QStringLiteral("/tmp")).isEmpty());
  phone_->release();
  ASSERT_TRUE(waitUntil([&] { return ended({"S", "L"}); }));

  EXPECT_EQ(record("S")->state, TransferState::finished());
  EXPECT_EQ(read(recv_ + QStringLiteral("/file/s.txt")), "small");
  EXPECT_EQ(record("L")->state, TransferState::finished());
  // The first request outgrew the announced 5 bytes, and the second fetched the whole body again
  // into a file.
  EXPECT_EQ(phone_->requestCount(QStringLiteral("/sdcard/l.bin")), 2);
  EXPECT_EQ(read(recv_ + QStringLiteral("/file/l.bin")), longer);
  EXPECT_EQ(filesUnder(recv_), (QStringList{"/file/l.bin", "/file/s.txt"}));
  EXPECT_TRUE(filesUnder(dir_.path() + QStringLiteral("/tmp")).isEmpty());
  ASSERT_TRUE(waitUntil([&] {
    auto row = runAwait(db().transfer()->load(QStringLiteral("L"), std::nullopt));
    return row && row->state == TransferState::finished() &&
           row->path == recv_ + QStringLiteral("/file/l.bin");
  }));
}

}  // namespace
}  // namespace zelvo
