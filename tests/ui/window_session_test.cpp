// The windowed client as a person meets it, offscreen, with phones in a second network
// namespace: a phone connects and the transfer page opens; it offers a photo and a folder, which
// arrive; a file dropped on the page reaches the phone with the same bytes; the phone says
// goodbye and the home page is back; a second phone then connects.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "app/app_root.h"
#include "app/window/window_client.h"
#include "connecting/transfer_connect_service.h"
#include "host/host.h"
#include "host/profile.h"
#include "host/shell_host.h"
#include "host/trusted_devices.h"
#include "host_events/platform_mediator.h"
#include "hostile_names.h"
#include "hotspot/hotspot_service.h"
#include "l10n/app_localizations.h"
#include "pages/navigator.h"
#include "pages/routes.h"
#include "pages/transfer/transfer_activity.h"
#include "pages/transfer/transfer_page_controller.h"
#include "support/await.h"
#include "support/fake_phone.h"
#include "support/netns.h"
#include "support/no_access_point.h"
#include "support/phone_file_server.h"
#include "transfer/message/content_items_message.h"
#include "transfer/message/content_notify_message.h"
#include "transfer/message/contents_session_message.h"
#include "transfer/webserver/http_server.h"
#include "transfer/webserver/web_file_server.h"
#include "ui/host/main_window.h"
#include "ui/pages/transfer/transfer_list.h"
#include "ui/pages/transfer/transfer_page.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using namespace std::chrono_literals;
using test::NoAccessPoint;
using test::waitUntil;

// SetUp adds PHONE-A to the trusted devices and leaves PHONE-B out, so only the first connects
// without a trust box.
const QString kPhoneA = QStringLiteral("PHONE-A");
const QString kPhoneB = QStringLiteral("PHONE-B");

// One flat colour, encoded in memory. JPEG is lossy, so a test that looks at pixels must allow a
// small difference, while a test of the transfer can compare the encoded bytes exactly.
QByteArray photoBytes() {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(QColor(40, 120, 220));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  return bytes;
}

// Every object of `json` (at any depth, also inside texts that hold JSON, as "message" does)
// that carries "record_id".
void collectRecords(const Json& json, std::vector<Json>& out) {
  // With exceptions switched off, text that is not JSON parses to a discarded value, which is
  // neither object nor array, and is dropped. A text such as "123" parses to a number and is
  // dropped too. A "message" text holding {"record_id": "R1"} is followed and yields that inner
  // object.
  if (json.is_string()) {
    const Json inner = Json::parse(json.get<std::string>(), nullptr, false);
    if (inner.is_object() || inner.is_array()) collectRecords(inner, out);
  } else if (json.is_object()) {
    // A match does not end the descent: records nested inside a record are collected too, after
    // the one that holds them.
    if (json.contains("record_id")) out.push_back(json);
    for (const auto& [key, value] : json.items()) collectRecords(value, out);
  } else if (json.is_array()) {
    for (const auto& value : json) collectRecords(value, out);
  }
}

