// Every way a session ends, through the real listener, connect service and page logic: the page
// hears `notConnected` once and closes once, the listener is reset, and the next phone is
// answered.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "connecting/connect_service.h"
#include "connecting/discover_service.h"
#include "connecting/transfer_connect_service.h"
#include "database/history_fixture.h"
#include "host/business_host.h"
#include "host/host.h"
#include "host/profile.h"
#include "host_events/navigation.h"
#include "pages/transfer/transfer_page_controller.h"
#include "support/fake_phone.h"
#include "support/netns.h"
#include "transfer/api/records/file_transfer_record.h"
#include "transfer/webserver/http_server.h"
#include "transfer/webserver/web_file_server.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using namespace std::chrono_literals;
using test::waitUntil;

const QString kPhoneA = QStringLiteral("PHONE-A");
const QString kPhoneB = QStringLiteral("PHONE-B");

Json type(const std::optional<Json>& m) {
  return m ? m->value("msg_type", Json()) : Json("<none>");
}

// The front end's part: a page per connection, closed when its controller asks.
class Pages : public Navigation {
 public:
  explicit Pages(ConnectService& service) : service_(service) {}
  bool hasContext() const override { return true; }

  void openTransferPage(std::shared_ptr<SocketTransferController> controller) override {
    // Connected before the page exists, so a state change made while the page is being set up is
    // counted too.
    QObject::connect(controller.get(), &SocketTransferController::stateChanged,
                     [this](ConnectionState state, const QString&) {
                       if (state == ConnectionState::notConnected) ++notConnected;
                     });
    auto page = std::make_shared<TransferPageController>(
        controller, TransferPageController::Environment::of(&service_, this));
    TransferPageController* raw = page.get();
    // The list may hold the last reference to the page, and closing it directly would destroy the
    // object while it is still emitting the signal. Queuing lets the emission return first. Using
    // the page as context also drops a pending call if the page goes away earlier, and capturing
    // the raw pointer keeps the page from owning itself.
    QObject::connect(
        raw, &TransferPageController::closeRequested, raw, [this, raw] { close(raw); },
        Qt::QueuedConnection);
    // A close request raised in here is queued, so it runs only after the page has been added to
    // `open` and can be found there.
    page->onInitState();
    open.push_back(page);
    // Raised last, so a test that has seen the new count can rely on the page being in `open`.
    ++opened;
  }

  // A page that is no longer listed is ignored, so a repeated request neither disposes of it twice
  // nor raises the count.
  void close(TransferPageController* page) {
    auto it =
        std::find_if(open.begin(), open.end(), [&](const auto& p) { return p.get() == page; });
    if (it == open.end()) return;
    (*it)->onDispose();
    open.erase(it);
    ++closed;
  }

  std::vector<std::shared_ptr<TransferPageController>> open;
  // These totals run through the whole test and are not reset between rounds, so expectations
  // compare them with the number of rounds so far.
  int opened = 0;
  int closed = 0;
  int notConnected = 0;

 private:
  ConnectService& service_;
};

class SessionEndTest : public test::HistoryTest {
 protected:
  void SetUp() override {
    ZELVO_REQUIRE_PRIVATE_NETWORK();
    HistoryTest::SetUp();
    open();
    // This platform's own host on a profile of the test's: every box answered yes.
    host_ = std::make_unique<LinuxHost>(
        HostPaths::forProfile(dir_.filePath(QStringLiteral("profile"))));
    host_->install();
    host_->business().setConfirmPolicy(ConfirmPolicy::Accept);
    host_->profile().setReceivedPath(dir_.filePath(QStringLiteral("recv")));
    // Offers only the loopback address, the one the fake phones dial, so results do not depend on
    // the machine's network interfaces.
    transfer_.options.lister = [] {
      return QList<LocalAddress>{{QHostAddress(QHostAddress::LocalHost),
                                  QHostAddress(QStringLiteral("255.0.0.0")), QStringLiteral("lo"),
                                  1}};
    };
    // Long enough for another phone to connect while a goodbye is still running, and short enough
    // to wait out in each teardown.
    transfer_.options.timings.closeDelay = 600ms;
    service_.setNavigation(&pages_);
  }

  // Tests change their timings before calling this. The assertion leaves only this helper, so a
  // failed start shows up again when a phone gets no answer.
  void startListening() {
    service_.start();
    ASSERT_TRUE(transfer_.server && !transfer_.server->listeningAddresses().isEmpty());
  }

