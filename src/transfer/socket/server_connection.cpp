/*
 * Turns incoming TCP connects into controllers. listen() binds one QTcpServer per address, and its
 * newConnection signal leads to accept(), which wraps each socket in a PendingSocket and queues it
 * on the current runner. The runner then starts handle(), which either refuses the socket or gives
 * it, wrapped in a connection, to the callback. handle() is static and works on the shared State
 * instead of the ServerConnection, so it can outlive the object. The two flags in State decide who
 * is refused, and reset() clears them.
 */
#include "transfer/socket/server_connection.h"

#include <QStringList>
#include <exception>

#include "base/logging.h"

namespace zelvo {

struct ServerConnection::State {
  // True from the moment handle() takes a socket until its callback has ended, unless reset()
  // clears it earlier.
  bool isConnecting = false;
  bool disable = false;
  std::unique_ptr<TaskRunner> runner = std::make_unique<TaskRunner>(1);
  // Runners replaced by reset() that still have sockets to handle.
  std::vector<std::unique_ptr<TaskRunner>> retired;
  OnConnection onConnection;
  ConnectionTimings timings;

  // Runs only from reset(), so a retired runner that has gone idle stays in the list until the
  // next reset().
  void pruneRetired() {
    std::erase_if(retired, [](const auto& runner) {
      return runner->running() == 0 && runner->queued() == 0;
    });
  }
};

// An accepted socket waiting for its turn; closed if nobody takes it.
class ServerConnection::PendingSocket {
 public:
  explicit PendingSocket(QTcpSocket* socket) : socket_(socket) {}
  ~PendingSocket() { close(); }
  PendingSocket(const PendingSocket&) = delete;
  PendingSocket& operator=(const PendingSocket&) = delete;

  QTcpSocket* socket() const { return socket_; }
  // Hands ownership to the caller and leaves null behind, so the destructor's close() then does
  // nothing.
  QTcpSocket* take() { return std::exchange(socket_, nullptr); }
  void close() {
    if (!socket_) return;
    socket_->abort();
    take()->deleteLater();
  }