// Runs the whole client in this process, with a fake phone and its file server on the peer side of
// the network. The tests share the dialling helpers and rely on TearDown to take everything apart
// in order.
class WindowSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZELVO_REQUIRE_PRIVATE_NETWORK();
    peer_ = std::make_unique<test::PeerNamespace>();
    // A skip or a failed assertion here still leads to TearDown, which is why that checks its
    // pointers before use.
    if (!peer_->ok()) GTEST_SKIP() << peer_->problem();
    HotspotService::resetForTesting();
    root_ = std::make_unique<AppRoot>(HostPaths::forProfile(dir_.filePath(QStringLiteral("pc"))));
    noAccessPoint_ = std::make_unique<NoAccessPoint>(root_->host().host().network());
    root_->host().host().replace({.network = noAccessPoint_.get()});
    // A false result means that the choices were accepted. Received files go to "in" under the
    // temporary folder, not to a folder of the user.
    ASSERT_FALSE(root_->applyChoices(QStringLiteral("Desk"), receiveDir()));
    // The first phone was let in before; the second is asked about (and accepted) below.
    root_->host().trustedDevices().add({kPhoneA, QStringLiteral("Pixel 8"), 2, 0});
    client_ = std::make_unique<WindowClient>(*root_, QStringList{});
    client_->show();
    // Showing the window only starts the set-up. The shared server may still be null or have no
    // address at first, and a phone that dialled then would find nobody listening.
    ASSERT_TRUE(waitUntil(
        [] {
          const auto& server = TransferConnectService::shared().server;
          return server && !server->listeningAddresses().isEmpty();
        },
        10s))
        << "the home page's set-up never started the listener";
    // Created inside the peer's namespace, because a socket belongs to the network namespace in
    // which it is opened. The PC then has to cross the network to fetch a file.
    files_ = peer_->inPeer([] { return std::make_unique<test::PhoneFileServer>(); });
  }

  // Phones and their files go first, then the client, then the root it was built on. The shutdowns
  // are awaited before their objects are destroyed. The process-wide services are reset last, when
  // nothing here uses them any more, so the next test starts with fresh ones.
  void TearDown() override {
    phones_.clear();
    files_.reset();
    if (client_) test::runAwait(client_->shutDown());
    client_.reset();
    if (root_) test::runAwait(root_->stop());
    root_.reset();
    WebFileServer::resetForTesting();
    HttpServer::resetForTesting();
    HotspotService::resetForTesting();
  }

  QString receiveDir() const { return dir_.filePath(QStringLiteral("in")); }
  Navigator& navigator() const { return client_->navigator(); }
  // Null while the window holds no transfer page, so the tests also use it to ask whether the page
  // is there.
  TransferPage* page() const { return client_->window().findChild<TransferPage*>(); }
  // Null when the page on top has another kind of controller; call it once the transfer page is
  // known to be on top.
  TransferPageController* pageController() const {
    return qobject_cast<TransferPageController*>(navigator().top().controller.get());
  }

  // What a phone knows after the greeting. `socket` is borrowed from phones_ and is null when
  // dialling failed; the id and port are those the PC sent in its own presence, needed to address
  // it and to download from it.
  struct Phone {
    test::FakePhone* socket = nullptr;
    QString pcId;
    QString pcPort;
  };

  // Connects, announces the phone and waits for the PC's presence in return. An empty result
  // stands for a failed connection or for silence, so callers assert on `socket` first.
  Phone dial(const QString& id, const QString& name = {}) {
    // phones_ holds pointers to the phones, so the bare pointer taken below stays valid when the
    // vector grows for the next one.
    phones_.push_back(test::FakePhone::connectTo(peer_->localAddress(), kControlPort, peer_.get()));
    test::FakePhone* phone = phones_.back().get();
    if (!phone->waitConnected()) return {};
    UserPresenceFields fields = test::FakePhone::phoneFields(peer_->peerAddress().toString());
    // The phone advertises the port of the shared file server, which is where the PC comes to pull
    // what this phone offers.
    fields.port = QString::number(files_->port());
    // An explicit name wins; otherwise PHONE-A is Ana and any other id is Ben.
    fields.userName = !name.isEmpty() ? name
                      : id == kPhoneA ? QStringLiteral("Ana")
                                      : QStringLiteral("Ben");
    fields.deviceModel = QStringLiteral("Pixel 8");
    // The PC's id is still unknown, so the second argument stays empty; the answer's "from"
    // supplies it for later messages.
    phone->sendPresence(id, QString(), fields);
    // Other messages that arrive first are skipped. The 10 seconds apply to each message, not to
    // the whole loop, which gives up once one wait ends with nothing.
    for (std::optional<Json> m; (m = phone->nextMessage(10s));) {
      if (m->value("msg_type", std::string()) == "user_presence")
        return {phone, json::toQString((*m)["from"].get<std::string>()),
                json::toQString((*m)["port"].get<std::string>())};
    }
    return {};
  }

  // Accepts the trust box the window shows for a phone it does not know yet, whenever it
  // appears; counts the boxes.
  void acceptTrustBoxes() {
    trustBoxes_.setInterval(50);
    QObject::connect(&trustBoxes_, &QTimer::timeout, [this] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(top);
        if (!box || !box->isVisible()) continue;
        for (QAbstractButton* button : box->buttons()) {
          if (button->text() == l10n::text("dialogAccept")) {
            ++trustBoxesAccepted_;
            button->click();
            // Stops after one click, because closing the box may destroy widgets that the list
            // being walked still points to.
            return;
          }
        }
      }
    });
    trustBoxes_.start();
  }

  // Members are destroyed in reverse order, so the folder is removed only after everything that
  // may still have files in it.
  QTemporaryDir dir_;
  std::unique_ptr<test::PeerNamespace> peer_;
  std::unique_ptr<NoAccessPoint> noAccessPoint_;
  std::unique_ptr<AppRoot> root_;
  std::unique_ptr<WindowClient> client_;
  std::unique_ptr<test::PhoneFileServer> files_;
  std::vector<std::unique_ptr<test::FakePhone>> phones_;
  QTimer trustBoxes_;
  int trustBoxesAccepted_ = 0;
};

