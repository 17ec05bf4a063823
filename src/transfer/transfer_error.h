#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "base/error_value.h"
#include "common/json.h"

namespace zelvo {

// Error names of the transfer layers.
namespace transfer_error_name {
inline constexpr char kDiscoverSend[] = "error-discoverSend";
inline constexpr char kDiscoveryStart[] = "error-discoveryStart";
inline constexpr char kSocketStream[] = "error-socketStream";
inline constexpr char kHeartBeat[] = "error-heartBeat";
inline constexpr char kConnectSocket[] = "error-connectSocket";
inline constexpr char kWaitTargetTimeout[] = "error-waitTargetTimeout";
inline constexpr char kFirstPacketNotUserPresence[] = "error-firstPacketNotUserPresence";
inline constexpr char kFirstPacketUserKicked[] = "error-firstPakcetUserKicked";
inline constexpr char kSendMsgSocket[] = "error-sendMsgSocket";
inline constexpr char kSendMsgState[] = "error-sendMsgState";
inline constexpr char kUploadStream[] = "error-uploadStream";
inline constexpr char kUploadWriteCache[] = "error-uploadWriteCache";
inline constexpr char kDownloadOpenWrite[] = "error-downloadOpenWrite";
inline constexpr char kDownloadRequest[] = "error-downloadRequest";
inline constexpr char kDownloadResStatusCode[] = "error-downloadResStatusCode";
inline constexpr char kDownloadFile[] = "error-downloadFile";
inline constexpr char kGeneralError[] = "error-generalError";
inline constexpr char kReceiveMoveFile[] = "error-receiveMoveFile";
inline constexpr char kReceiveCollection[] = "error-receiveCollection";
}  // namespace transfer_error_name

// A failure of the transfer machinery, passed as a value. `code` carries an OS error code, an
// HTTP status or a type name as text when one applies.
class TransferError : public ErrorValue {
 public:
  TransferError(QString name, std::optional<QString> code, QString message)
      : ErrorValue(std::move(name), std::move(message)), code_(std::move(code)) {}

  const std::optional<QString>& code() const { return code_; }
  QString className() const override { return QStringLiteral("TransferError"); }

  // Fixed messages of the identity-exchange failures.
  static constexpr char kWaitTargetTimeoutMessage[] = "wait target timeout. timeout is 30000";
  static constexpr char kFirstPacketNotUserPresenceMessage[] =
      "first packet not UserPresenceMessage";
  static constexpr char kFirstPacketUserKickedMessage[] = "first packet is UserKickedMessage";
  static constexpr char kUploadWriteCacheMessage[] = "writeToCacheFailure";

  // The code is the OS error number when the failure came from the OS.
  static TransferError discoverySend(QString message, std::optional<int> osError = std::nullopt);
  static TransferError discoveryStart(QString message);
  static TransferError socketStream(QString message);
  static TransferError heartBeat(QString message);
  static TransferError connectSocket(QString message);
  static TransferError sendMsgSocket(QString message);
  static TransferError sendMsgState(QString message);
  static TransferError receiveMoveFile(QString message);
  static TransferError receiveCollection(QString message);
  static TransferError uploadStream(QString message);
  static TransferError uploadWriteCache();
  static TransferError waitTargetTimeout();
  static TransferError firstPacketNotUserPresence();
  static TransferError firstPacketUserKicked();

 private:
  std::optional<QString> code_;
};

// Direction carried as the index in "share_type" of the cancel and error messages.
enum ShareType : int {
  ShareType_SEND = 0,
  ShareType_RECEIVE = 1,
};
// nullopt for an index outside the enumeration.
std::optional<ShareType> shareTypeFromIndex(std::int64_t index);

struct TransferErrorStatistics {
  // The one place every transfer error goes: builds {"name", "message"} plus "code" when there
  // is one, logs it and returns it.
  static Json event(const TransferError& error);
};

}  // namespace zelvo
