/*
 * Builds the error values that the transfer layers pass around and turns one into JSON that is
 * both logged and returned. Each factory pairs a fixed error name with the caller's message or a
 * fixed text. Only the discovery-send factory can attach a code; the others share a helper that
 * leaves it unset. A separate function checks a numeric share-type index before it becomes an enum
 * value.
 */
#include "transfer/transfer_error.h"

#include "base/logging.h"

namespace zelvo {

namespace name = transfer_error_name;

namespace {
TransferError plain(const char* errorName, QString message) {
  return TransferError(QString::fromLatin1(errorName), std::nullopt, std::move(message));
}
}  // namespace

TransferError TransferError::discoverySend(QString message, std::optional<int> osError) {
  std::optional<QString> code;
  // Tests for presence, not for a nonzero number: an error of 0 yields the code "0", while nullopt
  // leaves the code unset.
  if (osError) code = QString::number(*osError);
  return TransferError(QString::fromLatin1(name::kDiscoverSend), std::move(code),
                       std::move(message));
}

TransferError TransferError::discoveryStart(QString message) {
  return plain(name::kDiscoveryStart, std::move(message));
}
TransferError TransferError::socketStream(QString message) {
  return plain(name::kSocketStream, std::move(message));
}
TransferError TransferError::heartBeat(QString message) {
  return plain(name::kHeartBeat, std::move(message));
}
TransferError TransferError::connectSocket(QString message) {
  return plain(name::kConnectSocket, std::move(message));
}
TransferError TransferError::sendMsgSocket(QString message) {
  return plain(name::kSendMsgSocket, std::move(message));
}
TransferError TransferError::sendMsgState(QString message) {
  return plain(name::kSendMsgState, std::move(message));
}
TransferError TransferError::receiveMoveFile(QString message) {
  return plain(name::kReceiveMoveFile, std::move(message));
}
TransferError TransferError::receiveCollection(QString message) {
  return plain(name::kReceiveCollection, std::move(message));
}
TransferError TransferError::uploadStream(QString message) {
  return plain(name::kUploadStream, std::move(message));
}
TransferError TransferError::uploadWriteCache() {
  return plain(name::kUploadWriteCache, QString::fromLatin1(kUploadWriteCacheMessage));
}
TransferError TransferError::waitTargetTimeout() {
  return plain(name::kWaitTargetTimeout, QString::fromLatin1(kWaitTargetTimeoutMessage));
}
TransferError TransferError::firstPacketNotUserPresence() {
  return plain(name::kFirstPacketNotUserPresence,
               QString::fromLatin1(kFirstPacketNotUserPresenceMessage));
}
TransferError TransferError::firstPacketUserKicked() {
  return plain(name::kFirstPacketUserKicked, QString::fromLatin1(kFirstPacketUserKickedMessage));
}

// Switches on the full 64-bit index without narrowing it first, so 4294967296 gives nullopt
// instead of wrapping round to 0, ShareType_SEND.
std::optional<ShareType> shareTypeFromIndex(std::int64_t index) {
  switch (index) {
    case ShareType_SEND:
      return ShareType_SEND;
    case ShareType_RECEIVE:
      return ShareType_RECEIVE;
    default:
      return std::nullopt;
  }
}

Json TransferErrorStatistics::event(const TransferError& error) {
  Json params = Json::object();
  params["name"] = json::str(error.name());
  params["message"] = json::str(error.message());
  // Without a code the key is absent rather than null; discoverySend with OS error 101 adds the
  // text "101".
  if (error.code()) params["code"] = json::str(*error.code());
  // noquote() stops QDebug from wrapping the JSON in quotes and escaping those inside it.
  qCInfo(lcTransfer).noquote() << "transfer error" << QString::fromStdString(json::dump(params));
  return params;
}

}  // namespace zelvo
