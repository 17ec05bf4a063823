#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/json.h"
#include "transfer/message/message.h"

namespace zelvo {

// What a peer says it is doing; written on the wire as the member name.
enum class UserStatus { IDLE, SEND, RECEIVE, GROUP };

std::string_view userStatusText(UserStatus status);
// Exactly "IDLE", "SEND", "RECEIVE" or "GROUP" (case matters); anything else is no status.
std::optional<UserStatus> userStatusFromText(std::string_view text);

// The "features" the PC announces on the control connection:
// {"sharezone": {}, "collection": {}, "dynamic_app": {}, "pc_support_app": {}}, in that order.
Json controlConnectionFeatures();

// The presence keys of a "user_presence" message, in wire order.
struct UserPresenceFields {
  QString ip;  // several addresses may be joined by "#"
  QString osType;
  std::optional<UserStatus> status;  // written as null when unset
  bool presence = true;              // false announces that the sender goes offline
  std::int64_t screenHeight = 0;
  QString nickname;
  std::int64_t userIcon = 0;
  QString appId;
  bool forceResponse = false;  // the sender asks for a presence in return
  std::int64_t screenWidth = 0;
  std::int64_t osVer = 0;
  QString releaseChannel;
  QString port;  // the sender's HTTP file server port as decimal text
  QString deviceCategory;
  QString deviceModel;
  std::int64_t appVer = 0;
  Json features = Json::object();
  QString userName;
  Json extraInfo = Json::object();  // "extra_action_type": "backup" asks for a backup connection

  friend bool operator==(const UserPresenceFields&, const UserPresenceFields&) = default;
};

// "user_presence": announces a peer on the control connection and in discovery datagrams.
class UserPresenceMessage : public Message {
 public:
  UserPresenceMessage(QString from, QString to, UserPresenceFields fields = {},
                      const EnvelopeOptions& options = {});

  const UserPresenceFields& fields() const { return fields_; }
  UserPresenceFields& fields() { return fields_; }

  // Lenient per key; nullopt when "from", "to" or "presence" is missing or a checked key has
  // the wrong type. An absent "msg_ver" reads as 0 and an absent "packet_id" as "".
  static std::optional<UserPresenceMessage> fromJson(const Json& map);

 protected:
  void writeBody(Json& map) const override;

 private:
  UserPresenceFields fields_;
};

}  // namespace zelvo