// One long session in which each stage builds on the one before: the download needs the open
// connection, and the second phone needs the first to have left.
TEST_F(WindowSessionTest, APhoneSessionFromConnectToGoodbyeAndTheNextPhone) {
  const Phone a = dial(kPhoneA);
  ASSERT_TRUE(a.socket) << "the PC did not answer the first phone";
  ASSERT_TRUE(waitUntil([&] { return navigator().top().name == routes::kTransfer && page(); }))
      << navigator().names().join(u' ').toStdString();
  // names() runs from the bottom of the stack to the top, so the entry at size - 2 is the page
  // under the transfer page. If the stack held a single page, value() would give an empty string
  // and the check would fail instead of reading out of range.
  const QStringList belowTransfer = navigator().names();
  EXPECT_TRUE(routes::isHome(belowTransfer.value(belowTransfer.size() - 2)));

  // A photo and a folder of two files.
  const QByteArray photo = photoBytes();
  // The files are put on the server before they are announced, since the PC may start pulling as
  // soon as it reads the offer. The paths are the same as the ids sent below.
  files_->serve(QStringLiteral("/sdcard/DCIM/beach.jpg"), photo);
  files_->serve(QStringLiteral("/sdcard/Notes/a.txt"), "alpha");
  files_->serve(QStringLiteral("/sdcard/Notes/b.txt"), "bravo!");
  const QString sid = QStringLiteral("S1");
  a.socket->sendFrame(ContentsSessionMessage(2, kPhoneA, sid, a.pcId).toJson());
  ContentItem item;
  item.recordId = QStringLiteral("R1");
  item.sid = sid;
  item.type = MediaType::photo;
  item.rawfilename = QStringLiteral("beach.jpg");
  item.id = QStringLiteral("/sdcard/DCIM/beach.jpg");
  item.filepath = item.id;
  // The size of the encoded JPEG, the same bytes the server hands out, not that of the 64x48
  // pixels.
  item.filesize = photo.size();
  item.time = 1700000000000;
  a.socket->sendFrame(ContentItemsMessage(kPhoneA, a.pcId, {item}).toJson());
  ContentCollectionChild folder;
  folder.id = QStringLiteral("/sdcard/Notes");
  folder.name = QStringLiteral("Notes");
  // 5 bytes of "alpha" and 6 of "bravo!" make 11; keep this in step with the served contents.
  folder.size = 11;
  folder.itemCount = 2;
  ContentCollectionChildNode tree;
  tree.isCollection = true;
  tree.id = folder.id;
  tree.name = folder.name;
  // The child list is optional and starts absent, so it has to be created before the loop can
  // append to it.
  tree.children.emplace();
  for (const char* name : {"a.txt", "b.txt"}) {
    ContentCollectionChildNode file;
    file.name = QString::fromLatin1(name);
    // Gives "/sdcard/Notes/a.txt" and "/sdcard/Notes/b.txt", the very paths served above.
    file.id = folder.id + QLatin1Char('/') + file.name;
    tree.children->push_back(file);
  }
  folder.tree = tree;
  ContentCollectionRecord entry;
  entry.recordId = QStringLiteral("C1");
  entry.sid = sid;
  entry.timestamp = 1700000000001;
  entry.collection = folder;
  ContentNotifyMessage notify;
  notify.basic().newPacket(kPhoneA, QStringLiteral("contents_notify"), a.pcId);
  notify.collection().records = {entry};
  a.socket->sendFrame(notify.toJson());

  TransferPageController* controller = pageController();
  ASSERT_TRUE(controller);
  // The models are of several kinds, so the cast picks out the file entries before their state is
  // read. Shared pointers keep the entries alive for the checks that follow.
  const auto finishedEntries = [controller] {
    std::vector<std::shared_ptr<TransferFileEntry>> done;
    for (const auto& model : controller->models())
      if (auto file = std::dynamic_pointer_cast<TransferFileEntry>(model);
          file && file->item.state == TransferState::finished())
        done.push_back(file);
    return done;
  };
  // The folder counts as one entry however many files it holds, so the photo and the folder make
  // 2.
  ASSERT_TRUE(waitUntil([&] { return finishedEntries().size() == 2; }, 20s));
  for (const auto& done : finishedEntries()) {
    ASSERT_TRUE(done->item.path) << done->item.name.toStdString();
    if (done->item.name == QLatin1String("beach.jpg")) {
      QFile saved(*done->item.path);
      ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
      EXPECT_EQ(saved.readAll(), photo);
      // The list, widened by the session, drew the saved photo's thumbnail.
      TransferListView* list = page()->list();
      ASSERT_TRUE(list && list->isVisible());
      EXPECT_TRUE(waitUntil([&] { return list->pictures().decodeCount() >= 1; }));
      QPixmap thumbnail;
      // The thumbnail may not be ready on the first request, so the same request is repeated until
      // it reports ready and has filled in the pixmap.
      EXPECT_TRUE(waitUntil([&] {
        return list->pictures().thumbnail(*done->item.path, QSize(40, 40),
                                          list->devicePixelRatioF(),
                                          &thumbnail) == TransferPictures::Thumbnail::ready;
      }));
      // The photo was filled with (40, 120, 220). The margin of 12 leaves room for JPEG loss and
      // scaling, yet still tells the photo from a placeholder of another colour.
      const QColor centre =
          thumbnail.toImage().pixelColor(thumbnail.width() / 2, thumbnail.height() / 2);
      EXPECT_NEAR(centre.blue(), 220, 12);
      EXPECT_NEAR(centre.red(), 40, 12);
    } else {
      EXPECT_TRUE(done->item.isCollection);
      EXPECT_TRUE(QFile::exists(*done->item.path + QStringLiteral("/b.txt")));
    }
  }

  // A file dropped on the page is offered to the phone, which pulls it.
  const QString dropped = dir_.filePath(QStringLiteral("for phone.bin"));
  // The bytes repeat every 251 places (0, 138, 25, ...), a length that does not divide 1024, so a
  // lost or swapped block would shift the pattern and show in the comparison. Near the end i *
  // 7919 passes 2.4 billion, more than a 32-bit int holds; `i` must stay a qsizetype, 64 bits wide
  // on a 64-bit build.
  QByteArray body(300 * 1024, Qt::Uninitialized);
  for (qsizetype i = 0; i < body.size(); ++i) body[i] = static_cast<char>((i * 7919) % 251);
  {
    // The scope closes the file and so flushes it, before the drop lets anyone read it.
    QFile f(dropped);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(body);
  }
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(dropped)});
  // As a drag from the file manager arrives: enter, then drop, on whatever lies under the
  // pointer (Qt hands it on to the parents that take drops).
  const QPoint at(200, 300);
  // childAt() gives null where no child covers the point; the page itself is then the target.
  // Positions in an event are relative to its receiver, hence the mapping from the page.
  QWidget* under = page()->childAt(at);
  QWidget* target = under ? under : page();
  const QPoint local = target->mapFrom(page(), at);
  QDragEnterEvent enter(local, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(local), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  EXPECT_TRUE(drop.isAccepted()) << "the page took no drop";
  QString recordId;
  // The offer may come after other messages and may sit deep inside one. Each record is searched
  // as text for the file's name, so the test does not depend on which field carries it.
  for (std::optional<Json> m; recordId.isEmpty() && (m = a.socket->nextMessage(10s));) {
    std::vector<Json> records;
    collectRecords(*m, records);
    for (const Json& r : records)
      if (r.dump().find("for phone.bin") != std::string::npos)
        recordId = json::toQString(r["record_id"].get<std::string>());
  }
  ASSERT_FALSE(recordId.isEmpty()) << "the dropped file was never offered";
  const QString pulled = dir_.filePath(QStringLiteral("pulled"));
  QProcess curl;
  // A child process inherits the network namespace of the thread that starts it. Waiting for the
  // start inside the call makes sure curl is launched on the phone's side, before the thread
  // returns to the PC's.
  peer_->inPeer([&] {
    curl.start(QStringLiteral("curl"),
               {QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("-o"), pulled,
                QStringLiteral("http://%1:%2/download?recordid=%3")
                    .arg(peer_->localAddress().toString(), a.pcPort, recordId)});
    curl.waitForStarted();
  });
  ASSERT_TRUE(waitUntil([&] { return curl.state() == QProcess::NotRunning; }, 20s));
  // With -f curl exits with an error for an HTTP failure, instead of saving the error page as if
  // it were the file.
  EXPECT_EQ(curl.exitCode(), 0);
  QFile got(pulled);
  ASSERT_TRUE(got.open(QIODevice::ReadOnly));
  EXPECT_EQ(got.readAll(), body);

  // Goodbye: the home page is back.
  UserPresenceFields bye = test::FakePhone::phoneFields(peer_->peerAddress().toString());
  // The goodbye is an ordinary presence message with this flag turned off.
  bye.presence = false;
  a.socket->sendPresence(kPhoneA, a.pcId, bye);
  ASSERT_TRUE(waitUntil([&] { return routes::isHome(navigator().top().name); }, 10s));
  // The navigator can name the home page before the old widget is gone, so its removal from the
  // window is waited for separately.
  EXPECT_TRUE(waitUntil([&] { return page() == nullptr; }));

  // A phone the PC has not met: asked about, let in, its page shown.
  acceptTrustBoxes();
  const Phone b = dial(kPhoneB);
  ASSERT_TRUE(b.socket) << "the PC did not answer the second phone";
  // Exactly one box: PHONE-A must not have raised any, and PHONE-B must not be asked about twice.
  EXPECT_EQ(trustBoxesAccepted_, 1);
  EXPECT_TRUE(waitUntil([&] { return navigator().top().name == routes::kTransfer && page(); }));
}

