/*
 * Runs the PC's transfer controller against a fake phone that lives in a peer network namespace,
 * using real sockets, HTTP and the history database. A test starts vet, lets the phone send its
 * presence and awaits the controller; connectPhone bundles these steps for an accepted phone. From
 * there control messages travel over the socket, while file contents go over HTTP, pulled by
 * whichever side receives. Results are checked on the phone's message queue, in the events Page
 * collects, on disk and in the database. The web servers are shared by the process, so TearDown
 * resets them for the next test.
 */
#include "transfer/socket/transfer_controller.h"

#include <gtest/gtest.h>
#include <QDirIterator>
#include <QFile>
#include <QTcpServer>
#include <thread>

#include "database/history_fixture.h"
#include "database/transfer_table_queue.h"
#include "history/transfer_history.h"
#include "support/fake_phone.h"
#include "support/folder_per_kind.h"
#include "support/netns.h"
#include "support/phone_file_server.h"
#include "transfer/api/records/collection_transfer_record.h"
#include "transfer/api/records/file_transfer_record.h"
#include "transfer/api/transfer_session.h"
#include "transfer/backup/backup_controller.h"
#include "transfer/backup/custom_message.h"
#include "transfer/message/content_items_message.h"
#include "transfer/message/contents_session_message.h"
#include "transfer/webserver/http_server.h"
#include "transfer/webserver/web_file_server.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using test::runAwait;
using test::waitUntil;
using namespace std::chrono_literals;

const QString kPhone = QStringLiteral("PHONE-1");
const QString kPc = QStringLiteral("PC-1");

// Keeps callbacks as "kind:id" strings in the order they came, so tests can check both presence
// and order. Starts, progress and already-existing notices are left out, so they never show up in
// the list.
struct Page : TransferSessionListener {
  QStringList events;
  void transferSession(const Session& s) override { events << "session:" + s->sid; }
  void transferRecord(const Session&, const Record& r) override { events << "record:" + r->id; }
  void transferStarted(const Session&, const Record&) override {}
  void transferProgressChanged(const Session&, const Record&, qint64, qint64) override {}
  void transferCompleted(const Session&, const Record& r) override {
    events << "completed:" + r->id;
  }
  void transferFailed(const Session&, const Record& r) override { events << "failed:" + r->id; }
  void transferCanceled(const Session&, const Record& r) override { events << "canceled:" + r->id; }
  void notifyExisted(const Session&, const Record&) override {}
};

Json type(const std::optional<Json>& m) {
  return m ? m->value("msg_type", Json()) : Json("<none>");
}

class ControllerTest : public test::HistoryTest {
 protected:
  void SetUp() override {
    // Skips before anything is built. GoogleTest still calls TearDown after a skip, so that must
    // cope with members that were never set.
    if (!test::enterPrivateNetwork().ok) GTEST_SKIP() << test::enterPrivateNetwork().problem;
    HistoryTest::SetUp();
    open();
    peer_ = std::make_unique<test::PeerNamespace>();
    ASSERT_TRUE(peer_->ok()) << peer_->problem();
    // Built inside the peer namespace so that its sockets belong there and the PC has to reach it
    // across the link, like a real phone.
    peer_->inPeer([&] { phoneFiles_ = std::make_unique<test::PhoneFileServer>(); });
    ASSERT_TRUE(listener_.listen(peer_->localAddress(), kControlPort));
    WebFileServer::shared().start();
    local_.id = kPc;
    local_.name = QStringLiteral("Desk");
    local_.address = peer_->localAddress().toString();
  }
  void TearDown() override {
    // Closing comes first, while the phone and the servers still exist, because it says goodbye
    // over the socket. The pointer is null in tests where no phone was accepted or the test
    // dropped the controller itself. The base class goes last, after everything that may still
    // write history.
    if (controller_) runAwait(controller_->close());
    controller_.reset();
    phone_.reset();
    phoneFiles_.reset();
    WebFileServer::resetForTesting();
    HttpServer::resetForTesting();
    HistoryTest::TearDown();
  }

  UserPresenceFields phoneFields() {
    UserPresenceFields f = test::FakePhone::phoneFields(peer_->peerAddress().toString());
    // The presence must carry the port of the phone's file server, since the PC fetches offered
    // files from there.
    f.port = QString::number(phoneFiles_->port());
    return f;
  }

