// Control connections over loopback, inside a private network namespace that the binary enters
// before anything else runs: presence round trip, message throughput both ways, and a burst of
// 200 sockets against the listener (time until all are handled, descriptors before and after).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <vector>

#include "support/await.h"
#include "support/netns.h"
#include "transfer/message/user_presence_message.h"
#include "transfer/socket/server_connection.h"
#include "transfer/socket/socket_connection.h"

// Measures control connections with both ends in this one process. The first two benchmarks open a
// ConnectedPair and talk over its two ends; the third starts a ServerConnection and opens plain
// sockets against it. Each begins with ready(), which checks the network and creates the
// application object that sockets need. Results arrive through callbacks that bump local counters,
// and test::waitUntil watches those counters until the expected number is reached or time runs
// out.
ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace {

using namespace zelvo;
using namespace std::chrono_literals;

// Kept for the whole run: sockets and timers need it; never destroyed, so no exit-order issues.
void ensureApplication() {
  static QCoreApplication* app = [] {
    static int argc = 1;
    static char name[] = "connection_bench";
    static char* argv[] = {name, nullptr};
    auto* created = new QCoreApplication(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zelvo.*=false"));
    return created;
  }();
  (void)app;
}

// On failure the state is already marked as skipped, so a caller only has to return.
bool ready(benchmark::State& state) {
  const auto& network = test::enterPrivateNetwork();
  if (!network.ok) {
    state.SkipWithError(("no private network: " + network.problem).c_str());
    return false;
  }
  ensureApplication();
  return true;
}

int openDescriptors() {
  // QDir also counts "." and "..", hence the 2.
  return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).count()) - 2;
}

// Two SocketConnections on one loopback TCP connection: the PC's and the phone's.
struct ConnectedPair {
  // Declared first and therefore destroyed last, after both connections.
  QTcpServer server;
  std::shared_ptr<SocketConnection> pc;
  std::shared_ptr<SocketConnection> phone;

  bool open() {
    // Port 0 lets the system pick a free port, which serverPort() then reports to the phone's
    // side.
    if (!server.listen(QHostAddress::LocalHost, 0)) return false;
    auto* phoneSocket = new QTcpSocket();
    phoneSocket->connectToHost(QHostAddress::LocalHost, server.serverPort());
    if (!test::waitUntil([&] { return server.hasPendingConnections(); })) return false;
    QTcpSocket* pcSocket = server.nextPendingConnection();
    // A pending socket is a child of its server. Clearing the parent keeps the server from
    // deleting it when the server itself is destroyed.
    pcSocket->setParent(nullptr);
    // The server can have the connection pending before the phone's socket has reported its own
    // connected state, so both sides are awaited before they are wrapped.
    if (!test::waitUntil([&] { return phoneSocket->state() == QAbstractSocket::ConnectedState; }))
      return false;
    pc = std::make_shared<RawSocketClientConnectionImpl>(pcSocket);
    phone = std::make_shared<RawSocketClientConnectionImpl>(phoneSocket);
    pc->_listenSocketEvent();
    phone->_listenSocketEvent();
    return true;
  }
};

UserPresenceMessage presence(const QString& from, const QString& ip) {
  UserPresenceFields fields;
  fields.ip = ip;
  fields.osType = QStringLiteral("android");
  fields.status = UserStatus::SEND;
  fields.nickname = fields.userName = QStringLiteral("Bench phone");
  fields.port = QStringLiteral("8080");
  fields.features = controlConnectionFeatures();
  return UserPresenceMessage(from, QString(), fields);
}

