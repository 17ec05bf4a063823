/*
 * Runs single connection attempts with SocketConnectingTask::single across a network link to a
 * PeerNamespace and checks how each one ends. controllerAfter supplies the coroutine that wraps
 * the connected socket, and a Gate holds it there until the test lets the exchange finish. An
 * attempt reports through its result, where a null handle means that no controller came out.
 * createCalls_ shows whether an attempt got as far as that coroutine, which separates failures
 * while connecting from failures after it.
 */
#include "transfer/socket/socket_connecting_task.h"

#include <QElapsedTimer>
#include <memory>

#include <gtest/gtest.h>

#include "socket_test_support.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo::test {
namespace {

struct FakeController : TransferControllerBase {
  explicit FakeController(std::shared_ptr<SocketConnection> connection)
      : connection(std::move(connection)) {}
  std::shared_ptr<SocketConnection> connection;
};

class SocketConnectingTaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZELVO_REQUIRE_PRIVATE_NETWORK();
    peer_ = std::make_unique<PeerNamespace>();
    ASSERT_TRUE(peer_->ok()) << peer_->problem();
  }

  // A createController that wraps the socket and succeeds once `gate` opens.
  SocketConnectingTask::CreateController controllerAfter(std::shared_ptr<Gate> gate,
                                                         std::weak_ptr<FakeController>* made) {
    // A lambda coroutine keeps its captures in the closure, not in the coroutine frame. The
    // callable and the fixture must therefore outlive the wait at the gate, because `made` is read
    // after it.
    return [this, gate, made](QTcpSocket* socket) -> QCoro::Task<TransferControllerHandle> {
      // Counted before the wait, so a test can tell that the coroutine was entered while it is
      // still held at the gate.
      ++createCalls_;
      auto connection = std::make_shared<RawSocketClientConnectionImpl>(socket, fastTimings());
      connection->_listenSocketEvent();
      co_await *gate;
      auto controller = std::make_shared<FakeController>(connection);
      // The test gets only a weak reference, since a strong one would itself keep the controller
      // alive and hide whether anyone else still owns it.
      if (made) *made = controller;
      co_return controller;
    };
  }

  static QString text(const QHostAddress& address) { return address.toString(); }

  std::unique_ptr<PeerNamespace> peer_;
  int createCalls_ = 0;
};

TEST_F(SocketConnectingTaskTest, ConnectsFromTheGivenLocalAddressAndYieldsTheController) {
  // A second address on our side of the link: the phone must see the one we chose.
  ASSERT_TRUE(runCommand("ip addr add 10.77.0.5/24 dev zv0"));
  FakePhoneListener phoneSide;
  ASSERT_TRUE(phoneSide.listen(peer_->peerAddress(), kControlPort, peer_.get()));
  auto gate = std::make_shared<Gate>();
  gate->open();

  auto attempt =
      SocketConnectingTask::single(OneShot<void>(), controllerAfter(gate, nullptr),
                                   text(peer_->peerAddress()), QStringLiteral("10.77.0.5"));
  auto phone = phoneSide.waitAccepted();
  ASSERT_TRUE(phone);
  // The address the phone sees is the source address of our connection. Without an explicit bind
  // the kernel picks the source itself, so the added address shows up only if the argument was
  // used.
  EXPECT_EQ(phone->socket()->peerAddress(), QHostAddress(QStringLiteral("10.77.0.5")));
  ASSERT_TRUE(waitUntil([&] { return attempt->result.isCompleted(); }));
  // value() is dereferenced first, so the comparison is on the controller handle and not on the
  // pointer to the result.
  EXPECT_NE(*attempt->result.value(), nullptr);
  EXPECT_EQ(createCalls_, 1);
}

