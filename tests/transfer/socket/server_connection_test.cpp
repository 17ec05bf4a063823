/*
 * Checks how ServerConnection admits phones on the control port: one exchange runs at a time,
 * later sockets wait, and a success disables the server until reset. ScriptedExchange stands in
 * for the identity exchange and suspends each call until the test completes its decision, so the
 * states in between can be examined. FakePhone plays the client and shows whether its socket was
 * kept or closed. The remaining tests cover reset, close, destruction during an exchange and the
 * choice of listening addresses.
 */
#include "transfer/socket/server_connection.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "socket_test_support.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo::test {
namespace {

// Keeps a reference to the connection, so a successful exchange leaves the phone's socket with an
// owner other than the server.
struct FakeController : TransferControllerBase {
  std::shared_ptr<SocketConnection> connection;
};

// The identity exchange as a script: every call waits until the test decides it.
class ScriptedExchange {
 public:
  // Failure returns an empty handle, while Throw leaves the coroutine by exception. The server
  // must treat both as a refused phone.
  enum class Outcome { Success, Failure, Throw };

  struct Call {
    QHostAddress localAddress;
    std::shared_ptr<SocketConnection> connection;
    OneShot<Outcome> decision;
  };

  ServerConnection::OnConnection callback() {
    return [this](QHostAddress local, std::shared_ptr<SocketConnection> connection)
               -> QCoro::Task<TransferControllerHandle> {
      // Each call is held by pointer, so references from call() stay valid when the vector grows.
      calls_.push_back(std::make_shared<Call>(Call{local, connection, {}}));
      // The copy shares its state with the stored decision: the test completes one and the
      // coroutine waiting on the other resumes.
      const OneShot<Outcome> decision = calls_.back()->decision;
      const Outcome outcome = co_await decision;
      if (outcome == Outcome::Throw) throw std::runtime_error("exchange blew up");
      if (outcome == Outcome::Failure) co_return TransferControllerHandle();
      auto controller = std::make_shared<FakeController>();
      controller->connection = connection;
      // Holds the controller beyond the exchange, so the connection does not depend on what the
      // server does with the handle.
      controllers_.push_back(controller);
      co_return controller;
    };
  }

  std::size_t calls() const { return calls_.size(); }
  // at() throws on a call that has not happened yet instead of reading past the end.
  Call& call(std::size_t i) { return *calls_.at(i); }

 private:
  std::vector<std::shared_ptr<Call>> calls_;
  std::vector<std::shared_ptr<FakeController>> controllers_;
};

class ServerConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override { ZELVO_REQUIRE_PRIVATE_NETWORK(); }

  // A phone that the listener may turn away at once is not required to see itself connected.
  static std::unique_ptr<FakePhone> phoneOnLoopback(bool mayBeTurnedAway = false) {
    auto phone = FakePhone::connectTo(QHostAddress::LocalHost, kControlPort);
    const bool connected = phone->waitConnected();
    if (!mayBeTurnedAway) {
      EXPECT_TRUE(connected);
    }
    return phone;
  }
};