void BM_PresenceRoundTrip(benchmark::State& state) {
  if (!ready(state)) return;
  ConnectedPair pair;
  if (!pair.open()) {
    state.SkipWithError("loopback connection failed");
    return;
  }
  // The PC answers every presence with its own, as the identity exchange does.
  const UserPresenceMessage pcPresence =
      presence(QStringLiteral("PC"), QStringLiteral("127.0.0.1"));
  pair.pc->listen([&](const Json&) { pair.pc->send(pcPresence); }, [] {});
  int answers = 0;
  pair.phone->listen([&](const Json&) { ++answers; }, [] {});
  const UserPresenceMessage phonePresence =
      presence(QStringLiteral("PHONE"), QStringLiteral("127.0.0.1"));
  for (auto _ : state) {
    // Comparing with the count before the send ties the wait to a new answer. Only one presence is
    // under way at a time, so this measures latency rather than throughput.
    const int before = answers;
    pair.phone->send(phonePresence);
    if (!test::waitUntil([&] { return answers > before; })) {
      state.SkipWithError("no answer");
      // SkipWithError does not leave the loop by itself.
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PresenceRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_TenThousandMessagesEachWay(benchmark::State& state) {
  if (!ready(state)) return;
  ConnectedPair pair;
  if (!pair.open()) {
    state.SkipWithError("loopback connection failed");
    return;
  }
  constexpr int kMessages = 10000;
  int atPc = 0, atPhone = 0;
  pair.pc->listen([&](const Json&) { ++atPc; }, [] {});
  pair.phone->listen([&](const Json&) { ++atPhone; }, [] {});
  // Built once outside the loop, so creating the message is not part of the measured time.
  const Json map = presence(QStringLiteral("PHONE"), QStringLiteral("127.0.0.1")).toJson();
  for (auto _ : state) {
    atPc = atPhone = 0;
    // All 20,000 messages are handed over before the wait starts, first the phone's and then the
    // PC's.
    for (int i = 0; i < kMessages; ++i) pair.phone->sendData(map);
    for (int i = 0; i < kMessages; ++i) pair.pc->sendData(map);
    if (!test::waitUntil([&] { return atPc == kMessages && atPhone == kMessages; }, 60s)) {
      state.SkipWithError("messages lost");
      break;
    }
  }
  // Both directions count: 3 iterations make 2 * 10000 * 3 = 60,000 messages, divided by
  // wall-clock time because of UseRealTime below.
  state.counters["messages/s"] = benchmark::Counter(
      2.0 * kMessages * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TenThousandMessagesEachWay)->Unit(benchmark::kMillisecond)->UseRealTime();

// Holds the accepted connection, so it stays open for as long as the controller is referenced.
struct Controller : TransferControllerBase {
  std::shared_ptr<SocketConnection> connection;
};

void BM_ListenerBurstOf200(benchmark::State& state) {
  if (!ready(state)) return;
  constexpr int kSockets = 200;
  // Gives the server a fixed list with loopback as its only interface, in place of the machine's
  // own.
  const InterfaceLister loopback = [] {
    return QList<LocalAddress>{LocalAddress{
        QHostAddress(QHostAddress::LocalHost), QHostAddress(QStringLiteral("255.0.0.0")),
        QStringLiteral("lo"), QNetworkInterface::interfaceIndexFromName(QStringLiteral("lo"))}};
  };
  double descriptorsBefore = 0, descriptorsAfter = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Both descriptor counts are overwritten in each iteration, so the counters show the last one.
    descriptorsBefore = openDescriptors();
    auto server = std::make_unique<ServerConnection>(kControlPort, ConnectionTimings{}, loopback);
    int exchanges = 0;
    std::shared_ptr<Controller> established;
    // The first phone gets through; every later socket is turned away and closed.
    server->listen(
        [&](QHostAddress,
            std::shared_ptr<SocketConnection> connection) -> QCoro::Task<TransferControllerHandle> {
          ++exchanges;
          auto controller = std::make_shared<Controller>();
          controller->connection = std::move(connection);
          // This outer reference keeps the first connection alive until the teardown resets it.
          established = controller;
          co_return controller;
        });
    test::spin(20ms);
    std::vector<std::unique_ptr<QTcpSocket>> phones;
    int gone = 0;
    state.ResumeTiming();

    for (int i = 0; i < kSockets; ++i) {
      auto socket = std::make_unique<QTcpSocket>();
      // Qt emits disconnected for a socket that had been connected, so the count rises when the
      // server closes one it turned away.
      QObject::connect(socket.get(), &QAbstractSocket::disconnected, [&gone] { ++gone; });
      // Returns without waiting for the connection, so the 200 attempts are started back to back.
      socket->connectToHost(QHostAddress::LocalHost, kControlPort);
      phones.push_back(std::move(socket));
    }
    // One exchange and 199 closed sockets account for all 200. A second exchange would make the
    // condition fail for good and end in the 30 s timeout.
    const bool handled =
        test::waitUntil([&] { return exchanges == 1 && gone == kSockets - 1; }, 30s);

    state.PauseTiming();
    if (!handled) {
      state.SkipWithError("the burst was not handled");
      break;
    }
    phones.clear();
    established.reset();
    // The next iteration binds the same kControlPort, so this server has to be gone by then.
    server.reset();
    test::spin(100ms);  // deferred deletions
    descriptorsAfter = openDescriptors();
    state.ResumeTiming();
  }
  state.counters["fds_before"] = descriptorsBefore;
  state.counters["fds_after"] = descriptorsAfter;
}
BENCHMARK(BM_ListenerBurstOf200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
