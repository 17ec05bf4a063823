#pragma once

#include <QString>
#include <optional>

#include "common/json.h"
#include "transfer/message/message.h"

namespace zelvo {

// "user_kicked": the side that refuses a connection says so before closing it. "user" is the
// refusing side's id (the PC puts its own).
class UserKickedMessage : public Message {
 public:
  UserKickedMessage(QString from, QString to, QString user, const EnvelopeOptions& options = {});

  const QString& user() const { return user_; }

  // Envelope read as for UserAckMessage; "user" "" when absent; "packet_type" and "subject"
  // strings or absent, not kept.
  static std::optional<UserKickedMessage> fromJson(const Json& map);

 protected:
  void writeBody(Json& map) const override;

 private:
  QString user_;
};

}  // namespace zelvo