TEST_F(ServerConnectionTest, SecondPhoneWaitsAndIsServedOnlyAfterAFailedExchange) {
  using Outcome = ScriptedExchange::Outcome;
  struct Case {
    const char* name;
    Outcome first;
    bool secondVetted;
  };
  const Case cases[] = {
      {"first succeeds", Outcome::Success, false},
      {"first fails", Outcome::Failure, true},
      {"first throws", Outcome::Throw, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedExchange exchange;
    // Listening on loopback alone gives exactly one address and needs no peer namespace.
    ServerConnection server(kControlPort, fastTimings(), loopbackLister());
    server.listen(exchange.callback());
    ASSERT_EQ(server.listeningAddresses().size(), 1);

    auto first = phoneOnLoopback();
    ASSERT_TRUE(waitUntil([&] { return exchange.calls() == 1; }));
    EXPECT_TRUE(server.isConnecting());
    auto second = phoneOnLoopback();
    // Sent while the second phone is still queued, so the bytes must be kept until its turn comes.
    second->sendPresence(QStringLiteral("PHONE-2"), QString(), FakePhone::phoneFields("127.0.0.1"));
    spin(200ms);
    EXPECT_EQ(exchange.calls(), 1u);  // the second waits its turn
    EXPECT_FALSE(second->disconnected());
    EXPECT_EQ(exchange.call(0).localAddress, QHostAddress(QHostAddress::LocalHost));

    // Resumes the suspended exchange, and the outcome decides whether the queued phone gets a
    // turn.
    exchange.call(0).decision.complete(c.first);
    if (c.secondVetted) {
      // A refused phone is disconnected, and an exception counts as a refusal instead of ending
      // the runner.
      EXPECT_TRUE(first->waitDisconnected());
      ASSERT_TRUE(waitUntil([&] { return exchange.calls() == 2; }));
      // It is read from the start: its presence, sent while it waited, is its first message.
      auto& connection = *exchange.call(1).connection;
      ASSERT_TRUE(waitUntil([&] { return connection.firstMessage().isCompleted(); }));
      EXPECT_EQ((*connection.firstMessage().value())["from"], "PHONE-2");
      // The second exchange has to finish as well, otherwise isConnecting() would still be true at
      // the end of the case.
      exchange.call(1).decision.complete(Outcome::Failure);
      EXPECT_TRUE(second->waitDisconnected());
    } else {
      ASSERT_TRUE(waitUntil([&] { return server.isDisabled(); }));
      // Left unserved, the second socket is closed rather than kept open.
      EXPECT_TRUE(second->waitDisconnected());
      EXPECT_EQ(exchange.calls(), 1u);
      EXPECT_TRUE(first->isConnected());
    }
    EXPECT_FALSE(server.isConnecting());
  }
}

TEST_F(ServerConnectionTest, ResetLetsTheNextPhoneInAndCloseStopsListening) {
  using Outcome = ScriptedExchange::Outcome;
  ScriptedExchange exchange;
  ServerConnection server(kControlPort, fastTimings(), loopbackLister());
  server.listen(exchange.callback());
  ASSERT_EQ(server.listeningAddresses().size(), 1);

  auto first = phoneOnLoopback();
  ASSERT_TRUE(waitUntil([&] { return exchange.calls() == 1; }));
  exchange.call(0).decision.complete(Outcome::Success);
  ASSERT_TRUE(waitUntil([&] { return server.isDisabled(); }));
  // The server is disabled now and may close the socket before the phone sees itself connected, so
  // only the disconnect is required.
  auto ignored = phoneOnLoopback(true);
  EXPECT_TRUE(ignored->waitDisconnected());

  // Makes the server accept again without another listen() call.
  server.reset();
  EXPECT_FALSE(server.isDisabled());
  auto next = phoneOnLoopback();
  ASSERT_TRUE(waitUntil([&] { return exchange.calls() == 2; }));
  exchange.call(1).decision.complete(Outcome::Failure);
  EXPECT_TRUE(next->waitDisconnected());

  server.close();
  EXPECT_TRUE(server.listeningAddresses().isEmpty());
  auto refused = FakePhone::connectTo(QHostAddress::LocalHost, kControlPort);
  EXPECT_FALSE(refused->waitConnected(2s));
  // The established phone is the controller's, not the listener's: it stays.
  EXPECT_TRUE(first->isConnected());
}

TEST_F(ServerConnectionTest, SocketQueuedBeforeAResetIsHandledByTheOldRunner) {
  using Outcome = ScriptedExchange::Outcome;
  ScriptedExchange exchange;
  ServerConnection server(kControlPort, fastTimings(), loopbackLister());
  server.listen(exchange.callback());
  auto first = phoneOnLoopback();
  ASSERT_TRUE(waitUntil([&] { return exchange.calls() == 1; }));
  auto queued = phoneOnLoopback();
  // Lets the server accept the second socket before the reset. Without the pause it might arrive
  // afterwards and not test the old runner.
  spin(100ms);

  server.reset();
  // A reset alone does not start the queued phone, because the first exchange is still undecided.
  EXPECT_EQ(exchange.calls(), 1u);
  exchange.call(0).decision.complete(Outcome::Failure);
  EXPECT_TRUE(first->waitDisconnected());
  ASSERT_TRUE(waitUntil([&] { return exchange.calls() == 2; }));
  // Both phones share the loopback address, so the port is what identifies the connection as the
  // queued phone's.
  EXPECT_EQ(exchange.call(1).connection->socket()->peerPort(), queued->socket()->localPort());
  exchange.call(1).decision.complete(Outcome::Success);
  // A success reached by the old runner still disables the server, even though the reset came in
  // between.
  ASSERT_TRUE(waitUntil([&] { return server.isDisabled(); }));
  EXPECT_TRUE(queued->isConnected());
}

TEST_F(ServerConnectionTest, AddressThatCannotBeBoundIsSkipped) {
  ScriptedExchange exchange;
  InterfaceLister lister = [] {
    QList<LocalAddress> listed = loopbackLister()();
    // No interface here has this address, so binding to it fails. Placed first, it shows that the
    // failure does not keep later addresses from being tried.
    listed.prepend(LocalAddress{QHostAddress(QStringLiteral("10.99.99.99")),
                                QHostAddress(QStringLiteral("255.255.255.0")),
                                QStringLiteral("none"), 99});
    return listed;
  };
  ServerConnection server(kControlPort, fastTimings(), lister);
  server.listen(exchange.callback());
  EXPECT_EQ(server.listeningAddresses(),
            QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)});
  auto phone = phoneOnLoopback();
  ASSERT_TRUE(waitUntil([&] { return exchange.calls() == 1; }));
  exchange.call(0).decision.complete(ScriptedExchange::Outcome::Failure);
  EXPECT_TRUE(phone->waitDisconnected());
}

