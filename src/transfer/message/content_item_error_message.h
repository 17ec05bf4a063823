#pragma once

#include <cstdint>
#include <optional>

#include "transfer/message/message.h"

namespace zelvo {

// "content_item_error": an item failed on the sending or receiving side.
class ContentItemErrorMessage : public Message {
 public:
  ContentItemErrorMessage(QString from, QString to, QString recordId, std::int64_t shareType,
                          std::int64_t errorCode, const EnvelopeOptions& options = {});

  const QString& recordId() const { return recordId_; }
  // The ShareType index as sent; kept as a number since the receiver does not act on it.
  std::int64_t shareType() const { return shareType_; }
  // Mapped to a TransferCode by whoever stores it.
  std::int64_t errorCode() const { return errorCode_; }

  // "from" and "to" required; a payload that is not an object (or its JSON text) reads as an
  // empty one, which then lacks the required "record_id", "share_type" and "error_code".
  static std::optional<ContentItemErrorMessage> fromJson(const Json& map);

 protected:
  // "message" = {"record_id", "share_type", "error_code"}; no "packet_type" or "subject".
  void writeBody(Json& map) const override;

 private:
  QString recordId_;
  std::int64_t shareType_;
  std::int64_t errorCode_;
};

}  // namespace zelvo
