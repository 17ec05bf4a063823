#pragma once

#include <optional>

#include "transfer/message/message.h"
#include "transfer/transfer_error.h"

namespace zelvo {

// "cancel_shared_item": either side stops one item.
class CancelSharedItemMessage : public Message {
 public:
  CancelSharedItemMessage(QString from, QString to, QString recordId, ShareType shareType,
                          const EnvelopeOptions& options = {});

  const QString& recordId() const { return recordId_; }
  ShareType shareType() const { return shareType_; }

  // "msg_ver" never rejects (unreadable gives 0); "from", "to", "record_id" and a "share_type"
  // naming a ShareType are required.
  static std::optional<CancelSharedItemMessage> fromJson(const Json& map);

 protected:
  // "packet_type" = "message", "subject" = "cancel_item", "message" = {"record_id",
  // "share_type"}.
  void writeBody(Json& map) const override;

 private:
  QString recordId_;
  ShareType shareType_;
};

}  // namespace zelvo
