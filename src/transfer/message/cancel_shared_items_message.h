#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>

#include "transfer/message/message.h"
#include "transfer/transfer_error.h"

namespace zelvo {

// "cancel_shared_records": either side stops several records at once.
class CancelSharedItemsMessage : public Message {
 public:
  CancelSharedItemsMessage(QString from, QString to, QStringList recordIds, ShareType shareType,
                           std::int64_t start = 0, std::int64_t end = 0,
                           const EnvelopeOptions& options = {});

  const QStringList& recordIds() const { return recordIds_; }
  ShareType shareType() const { return shareType_; }
  std::int64_t start() const { return start_; }
  std::int64_t end() const { return end_; }

  // "from", "to", "record_ids", "start", "end" and a "share_type" of 0 or 1 are required. Ids
  // that are not strings are taken in their JSON text form.
  static std::optional<CancelSharedItemsMessage> fromJson(const Json& map);

 protected:
  // "packet_type" = "message", "subject" = "cancel_shared_records", "message" = {"record_ids",
  // "share_type", "start", "end"}.
  void writeBody(Json& map) const override;

 private:
  QStringList recordIds_;
  ShareType shareType_;
  std::int64_t start_;
  std::int64_t end_;
};

}  // namespace zelvo