// A device on the network chooses its own name, and the names of the files it offers. The trust
// prompt, the disconnect prompt and the transfer list show them as they are: a name written as
// markup cannot restyle a question the user answers.
// Kept running in the background: the window is hidden, yet a phone connects, its file arrives,
// the tray's state follows it, and opening the window shows the transfer page.
TEST_F(WindowSessionTest, WithTheWindowHiddenAPhoneStillConnectsAndItsFilesArrive) {
  // SetUp has shown the window and waited for the listener; only then is it hidden, so the session
  // below runs entirely without it.
  client_->window().hide();
  TransferActivity& activity = client_->activity();
  // Listens from before the phone connects, so an early or repeated signal would be counted.
  QSignalSpy received(&activity, &TransferActivity::filesReceived);
  EXPECT_EQ(activity.statusText(), l10n::text("desktopTrayReady"));

  const Phone a = dial(kPhoneA);
  ASSERT_TRUE(a.socket) << "the PC did not answer the phone";
  ASSERT_TRUE(waitUntil([&] { return navigator().top().name == routes::kTransfer; }));
  EXPECT_EQ(activity.peerName(), QStringLiteral("Ana"));

  const QByteArray photo = photoBytes();
  files_->serve(QStringLiteral("/sdcard/DCIM/beach.jpg"), photo);
  const QString sid = QStringLiteral("S1");
  a.socket->sendFrame(ContentsSessionMessage(1, kPhoneA, sid, a.pcId).toJson());
  ContentItem item;
  item.recordId = QStringLiteral("R1");
  item.sid = sid;
  item.type = MediaType::photo;
  item.rawfilename = QStringLiteral("beach.jpg");
  item.id = QStringLiteral("/sdcard/DCIM/beach.jpg");
  item.filepath = item.id;
  item.filesize = photo.size();
  item.time = 1700000000000;
  a.socket->sendFrame(ContentItemsMessage(kPhoneA, a.pcId, {item}).toJson());

  ASSERT_TRUE(waitUntil([&] { return received.size() == 1; }, 20s));
  // The signal carries the number of files, their total bytes and a name, in that order.
  EXPECT_EQ(received.at(0).at(0).toInt(), 1);
  EXPECT_EQ(received.at(0).at(1).toLongLong(), photo.size());
  EXPECT_EQ(received.at(0).at(2).toString(), QStringLiteral("beach.jpg"));
  // The count of running transfers must be back at 0, and the tray text must name the phone again
  // instead of a transfer.
  EXPECT_EQ(activity.receiving(), 0);
  EXPECT_EQ(activity.statusText(), l10n::format("desktopTrayConnected", {QStringLiteral("Ana")}));
  // Checked before openWindow(), to prove that neither the connection nor the file brought the
  // window up by itself.
  EXPECT_FALSE(client_->window().isVisible());

  client_->presence().openWindow();
  EXPECT_TRUE(client_->window().isVisible());
  ASSERT_TRUE(page());
  EXPECT_TRUE(waitUntil([&] { return page()->isVisible(); }));
}

