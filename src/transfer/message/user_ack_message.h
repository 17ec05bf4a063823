#pragma once

#include <QString>
#include <optional>

#include "common/json.h"
#include "transfer/message/message.h"

namespace zelvo {

// "user_ack": the PC sends it with "ack_type" "offline" just before it leaves a connection.
class UserAckMessage : public Message {
 public:
  static inline const QString kOffline = QStringLiteral("offline");

  UserAckMessage(QString from, QString to, QString ackType = kOffline,
                 const EnvelopeOptions& options = {});

  const QString& ackType() const { return ackType_; }

  // "from" and "to" required strings; "msg_ver" read leniently (1 when absent), "version" "1"
  // when absent, "msg_id" a new id and "packet_id" the "msg_id" when absent; "ack_type" "" when
  // absent. A wrong type for any of these rejects the map.
  static std::optional<UserAckMessage> fromJson(const Json& map);

 protected:
  void writeBody(Json& map) const override;

 private:
  QString ackType_;
};

}  // namespace zelvo