 private:
  QTcpSocket* socket_;
};

ServerConnection::ServerConnection(quint16 port, ConnectionTimings timings, InterfaceLister lister)
    : port_(port), lister_(std::move(lister)), state_(std::make_shared<State>()) {
  state_->timings = timings;
}

ServerConnection::~ServerConnection() {
  for (auto& server : serverSockets_) server->close();
  // The queued tasks hold the state: dropping the runners breaks that cycle. Running handlers
  // keep the state alive until they end.
  auto runner = std::move(state_->runner);
  // Both locals are destroyed at the closing brace, while state_ still holds the State, so tasks
  // letting go of their references cannot free it in mid-teardown.
  auto retired = std::move(state_->retired);
}

void ServerConnection::listen(OnConnection onConnection) {
  state_->onConnection = std::move(onConnection);
  // Without a lister the list is empty and nothing is bound; listen() still ends normally.
  const QList<LocalAddress> addresses = lister_ ? lister_() : QList<LocalAddress>{};
  for (const LocalAddress& local : addresses) {
    qCInfo(lcTransfer).noquote() << "ServerConnection listen: bind address = " +
                                        local.address.toString() +
                                        " port = " + QString::number(port_);
    auto server = std::make_unique<QTcpServer>();
    // Connects beyond the backlog wait a whole second for their SYN to be retried.
    server->setListenBacklogSize(1024);
    if (!server->listen(local.address, port_)) {
      qCWarning(lcTransfer).noquote() << "ServerConnection listen: bind failure " +
                                             local.address.toString() + ": " +
                                             server->errorString();
      continue;
    }
    QTcpServer* raw = server.get();
    // raw is also the context object, so the connection ends with its server.
    QObject::connect(raw, &QTcpServer::newConnection, raw, [this, raw] { accept(raw); });
    serverSockets_.push_back(std::move(server));
  }
  qCInfo(lcTransfer) << "ServerConnection listen: server start listen";
}

void ServerConnection::accept(QTcpServer* server) {
  // Read now and copied into the task, because the server may be gone when the task's turn comes.
  const QHostAddress address = server->serverAddress();
  while (server->hasPendingConnections()) {
    QTcpSocket* socket = server->nextPendingConnection();
    if (!socket) break;
    // The server owns what it accepts; the socket must outlive it when the listener closes.
    socket->setParent(nullptr);
    auto pending = std::make_shared<PendingSocket>(socket);
    // If the runner drops this task unstarted, the last reference to pending goes with it and the
    // PendingSocket closes the socket.
    state_->runner->add(
        [state = state_, pending, address] { return handle(state, pending, address); });
  }
}

QCoro::Task<void> ServerConnection::handle(std::shared_ptr<State> state,
                                           std::shared_ptr<PendingSocket> pending,
                                           QHostAddress address) {
  QTcpSocket* socket = pending->socket();
  if (!socket) co_return;
  qCInfo(lcTransfer).noquote() << "ServerConnection listen: " + socket->localAddress().toString() +
                                      ":" + QString::number(socket->localPort()) + " connected";
  // isConnecting can be true here although a runner has one lane. Say A is being vetted and B is
  // queued when reset() comes: A ends, B starts on the retired runner and sets the flag, and a
  // socket C on the new runner is then refused.
  if (state->disable || state->isConnecting) {
    qCInfo(lcTransfer).noquote() << QStringLiteral(
                                        "ServerConnection listen: _disable = %1 "
                                        "_isConnecting %2")
                                        .arg(state->disable ? "true" : "false",
                                             state->isConnecting ? "true" : "false");
    pending->close();
    co_return;
  }
  state->isConnecting = true;
  // take() moves ownership to the connection, so from here on pending no longer touches the
  // socket.
  auto connection =
      std::make_shared<RawSocketClientConnectionImpl>(pending->take(), state->timings);
  connection->_listenSocketEvent();

  TransferControllerHandle controller;
  // Kept in this frame: a coroutine lambda's captures live in the function object.
  const OnConnection onConnection = state->onConnection;
  try {
    // With no callback the controller stays null and the connection is closed below, as after a
    // failed exchange.
    if (onConnection) controller = co_await onConnection(address, connection);
  } catch (const std::exception& e) {
    qCWarning(lcTransfer) << "ServerConnection listen: exchange failed:" << e.what();
  } catch (...) {
    qCWarning(lcTransfer) << "ServerConnection listen: exchange failed";
  }
  if (!controller) {
    qCInfo(lcTransfer) << "ServerConnection listen: identity exchange failed, socket closed";
    // An explicit close, since the callback received a shared_ptr and may have kept a copy;
    // dropping ours would then close nothing.
    connection->close();
  } else {
    qCInfo(lcTransfer)
        << "ServerConnection listen: exchange identify success, establish connection";
    // Set before isConnecting is cleared, with no suspension in between, so the next handler on
    // this runner already finds the refusal in force.
    state->disable = true;
  }
  state->isConnecting = false;
}

void ServerConnection::reset() {
  state_->isConnecting = false;
  state_->disable = false;
  state_->pruneRetired();
  // A busy runner is kept because destroying it would drop its queued sockets. An idle one is
  // destroyed by the assignment below.
  if (state_->runner->running() > 0 || state_->runner->queued() > 0) {
    state_->retired.push_back(std::move(state_->runner));
  }
  state_->runner = std::make_unique<TaskRunner>(1);
}

void ServerConnection::close() {
  reset();
  for (auto& server : serverSockets_) server->close();
  // Destroys the servers; sockets accepted earlier live on because accept() removed their parent.
  serverSockets_.clear();
  QStringList listed;
  for (const auto& server : serverSockets_) listed << server->serverAddress().toString();
  qCInfo(lcTransfer).noquote() << "ServerConnection close: serverSockects = [" +
                                      listed.join(QStringLiteral(", ")) + "]";
}

bool ServerConnection::isConnecting() const { return state_->isConnecting; }
bool ServerConnection::isDisabled() const { return state_->disable; }

QList<QHostAddress> ServerConnection::listeningAddresses() const {
  QList<QHostAddress> out;
  for (const auto& server : serverSockets_) {
    if (server->isListening()) out << server->serverAddress();
  }
  return out;
}

}  // namespace zelvo