TEST_F(ServerConnectionTest, TwoAdaptersListenOnBothAndReportTheAddressUsed) {
  PeerNamespace wifi;
  PeerNamespace ethernet({"zv2", "zv3", "10.77.1.1/24", "10.77.1.2/24"});
  ASSERT_TRUE(wifi.ok()) << wifi.problem();
  ASSERT_TRUE(ethernet.ok()) << ethernet.problem();

  using Outcome = ScriptedExchange::Outcome;
  ScriptedExchange exchange;
  ServerConnection server(kControlPort, fastTimings());  // the system's own listing
  server.listen(exchange.callback());
  const QList<QHostAddress> listening = server.listeningAddresses();
  // One address per link, and loopback is not listed.
  EXPECT_EQ(listening.size(), 2);
  EXPECT_TRUE(listening.contains(wifi.localAddress()));
  EXPECT_TRUE(listening.contains(ethernet.localAddress()));

  auto viaWifi = FakePhone::connectTo(wifi.localAddress(), kControlPort, &wifi);
  ASSERT_TRUE(viaWifi->waitConnected());
  ASSERT_TRUE(waitUntil([&] { return exchange.calls() == 1; }));
  EXPECT_EQ(exchange.call(0).localAddress, wifi.localAddress());
  EXPECT_EQ(exchange.call(0).connection->socket()->peerAddress(), wifi.peerAddress());
  // A failure frees the server for the next phone. A success would disable it before the other
  // adapter was tried.
  exchange.call(0).decision.complete(Outcome::Failure);

  auto viaEthernet = FakePhone::connectTo(ethernet.localAddress(), kControlPort, &ethernet);
  ASSERT_TRUE(viaEthernet->waitConnected());
  ASSERT_TRUE(waitUntil([&] { return exchange.calls() == 2; }));
  EXPECT_EQ(exchange.call(1).localAddress, ethernet.localAddress());
  exchange.call(1).decision.complete(Outcome::Failure);
}

TEST_F(ServerConnectionTest, DestroyedWhileAnExchangeRunsEndsSafely) {
  using Outcome = ScriptedExchange::Outcome;
  ScriptedExchange exchange;
  // Held by pointer so that the test can destroy the server at a chosen moment.
  auto server = std::make_unique<ServerConnection>(kControlPort, fastTimings(), loopbackLister());
  server->listen(exchange.callback());
  auto first = phoneOnLoopback();
  ASSERT_TRUE(waitUntil([&] { return exchange.calls() == 1; }));
  auto queued = phoneOnLoopback();
  spin(100ms);
  server = nullptr;
  EXPECT_TRUE(queued->waitDisconnected());  // dropped with the runner, socket closed
  // The exchange resumes after the server is gone, so its continuation must not rely on the server
  // object. The first phone is still disconnected as after any failure.
  exchange.call(0).decision.complete(Outcome::Failure);
  EXPECT_TRUE(first->waitDisconnected());
  spin(100ms);
  // The queued phone was dropped with the server, so the late failure must not start an exchange
  // for it.
  EXPECT_EQ(exchange.calls(), 1u);
}

}  // namespace
}  // namespace zelvo::test
