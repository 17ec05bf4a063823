#pragma once

#include <QString>
#include <QTcpSocket>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "base/one_shot.h"
#include "transfer/socket/socket_connection.h"
#include "transfer/socket/transfer_controller_base.h"

namespace zelvo {

// The handle of one outgoing attempt.
struct SocketConnectingSingleTask {
  // Completed with the created controller, or nullptr when the attempt yields nothing.
  OneShot<TransferControllerHandle> result;
};

// The PC connecting out to a phone it found.
class SocketConnectingTask {
 public:
  // Takes ownership of the connected socket; yields the controller or nullptr. A controller
  // yielded after the attempt was cancelled is dropped.
  using CreateController = std::function<QCoro::Task<TransferControllerHandle>(QTcpSocket*)>;

  // One attempt: TCP to host (IPv4 text) on `port` from localAddress (empty: the system
  // chooses), within timings.connectTimeout, then createController on the socket.
  // - An empty host or one that is not an IPv4 address yields nothing at once, without an event.
  // - A connect failure or timeout records "error-connectSocket" and yields nothing.
  // - cancelSignal completing at any point yields nothing at once and closes the socket.
  // - A nullptr from createController yields nothing (its socket is then its own to close).
  static std::shared_ptr<SocketConnectingSingleTask> single(OneShot<void> cancelSignal,
                                                            CreateController createController,
                                                            QString host, QString localAddress,
                                                            quint16 port = kControlPort,
                                                            ConnectionTimings timings = {});
};

}  // namespace zelvo
