#pragma once

#include "transfer/socket/transfer_controller.h"

namespace zelvo {

// The controller of a phone's backup connection: an ordinary controller that also remembers
// its latest session and cancels it when the phone asks.
class BackupController : public SocketTransferController {
 public:
  explicit BackupController(ADUser localUser, ControllerTimings timings = {});

  void received(const Json& map) override;
  void transferDidGenerateSession(std::shared_ptr<AndroidTransferSession> session) override;

  std::shared_ptr<AndroidTransferSession> currentSession;
};

}  // namespace zelvo
