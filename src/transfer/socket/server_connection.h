#pragma once

#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <functional>
#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

#include "base/task_runner.h"
#include "transfer/socket/network_interfaces.h"
#include "transfer/socket/socket_connection.h"
#include "transfer/socket/transfer_controller_base.h"

namespace zelvo {

// The listener of the control connection: accepts phones on every local address and hands each
// accepted socket, wrapped in a reading SocketConnection, to the identity exchange.
//
// - Accepted sockets are vetted one at a time, in order of acceptance (a one-lane TaskRunner).
// - After one exchange succeeded, further sockets are closed unserved until reset(); so is a
//   socket that arrives while another is being vetted across a reset. Closing them keeps a burst
//   of connections from piling up open descriptors.
// - A failed exchange (no controller, or an exception) closes that connection; the next socket is
//   vetted next.
// - The listener does not own the connections it hands out.
// - Handlers that are running when the listener is destroyed finish safely; queued ones are
//   dropped with their sockets.
// - Single event thread.
class ServerConnection {
 public:
  using OnConnection = std::function<QCoro::Task<TransferControllerHandle>(
      QHostAddress localAddress, std::shared_ptr<SocketConnection> connection)>;

  explicit ServerConnection(quint16 port = kControlPort, ConnectionTimings timings = {},
                            InterfaceLister lister = NetworkInterfaces::system);
  ~ServerConnection();
  ServerConnection(const ServerConnection&) = delete;
  ServerConnection& operator=(const ServerConnection&) = delete;

  // Binds every listed address (one that cannot be bound is skipped after a log line) and starts
  // accepting. onConnection gets the listening socket's address and the new connection, and
  // yields the controller when the exchange succeeded, or nullptr.
  void listen(OnConnection onConnection);
  // Lets the next phone in: clears both flags and puts a new runner in place; sockets already
  // queued are still handled by the previous runner, in order.
  void reset();
  // reset(), then stops listening on every address.
  void close();

  quint16 port() const { return port_; }
  // The addresses actually listening.
  QList<QHostAddress> listeningAddresses() const;
  bool isConnecting() const;
  bool isDisabled() const;

 private:
  struct State;
  class PendingSocket;

  void accept(QTcpServer* server);
  static QCoro::Task<void> handle(std::shared_ptr<State> state,
                                  std::shared_ptr<PendingSocket> pending, QHostAddress address);

  quint16 port_;
  InterfaceLister lister_;
  std::shared_ptr<State> state_;
  std::vector<std::unique_ptr<QTcpServer>> serverSockets_;
};

}  // namespace zelvo
