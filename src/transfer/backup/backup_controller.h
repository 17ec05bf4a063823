#pragma once

#include "transfer/socket/transfer_controller.h"

namespace zelvo {

// The controller of a phone's backup connection: an ordinary controller that also remembers
// its latest session and cancels it when the phone asks.
class BackupController : public SocketTransferController {
 public:
  explicit BackupController(Peer localUser, ControllerTimings timings = {});

  void received(const Json& map) override;
  void transferDidGenerateSession(std::shared_ptr<TransferSession> session) override;

  std::shared_ptr<TransferSession> currentSession;
};

// The controllers of incoming connections: a backup controller for a phone that asks for a
// backup, otherwise a peer controller with the configuration `configs` makes for that peer
// (items already on this PC are received again: the phone decides what it sends).
SocketTransferController::ControllerFactory incomingControllers(
    SocketTransferController::ConfigFactory configs, Peer localUser,
    ControllerTimings timings = {});

}  // namespace zelvo
