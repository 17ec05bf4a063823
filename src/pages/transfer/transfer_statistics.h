#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/json.h"
#include "transfer/socket/peer.h"
#include "transfer/transfer_state.h"

namespace zelvo {

class TransferRecord;
class TransferEntry;

// The statistics of the transfer page: one result per ended record, one speed figure per page.
namespace transfer_statistics {

inline const QString kSuccess = QStringLiteral("success");
inline const QString kFailed = QStringLiteral("failed");
inline const QString kCancel = QStringLiteral("cancel");

// The per-kind event name ("ZeSentPhoto", "ZeReceivedMusicAlbum", …; "" for other kinds).
QString resultEventName(const TransferType& type, const TransferRecord& record);

// The per-kind event's fields, or nullopt when none is sent (a folder of a send session).
std::optional<Json> transferResultFields(const TransferType& type, const TransferRecord& record,
                                         const QString& result, const std::optional<Peer>& peer);
// "TS_SendResult" / "TS_ReceivedResult" fields, or nullopt for a folder record.
std::optional<Json> singleTransferResultFields(const TransferType& type,
                                               const TransferRecord& record, const QString& result);
// Sends both events of an ended record.
void uploadResult(const TransferType& type, const TransferRecord& record, const QString& result,
                  const std::optional<Peer>& peer);

// The total length of the union of [start, end] intervals, leaving out every interval with a 0
// bound (a record that never started or never ended) or that ends before it starts.
qint64 unionDuration(const std::vector<std::pair<qint64, qint64>>& intervals);

// "TS_ActionSpeedGeneralAP" fields for the entries of a page.
Json speedFields(const std::vector<std::shared_ptr<TransferEntry>>& models);
void uploadSpeed(const std::vector<std::shared_ptr<TransferEntry>>& models);

}  // namespace transfer_statistics
}  // namespace zelvo