TEST_F(SocketConnectingTaskTest, FailedConnectYieldsNothingAndRecordsTheEvent) {
  // 10.77.0.9 resolves to a station that does not exist: the SYNs vanish without an answer.
  ASSERT_TRUE(runCommand("ip neigh add 10.77.0.9 lladdr 02:00:00:00:00:09 dev zv0 nud permanent"));
  // The lower bound proves that the attempt really waited for its limit, the upper one that it
  // gave up in time. For the silent host, 3000 ms less 5 % is 2850, and 3000 ms plus 5 % is 3150,
  // which leaves 350 ms of slack.
  struct Case {
    const char* name;
    QString host;
    qint64 minMs;
    qint64 maxMs;
  };
  // The production limit of 3 s, with the ±5 % drift of timers and some slack.
  const Case cases[] = {
      {"nothing answers", QStringLiteral("10.77.0.9"), 2850, 3500},
      {"refused", text(peer_->peerAddress()), 0, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Created before the attempt, because it sees only what is logged during its life, and anew
    // for each case, so that the count starts from zero.
    ErrorEvents events;
    QElapsedTimer clock;
    clock.start();
    auto attempt = SocketConnectingTask::single(OneShot<void>(),
                                                controllerAfter(std::make_shared<Gate>(), nullptr),
                                                c.host, text(peer_->localAddress()));
    // The wait is longer than the largest maxMs, so an attempt that ends somewhat late fails on
    // the measured time below and not here.
    ASSERT_TRUE(waitUntil([&] { return attempt->result.isCompleted(); }, 6s));
    const qint64 elapsed = clock.elapsed();
    EXPECT_GE(elapsed, c.minMs);
    EXPECT_LE(elapsed, c.maxMs);
    EXPECT_EQ(*attempt->result.value(), nullptr);
    EXPECT_EQ(events.count("error-connectSocket"), 1);
    EXPECT_EQ(createCalls_, 0);
  }
}

TEST_F(SocketConnectingTaskTest, HostThatIsNotAnIpv4AddressFailsAtOnceWithoutAnEvent) {
  // Covers an empty host, a name, an IPv6 address, an octet above 255 and an address of three
  // parts. The last one matters because inet_aton-style parsers accept it and read 10.77.0 as
  // 10.77.0.0.
  for (const QString& host : {QString(), QStringLiteral("phone.local"), QStringLiteral("::1"),
                              QStringLiteral("300.1.2.3"), QStringLiteral("10.77.0")}) {
    SCOPED_TRACE(host.toStdString());
    ErrorEvents events;
    auto attempt = SocketConnectingTask::single(OneShot<void>(),
                                                controllerAfter(std::make_shared<Gate>(), nullptr),
                                                host, text(peer_->localAddress()));
    // Checked without waiting, so the result must already be complete when single returns.
    ASSERT_TRUE(attempt->result.isCompleted());
    EXPECT_EQ(*attempt->result.value(), nullptr);
    spin(50ms);
    // Checks the total and not one name, so a transfer error event of another kind would fail the
    // test too.
    EXPECT_EQ(events.size(), 0u);
  }
  EXPECT_EQ(createCalls_, 0);
}

TEST_F(SocketConnectingTaskTest, CancelDuringCreateControllerEndsAtOnceAndDropsTheLateController) {
  FakePhoneListener phoneSide;
  ASSERT_TRUE(phoneSide.listen(peer_->peerAddress(), kControlPort, peer_.get()));
  auto gate = std::make_shared<Gate>();
  std::weak_ptr<FakeController> made;
  OneShot<void> cancel;
  auto attempt =
      SocketConnectingTask::single(cancel, controllerAfter(gate, &made), text(peer_->peerAddress()),
                                   text(peer_->localAddress()));
  auto phone = phoneSide.waitAccepted();
  ASSERT_TRUE(phone);
  // The phone can accept before our side has handled the connect. Waiting for the coroutine makes
  // sure that the cancel hits the exchange and not the connecting phase.
  ASSERT_TRUE(waitUntil([&] { return createCalls_ == 1; }));

  QElapsedTimer clock;
  clock.start();
  cancel.complete();
  ASSERT_TRUE(waitUntil([&] { return attempt->result.isCompleted(); }, 1s));
  EXPECT_LT(clock.elapsed(), 100);
  EXPECT_EQ(*attempt->result.value(), nullptr);
  // The gate is still closed here, so the disconnect comes from the cancel and not from the
  // coroutine running to its end.
  EXPECT_TRUE(phone->waitDisconnected());

  // The exchange finishes later: its controller is handed to nobody.
  gate->open();
  ASSERT_TRUE(waitUntil([&] { return createCalls_ == 1 && made.expired(); }));
  EXPECT_EQ(*attempt->result.value(), nullptr);
}

TEST_F(SocketConnectingTaskTest, AlreadyCancelledAttemptDoesNotConnect) {
  FakePhoneListener phoneSide;
  ASSERT_TRUE(phoneSide.listen(peer_->peerAddress(), kControlPort, peer_.get()));
  OneShot<void> cancel;
  cancel.complete();
  auto attempt =
      SocketConnectingTask::single(cancel, controllerAfter(std::make_shared<Gate>(), nullptr),
                                   text(peer_->peerAddress()), text(peer_->localAddress()));
  ASSERT_TRUE(attempt->result.isCompleted());
  EXPECT_EQ(*attempt->result.value(), nullptr);
  // The phone is listening, so a connection would be accepted if one were made; without a listener
  // this check would prove nothing.
  EXPECT_FALSE(phoneSide.waitAccepted(300ms));
}

}  // namespace
}  // namespace zelvo::test
