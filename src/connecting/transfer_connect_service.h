#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "transfer/socket/network_interfaces.h"
#include "transfer/socket/server_connection.h"
#include "transfer/socket/transfer_controller.h"

namespace zelvo {

// Owns the control connection's listener and turns each accepted, vetted connection into a
// transfer controller, announced by controllerAttached.
//
// - start() replaces a running listener.
// - Single event thread.
class TransferConnectService : public QObject {
  Q_OBJECT

 public:
  struct Options {
    quint16 port = kControlPort;
    ControllerTimings timings;
    InterfaceLister lister = NetworkInterfaces::system;
  };

  TransferConnectService() = default;
  explicit TransferConnectService(Options options) : options(std::move(options)) {}
  ~TransferConnectService() override;

  static TransferConnectService& shared();

  void start(SocketTransferController::UserConfirm userConfirm);
  // Closes the listener; connections it already handed out live on.
  void stop();
  void reset();

  // The TransferConfig of a connection with `peer`: received files below the receive folder in
  // a folder named after the peer's device model, and the history of both directions.
  static TransferConfig makeConfig(const Peer& peer);
  // The same for an outgoing connection, whose peer's device model is known only once attached.
  static TransferConfig makeConfig(OneShot<QString> deviceModel);
  // What makeConfig gives every connection: check received bodies against a PC's digests (the
  // user may turn it off for this process).
  static inline bool checkDigests = true;

  std::unique_ptr<ServerConnection> server;
  Options options;

 Q_SIGNALS:
  // A peer passed the identity exchange; the controller is attached.
  void controllerAttached(std::shared_ptr<SocketTransferController> controller);
  // Every identity exchange's outcome, for the usage statistics ("qrcode" over "lan").
  void connectResult(bool connected, qint64 startedMs);

 private:
  QCoro::Task<TransferControllerHandle> onConnection(
      QHostAddress localAddress, std::shared_ptr<SocketConnection> connection,
      SocketTransferController::UserConfirm userConfirm);
};

}  // namespace zelvo
