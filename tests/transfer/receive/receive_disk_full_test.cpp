// Receiving from a scripted phone onto a disk that fills up: a small tmpfs mounted in a private
// mount namespace that this binary enters before anything else runs (as it does its private
// network), so nothing of this machine's mounts is touched.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <cerrno>
#include <cstring>
#include <string>

#include <sched.h>
#include <sys/mount.h>

#include "database/history_fixture.h"
#include "database/transfer_table_queue.h"
#include "history/transfer_history.h"
#include "support/fake_phone.h"
#include "support/folder_per_kind.h"
#include "support/netns.h"
#include "support/phone_file_server.h"
#include "transfer/api/transfer_session.h"
#include "transfer/backup/backup_controller.h"
#include "transfer/message/content_items_message.h"
#include "transfer/message/contents_session_message.h"
#include "transfer/socket/transfer_controller.h"
#include "transfer/webserver/http_server.h"
#include "transfer/webserver/web_file_server.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace {

// A mount namespace of our own whose mounts never propagate back; entered before any thread
// starts (unsharing it needs a single-threaded process).
struct PrivateMounts {
  bool ok = false;
  std::string problem;
};

// The function-local static runs the steps once and keeps the outcome, so SetUp() can later ask
// for it and skip with the reason. It calls enterPrivateNetwork() itself and goes no further if
// that failed.
const PrivateMounts& privateMounts() {
  static const PrivateMounts made = [] {
    PrivateMounts m;
    if (!zelvo::test::enterPrivateNetwork().ok) {
      m.problem = "no private network: " + zelvo::test::enterPrivateNetwork().problem;
    } else if (::unshare(CLONE_NEWNS) != 0) {
      m.problem = std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
    } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      // A new mount namespace starts with copies of the old mounts, and those that are shared
      // would still pass new mounts back. Making everything below / private cuts that tie; if it
      // fails, ok stays false and nothing gets mounted.
      m.problem = std::string("making mounts private: ") + std::strerror(errno);
    } else {
      m.ok = true;
    }
    return m;
  }();
  return made;
}

// The variable exists for its initializer, which runs during static initialization, before main().
// The comma operator drops the returned reference and yields true.
[[maybe_unused]] const bool privateMountsEntered = (privateMounts(), true);

}  // namespace

namespace zelvo {
namespace {

using test::runAwait;
using test::waitUntil;
using namespace std::chrono_literals;

const QString kPhone = QStringLiteral("PHONE-1");
const QString kPc = QStringLiteral("PC-1");
// Leaves room for two 100 KiB files even with a 100 KiB temporary copy beside them (300 KiB),
// while a file of twice this size cannot fit.
constexpr int kDiskKiB = 512;

// A listener that records how each transfer ended and ignores the steps on the way. The four
// possible ends all go through end(), so a waiting test wakes up on an unexpected outcome too and
// can then name it.
struct Page : TransferSessionListener {
  // Keyed by record id and never emptied, so an id reused within a test would look ended at once.
  QHash<QString, Record> ended;
  QStringList events;
  void transferSession(const Session&) override {}
  void transferRecord(const Session&, const Record&) override {}
  void transferStarted(const Session&, const Record&) override {}
  void transferProgressChanged(const Session&, const Record&, qint64, qint64) override {}
  void transferCompleted(const Session&, const Record& r) override { end("completed", r); }
  void transferFailed(const Session&, const Record& r) override { end("failed", r); }
  void transferCanceled(const Session&, const Record& r) override { end("canceled", r); }
  void notifyExisted(const Session&, const Record& r) override { end("existed", r); }
  void end(const char* what, const Record& r) {
    // Gives entries such as "failed:R2", in the order the ends arrived.
    events << QString::fromLatin1(what) + QLatin1Char(':') + r->id;
    ended.insert(r->id, r);
  }
};

// Contents that differ from file to file, so a mixed-up file shows.
QByteArray patterned(qsizetype size, char first) {
  QByteArray b(size, Qt::Uninitialized);
  // The value repeats every 199 bytes, which does not line up with power-of-two blocks, so a
  // shifted or repeated block changes the content. Bodies begun with 1 and 3 differ at each
  // position.
  for (qsizetype i = 0; i < size; ++i) b[i] = static_cast<char>(first + i % 199);
  return b;
}

// Lists files at any depth, dot files included. Folders are not reported, so a tree of empty
// folders gives an empty list.
QStringList filesBelow(const QString& folder) {
  QStringList found;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) found << it.next();
  return found;
}

class ReceiveDiskFullTest : public test::HistoryTest {
 protected:
  // TearDown() runs even when this skips or fails half way, which is why the members it uses start
  // out null or false.
  void SetUp() override {
    if (!privateMounts().ok) GTEST_SKIP() << privateMounts().problem;
    HistoryTest::SetUp();
    // The history stays on the roomy disk: only the received files run out of room.
    disk_ = dir_.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(disk_));
    // The child process inherits this process's mount namespace, so the tmpfs appears here and not
    // in the machine's own mounts. A non-zero result also covers a mount command that cannot be
    // started, for which QProcess::execute() returns a negative value.
    const int mounted = QProcess::execute(
        QStringLiteral("mount"),
        {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
         QStringLiteral("size=%1k").arg(kDiskKiB), QStringLiteral("tmpfs"), disk_});
    if (mounted != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    // Set only after the mount succeeded, so that TearDown() does not unmount something it did not
    // mount.
    mounted_ = true;
    open();
    peer_ = std::make_unique<test::PeerNamespace>();
    ASSERT_TRUE(peer_->ok()) << peer_->problem();
    // A socket belongs to the network namespace it is created in, so the file server has to be
    // built inside inPeer() to be reachable as the phone.
    peer_->inPeer([&] { phoneFiles_ = std::make_unique<test::PhoneFileServer>(); });
    ASSERT_TRUE(listener_.listen(peer_->localAddress(), kControlPort));
    WebFileServer::shared().start();
    local_.id = kPc;
    local_.name = QStringLiteral("Desk");
    local_.address = peer_->localAddress().toString();
  }