  // The phone connects; the PC vets it with `confirm`.
  QCoro::Task<std::shared_ptr<SocketTransferController>> vet(
      SocketTransferController::UserConfirm confirm, ControllerTimings timings = {}) {
    // A QCoro task starts running when it is called, so phone_ is already set when vet hands back
    // its task. Callers rely on this: they use phone_ first and await the task later.
    phone_ = test::FakePhone::connectTo(peer_->localAddress(), kControlPort, peer_.get());
    // Turns the event loop until the listener sees the phone. If it never does, the result is
    // null, the same as for a refused phone.
    if (!waitUntil([&] { return listener_.hasPendingConnections(); }))
      co_return std::shared_ptr<SocketTransferController>();
    auto connection =
        std::make_shared<RawSocketClientConnectionImpl>(listener_.nextPendingConnection());
    connection->_listenSocketEvent();
    const QString recv = dir_.path() + QStringLiteral("/recv");
    const QString temp = dir_.path() + QStringLiteral("/tmp");
    // Files land below recv/<device model>/<kind>, for example recv/Model T/file/a.txt. The paths
    // are captured by value because the factory may be called after vet's locals are out of reach.
    auto configFactory = [recv, temp](Peer peer) -> QCoro::Task<TransferConfig> {
      TransferConfig config;
      config.documentFactory = std::make_shared<DocumentFactory>(
          [temp]() -> QCoro::Task<QString> { co_return temp; },
          std::make_shared<test::FolderPerKind>(recv + QLatin1Char('/') + peer.deviceModel));
      config.sendHistory = std::make_shared<SendTransferHistory>();
      config.receiveHistory = std::make_shared<ReceiveTransferHistory>();
      co_return config;
    };
    auto exchange = SocketTransferController::exchangeIdentities(
        incomingControllers(configFactory, local_, timings), connection, confirm, local_, timings);
    co_return co_await std::move(exchange);
  }

  // Replies without suspending and ignores both the peer and the signal that the exchange is over.
  static SocketTransferController::UserConfirm answer(bool yes) {
    return [yes](Peer, OneShot<void>) -> QCoro::Task<bool> { co_return yes; };
  }

  // Vets a phone that says hello at once and is accepted.
  void connectPhone(UserPresenceFields fields) {
    // The task is kept and not awaited yet: the exchange needs the phone's presence, which is sent
    // two lines further down.
    auto task = vet(answer(true));
    ASSERT_TRUE(phone_ && phone_->waitConnected());
    phone_->sendPresence(kPhone, QString(), std::move(fields));
    controller_ = runAwait(std::move(task));
    ASSERT_TRUE(controller_);
    // Takes the PC's own presence off the queue, so the next message a test reads is one it caused
    // itself.
    const auto hello = phone_->nextMessage();
    ASSERT_EQ(type(hello), "user_presence");
    EXPECT_EQ((*hello)["from"], kPc.toStdString());
    EXPECT_EQ((*hello)["status"], "SEND");
    EXPECT_EQ((*hello)["port"], std::to_string(WebFileServer::shared().port()));
  }

  // HTTP status of a GET from the phone's namespace, body to `out`.
  int curlFromPhone(const QString& url, const QString& out) {
    const QString code = dir_.filePath(QStringLiteral("code"));
    // A status file left by an earlier call would satisfy the size check below at once.
    QFile::remove(code);
    // The command blocks until curl is done, while the web server needs this thread's event loop
    // to answer. Running it here would leave both waiting for each other.
    std::thread client([&] {
      // arg() replaces only a % followed by digits, so curl's %{http_code} passes through
      // untouched. Giving all three values in one call also keeps a % inside the URL from being
      // taken for a place marker.
      peer_->runInPeer(QStringLiteral("curl -s -o '%1' -w '%{http_code}' '%2' > '%3'")
                           .arg(out, url, code)
                           .toStdString());
    });
    // A status code has three digits, so three bytes mean curl has finished. It writes 000 when no
    // response came, which reads back as 0.
    waitUntil([&] { return QFileInfo(code).size() >= 3; }, 20s);
    client.join();
    QFile f(code);
    f.open(QIODevice::ReadOnly);
    return f.readAll().toInt();
  }

  QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }

  std::unique_ptr<test::PeerNamespace> peer_;
  std::unique_ptr<test::PhoneFileServer> phoneFiles_;
  std::unique_ptr<test::FakePhone> phone_;
  QTcpServer listener_;
  Peer local_;
  std::shared_ptr<SocketTransferController> controller_;
  std::shared_ptr<Page> page_ = std::make_shared<Page>();
};