  void TearDown() override {
    // Walks over a copy because close() erases from `open`, which would invalidate the loop's
    // iterators. The copy also keeps the pages alive until the loop is over.
    for (const auto& page : std::vector(pages_.open)) pages_.close(page.get());
    // Goodbyes still running would hand back what the next test's peers hold.
    test::spin(transfer_.options.timings.closeDelay + 300ms);
    // Comes after the wait of 600 + 300 ms, so goodbyes started by closing the pages have had time
    // to finish.
    service_.stop();
    service_.setNavigation(nullptr);
    phones_.clear();
    host_.reset();
    // The file server is reached through a shared instance that outlives the fixture, so its state
    // would otherwise carry over into the next test.
    WebFileServer::resetForTesting();
    HttpServer::resetForTesting();
    HistoryTest::TearDown();
  }

  struct Connected {
    // Borrowed from `phones_`, which owns the phone until teardown; null means that the connection
    // or the hello failed, and the strings are then empty.
    test::FakePhone* phone = nullptr;
    QString pcId;
    QString httpPort;
  };

  // A phone dials and says hello; the PC's answer, or a null phone when none came.
  Connected dial(const QString& id) {
    phones_.push_back(
        test::FakePhone::connectTo(QHostAddress(QHostAddress::LocalHost), kControlPort));
    test::FakePhone* phone = phones_.back().get();
    if (!phone->waitConnected()) return {};
    // The receiver is left empty because the phone does not know the PC's id yet. It learns it
    // from the "from" field of the answer, and a later goodbye is addressed with it.
    phone->sendPresence(id, QString(), test::FakePhone::phoneFields(QStringLiteral("127.0.0.1")));
    const auto hello = phone->nextMessage(3s);
    if (type(hello) != "user_presence") return {};
    return {phone, json::toQString((*hello)["from"].get<std::string>()),
            json::toQString((*hello)["port"].get<std::string>())};
  }

  // Status code of a GET on the file server, the body into `out`.
  int download(const QString& port, const QString& recordId, const QString& out) {
    // Curl runs as a separate process because the server it asks lives in this one. The body goes
    // to the file and only the status code to standard output; if curl cannot start or connect,
    // the result is 0.
    QProcess curl;
    curl.start(QStringLiteral("curl"),
               {QStringLiteral("-s"), QStringLiteral("-o"), out, QStringLiteral("-w"),
                QStringLiteral("%{http_code}"),
                QStringLiteral("http://127.0.0.1:%1/download?recordid=%2").arg(port, recordId)});
    waitUntil([&] { return curl.state() == QProcess::NotRunning; }, 15s);
    return curl.readAllStandardOutput().toInt();
  }

  QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }

  std::unique_ptr<LinuxHost> host_;
  // The order of declaration counts: the service is built from the transfer and discovery objects,
  // and the pages from the service. Destruction runs in reverse, so none of them is left referring
  // to a destroyed one.
  TransferConnectService transfer_;
  DiscoverService discover_;
  ConnectService service_{transfer_, discover_};
  Pages pages_{service_};
  std::vector<std::unique_ptr<test::FakePhone>> phones_;
};

TEST_F(SessionEndTest, EveryEndClosesThePageOnceAndTheNextPhoneIsAnswered) {
  struct Case {
    const char* name;
    std::function<void(const Connected&, Pages&)> end;
  };
  // The four endings differ in who notices first: the phone announces it, the PC's user asks for
  // it, nothing more is said on an open connection, or the socket is aborted without a goodbye.
  const std::vector<Case> cases = {
      {"goodbye from the phone",
       [](const Connected& c, Pages&) {
         UserPresenceFields bye = test::FakePhone::phoneFields(QStringLiteral("127.0.0.1"));
         bye.presence = false;
         c.phone->sendPresence(kPhoneA, c.pcId, bye);
       }},
      {"Disconnect here",
       [](const Connected&, Pages& pages) {
         ASSERT_EQ(pages.open.size(), 1u);
         (void)pages.open.front()->onTapDisconnect();
       }},
      {"silence", [](const Connected&, Pages&) {}},
      {"phone killed", [](const Connected& c, Pages&) { c.phone->socket()->abort(); }},
  };
  // A minute of silence, scaled down.
  transfer_.options.timings.connection.heartbeatInterval = 100ms;
  // The silent round has to end through this limit alone, so it must stay well below the 5 s that
  // the loop waits.
  transfer_.options.timings.connection.silenceLimit = 1500ms;
  startListening();
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same phone id returns in each round, so the end of its earlier session must not stop it
    // from being accepted again. In the third round, for example, `round` is 2 and the page count
    // must reach 3.
    const Connected a = dial(kPhoneA);
    ASSERT_TRUE(a.phone);
    ASSERT_TRUE(waitUntil([&] { return pages_.opened == round + 1; }));
    c.end(a, pages_);
    ASSERT_TRUE(waitUntil([&] { return pages_.notConnected == round + 1; }, 5s));
    ASSERT_TRUE(waitUntil([&] { return pages_.closed == round + 1; }, 5s));
    test::spin(300ms);  // a second report would arrive by now
    // The waits above stop as soon as the expected number is reached, so only this later
    // comparison can catch a duplicate.
    EXPECT_EQ(pages_.notConnected, round + 1);
    EXPECT_EQ(pages_.closed, round + 1);
    ++round;
  }
  // And after all of them, one more phone gets its answer and its page.
  const Connected last = dial(kPhoneB);
  ASSERT_TRUE(last.phone);
  EXPECT_TRUE(waitUntil([&] { return pages_.opened == round + 1; }));
}

