#pragma once

#include <optional>

#include "transfer/media_type.h"
#include "transfer/message/message.h"

namespace zelvo {

// "content_item_exist": the receiver already has this item; the sender counts it as done.
class ContentItemExistMessage : public Message {
 public:
  ContentItemExistMessage(QString from, QString to, bool isCollection, QString itemId,
                          QString recordId, MediaType itemType = MediaType::file,
                          const EnvelopeOptions& options = {});

  bool isCollection() const { return isCollection_; }
  const QString& itemId() const { return itemId_; }
  const QString& recordId() const { return recordId_; }
  MediaType itemType() const { return itemType_; }

  // Lenient: absent "from", "to", "item_id" and "record_id" read as empty text. A message
  // without a payload object is rejected.
  static std::optional<ContentItemExistMessage> fromJson(const Json& map);

 protected:
  // "packet_type" = "message", "subject" = "item_exists", "message" = {"is_collection",
  // "item_id", "record_id", and "item_type" for a single item}.
  void writeBody(Json& map) const override;

 private:
  bool isCollection_;
  QString itemId_;
  QString recordId_;
  MediaType itemType_;
};

}  // namespace zelvo