TEST_F(ControllerTest, PhoneSendsFilesThatLandInTheReceiveFolder) {
  connectPhone(phoneFields());
  controller_->listen(page_);
  phoneFiles_->serve(QStringLiteral("/sdcard/a.txt"), "alpha");
  phoneFiles_->serve(QStringLiteral("/sdcard/b.jpg"), "jpeg!");

  phone_->sendFrame(ContentsSessionMessage(2, kPhone, QStringLiteral("S1"), kPc).toJson());
  // The size has to match what the phone serves: "alpha" and "jpeg!" are five bytes each. The name
  // is the last part of the path, so /sdcard/a.txt gives a.txt.
  auto item = [](QString id, QString path, qint64 size) {
    ContentItem i;
    i.recordId = id;
    i.sid = QStringLiteral("S1");
    i.rawfilename = path.section('/', -1);
    i.id = path;
    i.filepath = path;
    i.filesize = size;
    i.time = 5;
    return i;
  };
  phone_->sendFrame(
      ContentItemsMessage(kPhone, kPc,
                          {item("R1", "/sdcard/a.txt", 5), item("R2", "/sdcard/b.jpg", 5)})
          .toJson());
  // Addressed to somebody else: ignored.
  phone_->sendFrame(
      ContentItemsMessage(kPhone, QStringLiteral("other"), {item("R3", "/sdcard/a.txt", 5)})
          .toJson());

  const QString model = dir_.path() + QStringLiteral("/recv/Model T");
  ASSERT_TRUE(waitUntil(
      [&] {
        return page_->events.contains("completed:R1") && page_->events.contains("completed:R2");
      },
      10s));
  // The kind folder follows from the file type: the .txt goes to file, the .jpg to photo.
  EXPECT_EQ(QFile(model + "/file/a.txt").size(), 5);
  EXPECT_EQ(QFile(model + "/photo/b.jpg").size(), 5);
  EXPECT_FALSE(page_->events.contains("record:R3"));
  // Waited for separately, because the database row may be written after the page hears of the
  // completion.
  ASSERT_TRUE(waitUntil([&] {
    auto row = runAwait(db().transfer()->load(QStringLiteral("R2"), std::nullopt));
    return row && row->state == TransferState::finished();
  }));
}

TEST_F(ControllerTest, OffersSentRightAfterThePresenceWaitForTheReceiver) {
  phoneFiles_->serve(QStringLiteral("/sdcard/early.txt"), "early");
  auto task = vet(answer(true));
  ASSERT_TRUE(phone_->waitConnected());
  // All in one burst, before the PC has even answered.
  phone_->sendPresence(kPhone, QString(), phoneFields());
  phone_->sendFrame(ContentsSessionMessage(1, kPhone, QStringLiteral("S1"), kPc).toJson());
  ContentItem early;
  early.recordId = QStringLiteral("E1");
  early.sid = QStringLiteral("S1");
  early.rawfilename = QStringLiteral("early.txt");
  // filepath is optional; emplace stores the path and returns a reference to it, so both fields
  // get the same text.
  early.id = early.filepath.emplace(QStringLiteral("/sdcard/early.txt"));
  early.filesize = 5;
  early.time = 5;
  phone_->sendFrame(ContentItemsMessage(kPhone, kPc, {early}).toJson());
  controller_ = runAwait(std::move(task));
  ASSERT_TRUE(controller_);
  // Leaves a gap between the accepted exchange and listen. The offers are already with the PC and
  // must be neither lost nor handled without a page.
  test::spin(100ms);  // the page opens a moment later
  controller_->listen(page_);
  ASSERT_TRUE(waitUntil([&] { return page_->events.contains("completed:E1"); }, 10s));
  // The session must be announced before its records, although both messages were waiting
  // together.
  EXPECT_EQ(page_->events.first(), "session:S1");
  EXPECT_EQ(QFile(dir_.path() + QStringLiteral("/recv/Model T/file/early.txt")).size(), 5);
}

TEST_F(ControllerTest, PcSendsFilesThePhonePulls) {
  connectPhone(phoneFields());
  controller_->listen(page_);
  const QString a = writeFile(QStringLiteral("a.bin"), QByteArray(3000, 'a'));
  auto record = FileTransferRecord::fromPath(a, kPc, page_);
  auto session = runAwait(controller_->send({record}));
  ASSERT_TRUE(session);
  EXPECT_EQ(type(phone_->nextMessage()), "contents_session");
  const auto items = phone_->nextMessage();
  ASSERT_EQ(type(items), "content_items");

  // The record id is what ties the download to the offered file, so it must be the id of the
  // record passed to send.
  const QString url = QStringLiteral("http://%1:%2/download?recordid=%3")
                          .arg(peer_->localAddress().toString())
                          .arg(WebFileServer::shared().port())
                          .arg(record->id);
  const QString out = dir_.filePath(QStringLiteral("pulled"));
  EXPECT_EQ(curlFromPhone(url, out), 200);
  EXPECT_EQ(QFile(out).size(), 3000);
  // Two separate waits: the record in memory and its database row need not change at the same
  // moment.
  ASSERT_TRUE(waitUntil([&] { return record->state == TransferState::finished(); }));
  ASSERT_TRUE(waitUntil([&] {
    auto row = runAwait(db().transfer()->load(record->id, std::nullopt));
    return row && row->state == TransferState::finished();
  }));
  EXPECT_EQ(page_->events.first(), "session:" + session->sid);
}