TEST_F(SessionEndTest, APhoneThatAttachesDuringTheLastOnesGoodbyeKeepsItsDownloads) {
  startListening();
  const Connected a = dial(kPhoneA);
  ASSERT_TRUE(a.phone);
  ASSERT_TRUE(waitUntil([&] { return pages_.opened == 1; }));
  // Goodbye and hang up at once: the page closes and the listener reopens while the PC's own
  // goodbye still runs.
  UserPresenceFields bye = test::FakePhone::phoneFields(QStringLiteral("127.0.0.1"));
  bye.presence = false;
  a.phone->sendPresence(kPhoneA, a.pcId, bye);
  a.phone->close();
  ASSERT_TRUE(waitUntil([&] { return pages_.closed == 1; }, 3s));

  const Connected b = dial(kPhoneB);
  ASSERT_TRUE(b.phone);
  // Both sessions are given the same port, so the first session's delayed cleanup could take away
  // the server that the second one depends on.
  EXPECT_EQ(b.httpPort, a.httpPort);
  ASSERT_TRUE(waitUntil([&] { return pages_.opened == 2; }));
  // The first page has already been erased, so the front of the list is the second phone's page.
  auto controller = pages_.open.front()->transferController;
  auto record = FileTransferRecord::fromPath(writeFile(QStringLiteral("b.bin"), "bravo"), b.pcId,
                                             pages_.open.front()->dataSource);
  ASSERT_TRUE(test::await(controller->send({record})));

  test::spin(transfer_.options.timings.closeDelay + 300ms);  // the first goodbye is over
  // Checked only after the first goodbye's 600 ms delay has passed, plus 300 ms to spare; the
  // download then shows that the record survived as well as the port.
  EXPECT_EQ(WebFileServer::shared().port(), b.httpPort.toInt());
  const QString out = dir_.filePath(QStringLiteral("pulled"));
  EXPECT_EQ(download(b.httpPort, record->id, out), 200);
  QFile pulled(out);
  ASSERT_TRUE(pulled.open(QIODevice::ReadOnly));
  EXPECT_EQ(pulled.readAll(), "bravo");
}

TEST_F(SessionEndTest, ABrokenAttemptDoesNotHoldTheListener) {
  // Far longer than the 5 s wait below, so the listener must be released by the broken connection
  // itself and not by this timeout.
  transfer_.options.timings.exchangeLimit = 60s;
  startListening();
  for (const bool oversized : {false, true}) {
    SCOPED_TRACE(oversized ? "frame over the limit" : "hung up before a word");
    auto broken = test::FakePhone::connectTo(QHostAddress(QHostAddress::LocalHost), kControlPort);
    ASSERT_TRUE(broken->waitConnected());
    test::spin(100ms);  // accepted and waiting for its presence
    if (oversized) {
      broken->sendRaw(QByteArray::fromHex("0101ffffffff"));
    } else {
      broken->close();
    }
    // In the oversized round the phone keeps its socket open, so the listener has to give up the
    // attempt from its own side.
    ASSERT_TRUE(waitUntil([&] { return !transfer_.server->isConnecting(); }, 5s));
  }
  const Connected next = dial(kPhoneB);
  EXPECT_TRUE(next.phone);
}

}  // namespace
}  // namespace zelvo
