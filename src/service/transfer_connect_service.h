#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "transfer/socket/network_interfaces.h"
#include "transfer/socket/server_connection.h"
#include "transfer/socket/transfer_controller.h"

namespace zelvo {

// Owns the control connection's listener and turns each accepted, vetted connection into a
// transfer controller handed to the last registered callback.
//
// - start() replaces a running listener; callbacks accumulate and only the last is called.
// - Single event thread.
class TransferConnectService {
 public:
  using Callback = std::function<void(std::shared_ptr<SocketTransferController>)>;

  struct Options {
    quint16 port = kControlPort;
    ControllerTimings timings;
    InterfaceLister lister = NetworkInterfaces::system;
  };

  TransferConnectService() = default;
  explicit TransferConnectService(Options options) : options(std::move(options)) {}

  static TransferConnectService& shared();

  void start(SocketTransferController::UserConfirm userConfirm);
  // Closes the listener; connections it already handed out live on.
  void stop();
  void reset();

  // The TransferConfig of a connection with `peer`: received files below the receive folder in
  // a folder named after the peer's device model.
  static TransferConfig makeConfig(const ADUser& peer);

  std::vector<Callback> callbacks;
  std::unique_ptr<ServerConnection> server;
  Options options;

 private:
  QCoro::Task<TransferControllerHandle> onConnection(
      QHostAddress localAddress, std::shared_ptr<SocketConnection> connection,
      SocketTransferController::UserConfirm userConfirm);
};

}  // namespace zelvo