TEST_F(WindowSessionTest, PeerChosenTextIsShownLiterally) {
  // Returns the visible message box, waiting up to 10 seconds for one to appear, or null if none
  // does.
  const auto openBox = [] {
    QMessageBox* found = nullptr;
    waitUntil(
        [&] {
          for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) found = box;
          return found != nullptr;
        },
        10s);
    return found;
  };
  const auto click = [](QMessageBox* box, const QString& text) {
    for (QAbstractButton* button : box->buttons())
      if (button->text() == text) button->click();
  };

  const QStringList names = test::hostileNames();
  for (int n = 0; n < names.size(); ++n) {
    SCOPED_TRACE(names[n].toStdString());
    phones_.push_back(test::FakePhone::connectTo(peer_->localAddress(), kControlPort, peer_.get()));
    test::FakePhone* phone = phones_.back().get();
    ASSERT_TRUE(phone->waitConnected());
    UserPresenceFields fields = test::FakePhone::phoneFields(peer_->peerAddress().toString());
    fields.userName = names[n];
    // A new id for each round, STRANGER-0, STRANGER-1 and so on, so the PC meets an unknown device
    // each time and has to ask.
    phone->sendPresence(QStringLiteral("STRANGER-%1").arg(n), QString(), fields);
    QMessageBox* trust = openBox();
    ASSERT_TRUE(trust) << "no trust prompt";
    // Plain text format is what keeps Qt from guessing: by default a message box treats text that
    // looks like markup as rich text.
    EXPECT_EQ(trust->textFormat(), Qt::PlainText);
    test::expectShownLiterally(trust, names[n]);
    click(trust, l10n::text("dialogDecline"));
    EXPECT_TRUE(phone->waitDisconnected(10s));
    ASSERT_TRUE(waitUntil([&] { return !openBox(); }));
  }

  // A trusted phone with such a name, offering a file with such a name.
  const QString name = names[0];
  // PHONE-A is already trusted, so no box appears and the hostile name goes straight on to the
  // transfer page.
  const Phone a = dial(kPhoneA, name);
  ASSERT_TRUE(a.socket);
  ASSERT_TRUE(waitUntil([&] { return navigator().top().name == routes::kTransfer && page(); }));
  const QString sid = QStringLiteral("S9");
  a.socket->sendFrame(ContentsSessionMessage(1, kPhoneA, sid, a.pcId).toJson());
  ContentItem item;
  item.recordId = QStringLiteral("R9");
  item.sid = sid;
  item.type = MediaType::file;
  // Uses the third name, so hostileNames() must give at least three, and this one must contain the
  // "evil.example" by which the row is found below.
  item.rawfilename = names[2] + QStringLiteral(".txt");
  item.id = QStringLiteral("/sdcard/x.txt");
  item.filepath = item.id;
  item.filesize = 5;
  item.time = 1700000000000;
  files_->serve(item.id, "hello");
  a.socket->sendFrame(ContentItemsMessage(kPhoneA, a.pcId, {item}).toJson());
  TransferListView* list = nullptr;
  // The list and its model can appear later than the page, so both are checked before the rows are
  // counted.
  ASSERT_TRUE(waitUntil([&] {
    list = page()->list();
    return list && list->model() && list->model()->rowCount() >= 2;
  }));
  // Without this flag the test would pass when no row matched, as the tooltip check would then
  // never run.
  bool listed = false;
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    const QModelIndex index = list->model()->index(row, 0);
    if (!index.data(Qt::DisplayRole).toString().contains(QStringLiteral("evil.example"))) continue;
    listed = true;
    test::expectToolTipLiterally(index.data(Qt::ToolTipRole).toString(),
                                 index.data(Qt::DisplayRole).toString());
  }
  EXPECT_TRUE(listed) << "the offered file is not in the list";
  const auto* peerName = page()->findChild<QLabel*>(QStringLiteral("peerName"));
  ASSERT_TRUE(peerName);
  EXPECT_EQ(peerName->textFormat(), Qt::PlainText);
  // Shortened to fit, the whole name is its tip.
  if (!peerName->toolTip().isEmpty()) test::expectToolTipLiterally(peerName->toolTip(), name);

  // Disconnecting asks with the peer's name in the question.
  auto asking = pageController()->onTapDisconnect();
  QMessageBox* disconnect = openBox();
  ASSERT_TRUE(disconnect) << "no disconnect prompt";
  EXPECT_EQ(disconnect->textFormat(), Qt::PlainText);
  test::expectShownLiterally(disconnect, name);
  click(disconnect, l10n::text("dialogCancel"));
  // Cancelling lets the pending call finish. It is awaited so that it does not outlive the page
  // and controller it works on.
  test::runAwait(std::move(asking));
}

