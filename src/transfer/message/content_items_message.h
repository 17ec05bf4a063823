#pragma once

#include <optional>
#include <vector>

#include "transfer/message/content_item.h"
#include "transfer/message/message.h"

namespace zelvo {

// "content_items": the description of up to a batch of offered items.
class ContentItemsMessage : public Message {
 public:
  ContentItemsMessage(QString from, QString to, std::vector<ContentItem> items,
                      const EnvelopeOptions& options = {});

  const std::vector<ContentItem>& message() const { return items_; }

  // "msg_ver" may come as an integer or as its text; "from" and "to" are required; "message"
  // (an array, or its JSON text) must hold only readable items.
  static std::optional<ContentItemsMessage> fromJson(const Json& map);

 protected:
  // "packet_type" = "message", "subject" = "notify", "message" = the items as an array.
  void writeBody(Json& map) const override;

 private:
  std::vector<ContentItem> items_;
};

}  // namespace zelvo