  // The controller closes first, while the phone's end still exists, and the unmount waits until
  // the objects that may hold files on the disk are gone, because umount refuses a busy file
  // system.
  void TearDown() override {
    if (controller_) runAwait(controller_->close());
    controller_.reset();
    phone_.reset();
    phoneFiles_.reset();
    WebFileServer::resetForTesting();
    HttpServer::resetForTesting();
    if (mounted_) QProcess::execute(QStringLiteral("umount"), {disk_});
    HistoryTest::TearDown();
  }

  // The phone connects and is let in; received files go to the small disk.
  void connectPhone() {
    phone_ = test::FakePhone::connectTo(peer_->localAddress(), kControlPort, peer_.get());
    ASSERT_TRUE(phone_->waitConnected());
    // nextPendingConnection() returns null when nothing is waiting, so the connection must have
    // arrived first.
    ASSERT_TRUE(waitUntil([&] { return listener_.hasPendingConnections(); }));
    auto connection =
        std::make_shared<RawSocketClientConnectionImpl>(listener_.nextPendingConnection());
    connection->_listenSocketEvent();
    // Temporary and final folders share the small disk, so a body can run out of room while it is
    // still a temporary file.
    const QString recv = disk_ + QStringLiteral("/recv");
    const QString temp = disk_ + QStringLiteral("/tmp");
    auto configFactory = [recv, temp](Peer) -> QCoro::Task<TransferConfig> {
      TransferConfig config;
      config.documentFactory =
          std::make_shared<DocumentFactory>([temp]() -> QCoro::Task<QString> { co_return temp; },
                                            std::make_shared<test::FolderPerKind>(recv));
      config.sendHistory = std::make_shared<SendTransferHistory>();
      config.receiveHistory = std::make_shared<ReceiveTransferHistory>();
      co_return config;
    };
    auto accept = [](Peer, OneShot<void>) -> QCoro::Task<bool> { co_return true; };
    // Held as a task and awaited only after the phone has sent its presence: the exchange needs
    // that message, so waiting for it here would not end.
    auto exchange = SocketTransferController::exchangeIdentities(
        incomingControllers(configFactory, local_), connection, accept, local_, {});
    UserPresenceFields fields = test::FakePhone::phoneFields(peer_->peerAddress().toString());
    // Advertises the scripted file server's port in the presence, so that downloads are requested
    // from it.
    fields.port = QString::number(phoneFiles_->port());
    phone_->sendPresence(kPhone, QString(), fields);
    controller_ = runAwait(std::move(exchange));
    ASSERT_TRUE(controller_);
    // The listener is attached before the session frame is sent, so no end can be missed.
    controller_->listen(page_);
    phone_->sendFrame(ContentsSessionMessage(3, kPhone, QStringLiteral("S1"), kPc).toJson());
  }