// Quit and the window's close end the program through the same shutDown: the connected phone
// hears the goodbye before the program is gone.
TEST_F(WindowSessionTest, EndingTheWindowSaysGoodbyeToTheConnectedPhone) {
  const Phone a = dial(kPhoneA);
  ASSERT_TRUE(a.socket);
  ASSERT_TRUE(waitUntil([&] { return navigator().top().name == routes::kTransfer && page(); }));
  // TearDown calls shutDown() again on this same client, so a second call has to be harmless.
  test::runAwait(client_->shutDown());
  bool acked = false;
  bool offline = false;
  // Accepts the two messages in either order and ignores others. It stops when both were seen or
  // when 5 seconds pass without a message.
  for (std::optional<Json> m; !(acked && offline) && (m = a.socket->nextMessage(5s));) {
    const std::string type = m->value("msg_type", std::string());
    if (type == "user_ack") acked = true;
    // A presence message without the field counts as online, so only an explicit false is taken as
    // the goodbye.
    if (type == "user_presence" && m->value("presence", Json(true)) == Json(false)) offline = true;
  }
  EXPECT_TRUE(acked) << "no user_ack";
  EXPECT_TRUE(offline) << "no offline presence";
}

// After an installation the window opens on the guide, where no page owns the close button; the
// desktop's close must still end it (nothing else has been started yet).
TEST(WindowClientTest, TheGuideClosesWithTheWindowsCloseButton) {
  QTemporaryDir dir;
  PlatformMediator::resetForTesting();
  // The client keeps using the root, so it is declared after it, and is shut down before it, to be
  // destroyed first.
  AppRoot root(HostPaths::forProfile(dir.filePath(QStringLiteral("pc"))));
  WindowClient client(root, {QStringLiteral("/installation")});
  client.show();
  ASSERT_TRUE(waitUntil([&] { return client.window().isVisible(); }));
  EXPECT_EQ(client.navigator().top().name, routes::kFirst);
  client.window().close();  // what the desktop's close button and Alt+F4 send
  EXPECT_TRUE(waitUntil([&] { return !client.window().isVisible(); }));
  test::runAwait(client.shutDown());
  test::runAwait(root.stop());
  PlatformMediator::resetForTesting();
}

}  // namespace
}  // namespace zelvo