TEST_F(ControllerTest, ItemsGoInMessagesOfEightAndFoldersInTheirOwn) {
  connectPhone(phoneFields());
  const QString a = writeFile(QStringLiteral("a.bin"), "a");
  std::vector<std::shared_ptr<TransferRecord>> records;
  // Seventeen records of the same file suffice, as only their number matters: 17 splits into 8, 8
  // and 1.
  for (int i = 0; i < 17; ++i) records.push_back(FileTransferRecord::fromPath(a, kPc, {}));
  ASSERT_TRUE(runAwait(controller_->send(records)));
  EXPECT_EQ(type(phone_->nextMessage()), "contents_session");
  for (std::size_t n : {8u, 8u, 1u}) {
    const auto m = phone_->nextMessage();
    ASSERT_EQ(type(m), "content_items");
    // The item list may be a JSON array or a string holding one. Both are accepted, and in either
    // form the number of entries is compared.
    EXPECT_EQ((*m)["message"].is_string() ? json::parse((*m)["message"].get<std::string>())->size()
                                          : (*m)["message"].size(),
              n);
  }

  ContentCollectionChild child;
  child.id = dir_.path();
  child.name = QStringLiteral("folder");
  child.itemCount = 1;
  auto folder = CollectionTransferRecord::create(0, child, kPc, QStringLiteral("C1"), dir_.path(),
                                                 1, {}, QStringLiteral("folder"), MediaType::file);
  // The folder stands between two files, yet its contents_notify goes out first and the files
  // follow in content_items.
  ASSERT_TRUE(runAwait(controller_->send({FileTransferRecord::fromPath(a, kPc, {}), folder,
                                          FileTransferRecord::fromPath(a, kPc, {})})));
  EXPECT_EQ(type(phone_->nextMessage()), "contents_session");
  EXPECT_EQ(type(phone_->nextMessage()), "contents_notify");
  const auto last = phone_->nextMessage();
  ASSERT_EQ(type(last), "content_items");
}

TEST_F(ControllerTest, RefusedPhonesAreKickedOrDropped) {
  {  // the user says no
    auto task = vet(answer(false));
    ASSERT_TRUE(phone_->waitConnected());
    phone_->sendPresence(kPhone, QString(), phoneFields());
    // A refusal yields a null controller. The phone is told with user_kicked before the connection
    // ends, so that message must still be readable.
    EXPECT_FALSE(runAwait(std::move(task)));
    const auto kick = phone_->nextMessage();
    ASSERT_EQ(type(kick), "user_kicked");
    EXPECT_EQ((*kick)["from"], kPc.toStdString());
    EXPECT_EQ((*kick)["to"], kPhone.toStdString());
    EXPECT_TRUE(phone_->waitDisconnected());
  }
  {  // a presence that says goodbye
    auto task = vet(answer(true));
    ASSERT_TRUE(phone_->waitConnected());
    UserPresenceFields f = phoneFields();
    // The user would say yes here, so the refusal can only come from the presence itself.
    f.presence = false;
    phone_->sendPresence(kPhone, QString(), f);
    EXPECT_FALSE(runAwait(std::move(task)));
    EXPECT_TRUE(phone_->waitDisconnected());
  }
  {  // nobody answers the trust question in time; a late yes changes nothing
    ControllerTimings quick;
    quick.exchangeLimit = 300ms;
    // Copies of a OneShot share one result: the question waits on its captured copy, and
    // completing this one further down resumes it.
    OneShot<bool> userAnswer;
    // Set before the question's first suspension: the lambda's captures are still there.
    auto told = std::make_shared<std::optional<OneShot<void>>>();
    auto task = vet(
        [userAnswer, told](Peer, OneShot<void> exchangeOver) -> QCoro::Task<bool> {
          *told = exchangeOver;
          co_return co_await userAnswer;
        },
        quick);
    ASSERT_TRUE(phone_->waitConnected());
    phone_->sendPresence(kPhone, QString(), phoneFields());
    // Ends after the 300 ms limit although the question is still open, so the exchange does not
    // depend on the user ever answering.
    EXPECT_FALSE(runAwait(std::move(task)));
    // The open question hears that the exchange is over, so its box can go.
    ASSERT_TRUE(told->has_value());
    EXPECT_TRUE(waitUntil([&] { return (*told)->isCompleted(); }));
    userAnswer.complete(true);
    EXPECT_TRUE(phone_->waitDisconnected());
    test::spin(50ms);
    // Unlike an explicit no, a timeout sends no user_kicked, and the late yes must not bring out a
    // presence either.
    EXPECT_EQ(phone_->queuedMessages(), 0u);
  }
}

