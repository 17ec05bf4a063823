#pragma once

#include <QString>
#include <cstdint>

#include "common/json.h"
#include "transfer/message/user_presence_message.h"

namespace zelvo {

// The "device_model" every Zelvo PC announces.
inline constexpr char kPcDeviceModel[] = "pc";

// The record of a user: a phone's, read from its presence, or the PC's own (Application::makeUser).
// Each field carries the presence key named beside it.

struct Peer {
  QString id;                       // "from"
  QString address;                  // "ip"
  QString httpPort;                 // "port"
  QString deviceModel;              // "device_model"
  QString osType;                   // "os_type"
  QString osVer;                    // "os_ver", kept as text; sent as parseValidVersion()
  QString deviceCategory;           // "device_category"
  QString releaseChannel;           // "release_channel"
  QString status;                   // "status" wire text; empty when the message had none
  std::int64_t screenWidth = 0;     // "screen_width"
  std::int64_t screenHeight = 0;    // "screen_height"
  QString appId;                    // "app_id"
  std::int64_t appVer = 0;          // "app_ver"
  QString name;                     // read from "user_name"; sent as "nickname" and "user_name"
  std::int64_t userIcon = 0;        // "user_icon"
  Json features = Json::object();   // "features"
  Json extraInfo = Json::object();  // "extra_info"

  // The integer sent as "os_ver": osVer as a decimal integer; failing that, its "."-separated
  // pieces joined and parsed ("1.2.3" gives 123); failing that too, 0 (logged).
  std::int64_t parseValidVersion() const;

  // The peer's record from its presence ("nickname" is not kept).
  static Peer fromMessage(const UserPresenceMessage& presence);
  // The status whose wire text is `status`; anything else is IDLE.
  UserStatus userStatus() const;

  struct PresenceOptions {
    std::optional<Json> features;
    std::optional<QString> httpPort;
    bool response = true;
    std::optional<UserStatus> status;
    QString to;
  };
  // This user's presence: "presence" true, "force_response" = response, options over fields.
  UserPresenceMessage presenceMessage(const PresenceOptions& options) const;

  friend bool operator==(const Peer&, const Peer&) = default;
};

}  // namespace zelvo
