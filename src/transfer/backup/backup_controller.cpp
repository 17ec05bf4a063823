#include "transfer/backup/backup_controller.h"

#include "common/logging.h"
#include "transfer/backup/custom_message.h"
#include "transfer/socket/android_transfer_session.h"
#include "transfer/webserver/web_file_server.h"

namespace zelvo {

BackupController::BackupController(ADUser localUser, ControllerTimings timings)
    : SocketTransferController(TransferConfig{std::make_shared<ReplaceDocumentFactory>()},
                               std::move(localUser), timings) {}

void BackupController::transferDidGenerateSession(std::shared_ptr<AndroidTransferSession> session) {
  currentSession = std::move(session);
}

void BackupController::received(const Json& map) {
  auto self = shared_from_this();  // the base dispatch may close this controller
  SocketTransferController::received(map);
  if (!map.is_object() || map.value("msg_type", Json()) != Json(msg_type::kCustomMsg)) return;
  const Json tag = map.value("tag", Json());
  if (tag == Json(custom_tag::kCancelBackupSession)) {
    if (!BackupCancelCustomMessage::fromJson(map) || !currentSession) return;
    // The latest session is cancelled, whichever session the request names.
    const QStringList cancelled = fileServer.cancelSession(currentSession->sid);
    if (cancelled.isEmpty() && receiver) receiver->cancelSession(currentSession->sid);
  } else if (tag == Json(custom_tag::kGetBackupHistory)) {
    GetBackupHistoryCustomMessage::fromJson(map);  // read; no answer
  } else if (tag == Json(custom_tag::kRestoreDownList)) {
    BackupRestoreCustomMessage::fromJson(map);
  }
}

}  // namespace zelvo
