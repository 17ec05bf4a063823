#include "transfer/backup/backup_controller.h"

#include "base/logging.h"
#include "transfer/api/transfer_session.h"
#include "transfer/backup/custom_message.h"
#include "transfer/webserver/web_file_server.h"

namespace zelvo {

namespace {

// Parameters, not captures: the factory lambda may be gone once this suspends.
QCoro::Task<std::shared_ptr<SocketTransferController>> make(
    SocketTransferController::ConfigFactory configs, Peer localUser, ControllerTimings timings,
    Peer peer) {
  if (peer.extraInfo.is_object() &&
      peer.extraInfo.value("extra_action_type", Json()) == Json("backup")) {
    co_return std::make_shared<BackupController>(std::move(localUser), timings);
  }
  TransferConfig config;
  if (configs) {
    auto making = configs(peer);
    config = co_await std::move(making);
  }
  co_return std::make_shared<PeerTransferController>(std::move(config), std::move(localUser),
                                                     /*ignoreExisting=*/true, timings);
}

// The phone chooses its own paths; a backup keeps no history.
TransferConfig backupConfig() {
  TransferConfig config;
  config.documentFactory = std::make_shared<ReplaceDocumentFactory>();
  return config;
}

}  // namespace

BackupController::BackupController(Peer localUser, ControllerTimings timings)
    : SocketTransferController(backupConfig(), std::move(localUser), timings) {}

SocketTransferController::ControllerFactory incomingControllers(
    SocketTransferController::ConfigFactory configs, Peer localUser, ControllerTimings timings) {
  return [configs = std::move(configs), localUser = std::move(localUser),
          timings](Peer peer) -> QCoro::Task<std::shared_ptr<SocketTransferController>> {
    return make(configs, localUser, timings, std::move(peer));
  };
}

void BackupController::transferDidGenerateSession(std::shared_ptr<TransferSession> session) {
  // Only the newest session is kept, and nothing here clears it when its transfers end.
  currentSession = std::move(session);
}

void BackupController::received(const Json& map) {
  auto self = shared_from_this();  // the base dispatch may close this controller
  SocketTransferController::received(map);
  if (!map.is_object() || map.value("msg_type", Json()) != Json(msg_type::kCustomMsg)) return;
  const Json tag = map.value("tag", Json());
  if (tag == Json(custom_tag::kCancelBackupSession)) {
    // A malformed request, or one that arrives before any session exists, is dropped.
    if (!BackupCancelCustomMessage::fromJson(map) || !currentSession) return;
    // The latest session is cancelled, whichever session the request names.
    const QStringList cancelled = fileServer.cancelSession(currentSession->sid);
    // The receiver is asked only when the file server cancelled nothing.
    if (cancelled.isEmpty() && receiver) receiver->cancelSession(currentSession->sid);
  } else if (tag == Json(custom_tag::kGetBackupHistory)) {
    GetBackupHistoryCustomMessage::fromJson(map);  // read; no answer
  } else if (tag == Json(custom_tag::kRestoreDownList)) {
    BackupRestoreCustomMessage::fromJson(map);
  }
}

}  // namespace zelvo