TEST_F(ControllerTest, BackupPhoneGetsABackupControllerThatCancelsItsLatestSession) {
  UserPresenceFields f = phoneFields();
  // This field in the presence is what makes the exchange build a BackupController.
  f.extraInfo = Json{{"extra_action_type", "backup"}};
  connectPhone(f);
  auto backup = std::dynamic_pointer_cast<BackupController>(controller_);
  ASSERT_TRUE(backup);
  auto record = FileTransferRecord::fromPath(writeFile(QStringLiteral("b.bin"), "b"), kPc, page_);
  auto session = runAwait(controller_->send({record}));
  ASSERT_EQ(backup->currentSession, session);
  // The message names the session "another", yet the record of the current session is cancelled:
  // the id does not choose the target.
  phone_->sendFrame(
      BackupCancelCustomMessage(kPhone, kPc, BackupCancelSession{QStringLiteral("another")})
          .toJson());
  ASSERT_TRUE(waitUntil([&] { return record->state == TransferState::cancelled(); }));
  // Taken after the cancel and before the history request, so any answer to that request would
  // make the final count larger.
  const std::size_t before = phone_->queuedMessages();
  phone_->sendFrame(GetBackupHistoryCustomMessage(kPhone, kPc).toJson());
  test::spin(100ms);
  // Drain what send() put on the wire; nothing answers the history request.
  std::size_t seen = 0;
  while (phone_->nextMessage(100ms)) ++seen;
  EXPECT_EQ(seen, before);
}

TEST_F(ControllerTest, ForcedPresenceRepliesAreRationed) {
  connectPhone(phoneFields());
  UserPresenceFields f = phoneFields();
  // Asks for a reply to every presence, which would give 150 without a limit.
  f.forceResponse = true;
  for (int i = 0; i < 150; ++i) phone_->sendPresence(kPhone, kPc, f);
  // Long enough for the PC to read all 150, but well short of the quiet second that would allow
  // more replies.
  test::spin(300ms);
  int replies = 0;
  while (auto m = phone_->nextMessage(200ms)) {
    if (type(m) == "user_presence") ++replies;
  }
  // The first reply, then a burst of 100; the rest wait for a quiet second.
  EXPECT_EQ(replies, 101);
}

TEST_F(ControllerTest, CloseSaysGoodbyeThenHangsUp) {
  connectPhone(phoneFields());
  // This record was never passed to send, so the controller has no session for it.
  auto record = std::shared_ptr<TransferRecord>(
      FileTransferRecord::fromPath(QStringLiteral("/nowhere"), kPc, {}));
  runAwait(controller_->cancel(record));  // nobody knows it: nothing is sent
  EXPECT_FALSE(phone_->nextMessage(100ms));

  QElapsedTimer clock;
  clock.start();
  // Started but not awaited, so the phone can read the goodbye and time the hang-up while closing
  // is still under way.
  auto closing = controller_->close();
  const auto ack = phone_->nextMessage();
  ASSERT_EQ(type(ack), "user_ack");
  EXPECT_EQ((*ack)["ack_type"], "offline");
  const auto bye = phone_->nextMessage();
  ASSERT_EQ(type(bye), "user_presence");
  EXPECT_EQ((*bye)["presence"], false);
  EXPECT_TRUE(phone_->waitDisconnected());
  // The connection stays up for a while after the goodbye, which gives the phone time to read it
  // before the socket goes.
  EXPECT_GE(clock.elapsed(), 400);
  runAwait(std::move(closing));
  // Closing the controller also stops the shared web server, whose port then reads 0, and
  // withdraws the phone's access.
  EXPECT_EQ(WebFileServer::shared().port(), 0);
  EXPECT_FALSE(WebFileServer::shared().isAllowed(peer_->peerAddress().toString()));
  // Keeps TearDown from closing the same controller a second time.
  controller_.reset();
}

}  // namespace
}  // namespace zelvo