  // The phone offers one file and the test waits for its end.
  void offer(const QString& id, const QString& name, const QByteArray& body) {
    const QString path = QStringLiteral("/sdcard/") + name;
    // Served before the offer goes out, since the download may start as soon as the frame is read.
    phoneFiles_->serve(path, body);
    ContentItem item;
    item.recordId = id;
    item.sid = QStringLiteral("S1");
    item.rawfilename = name;
    item.id = path;
    item.filepath = path;
    item.filesize = body.size();
    item.time = 5;
    phone_->sendFrame(ContentItemsMessage(kPhone, kPc, {item}).toJson());
    // Any of the four ends satisfies the wait; the caller checks which one it was.
    ASSERT_TRUE(waitUntil([&] { return page_->ended.contains(id); }, 20s)) << id.toStdString();
  }

  // Empty when there is no row. The history may be written after the listener hears of the end, so
  // callers poll this through waitUntil().
  std::optional<TransferState> historyState(const QString& id) {
    auto row = runAwait(db().transfer()->load(id, std::nullopt));
    return row ? std::optional<TransferState>(row->state) : std::nullopt;
  }

  QString disk_;
  bool mounted_ = false;
  std::unique_ptr<test::PeerNamespace> peer_;
  std::unique_ptr<test::PhoneFileServer> phoneFiles_;
  std::unique_ptr<test::FakePhone> phone_;
  QTcpServer listener_;
  Peer local_;
  std::shared_ptr<SocketTransferController> controller_;
  std::shared_ptr<Page> page_ = std::make_shared<Page>();
};

TEST_F(ReceiveDiskFullTest, AFileThatDoesNotFitFailsAloneAndLeavesNothingBehind) {
  connectPhone();
  const QByteArray first = patterned(100 * 1024, 1);
  // 1024 KiB for a disk of 512 KiB: it could not fit even if the disk were empty.
  const QByteArray tooBig = patterned(2 * kDiskKiB * 1024, 2);
  const QByteArray next = patterned(100 * 1024, 3);

  offer(QStringLiteral("R1"), QStringLiteral("first.txt"), first);
  ASSERT_EQ(page_->events.last(), "completed:R1");
  // The completed event was asserted just above, so the record is present and its path can be
  // dereferenced.
  const QString firstPath = *page_->ended.value(QStringLiteral("R1"))->localPath;

  offer(QStringLiteral("R2"), QStringLiteral("big.txt"), tooBig);
  ASSERT_EQ(page_->events.last(), "failed:R2");
  const auto failed = page_->ended.value(QStringLiteral("R2"));
  EXPECT_EQ(failed->errCode, QStringLiteral("error-downloadFile"));
  EXPECT_EQ(failed->errMsg, QStringLiteral("No space left on device"));
  EXPECT_EQ(failed->state, TransferState::failure());
  // Its temporary file is gone and nothing of it reached the receive folder.
  EXPECT_TRUE(filesBelow(disk_ + QStringLiteral("/tmp")).isEmpty())
      << filesBelow(disk_ + QStringLiteral("/tmp")).join(' ').toStdString();
  // Only the first file is there, so the failed one never took a name, not even for a partial
  // body.
  EXPECT_EQ(filesBelow(disk_ + QStringLiteral("/recv")), QStringList{firstPath});
  ASSERT_TRUE(
      waitUntil([&] { return historyState(QStringLiteral("R2")) == TransferState::failure(); }));

  // The session goes on: the next file fits in the room that is left.
  offer(QStringLiteral("R3"), QStringLiteral("next.txt"), next);
  // Depends on the failed download having freed its space: had its bytes stayed, they would still
  // fill what the first file left of the disk.
  ASSERT_EQ(page_->events.last(), "completed:R3");
  const QString nextPath = *page_->ended.value(QStringLiteral("R3"))->localPath;

  QFile a(firstPath), c(nextPath);
  ASSERT_TRUE(a.open(QIODevice::ReadOnly));
  ASSERT_TRUE(c.open(QIODevice::ReadOnly));
  // Compared inside EXPECT_TRUE so that a mismatch does not print two 100 KiB bodies.
  EXPECT_TRUE(a.readAll() == first);
  EXPECT_TRUE(c.readAll() == next);
  EXPECT_TRUE(filesBelow(disk_ + QStringLiteral("/tmp")).isEmpty());
  ASSERT_TRUE(waitUntil([&] {
    return historyState(QStringLiteral("R1")) == TransferState::finished() &&
           historyState(QStringLiteral("R3")) == TransferState::finished();
  }));
}

}  // namespace
}  // namespace zelvo
