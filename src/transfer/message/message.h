#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/json.h"

namespace zelvo {

// Every "msg_type" of the control connection.
namespace msg_type {
inline constexpr std::string_view kUserPresence = "user_presence";
inline constexpr std::string_view kUserAck = "user_ack";
inline constexpr std::string_view kUserKicked = "user_kicked";
inline constexpr std::string_view kContentItems = "content_items";
inline constexpr std::string_view kContentItemExist = "content_item_exist";
inline constexpr std::string_view kContentItemError = "content_item_error";
inline constexpr std::string_view kCancelSharedItem = "cancel_shared_item";
inline constexpr std::string_view kCancelSharedRecords = "cancel_shared_records";
inline constexpr std::string_view kContentsNotify = "contents_notify";
inline constexpr std::string_view kContentsSession = "contents_session";
inline constexpr std::string_view kCustomMsg = "custom_msg";

// True for the eleven kinds above; anything else is ignored by the dispatcher.
bool isKnown(std::string_view type);
}  // namespace msg_type

// Optional envelope values a constructor may be given; unset ones take the defaults
// (msg_ver 1, version "1", a new msg_id, packet_id = msg_id).
struct EnvelopeOptions {
  std::optional<QString> msgId;
  std::optional<std::int64_t> msgVer;
  std::optional<QString> packetId;
  std::optional<QString> version;
};

// The seven-key envelope shared by every non-composed message. Subclasses append their own keys
// after the envelope in writeBody().
class Message {
 public:
  Message(QString msgType, QString from, QString to, const EnvelopeOptions& options = {});
  virtual ~Message() = default;
  Message(const Message&) = default;
  Message& operator=(const Message&) = default;
  Message(Message&&) = default;
  Message& operator=(Message&&) = default;

  std::int64_t msgVer() const { return msgVer_; }
  const QString& version() const { return version_; }
  const QString& msgType() const { return msgType_; }
  const QString& msgId() const { return msgId_; }
  const QString& packetId() const { return packetId_; }
  const QString& from() const { return from_; }
  const QString& to() const { return to_; }

  // "msg_ver", "version", "msg_type", "msg_id", "packet_id", "from", "to", then the body.
  Json toJson() const;

 protected:
  virtual void writeBody(Json& map) const = 0;

 private:
  std::int64_t msgVer_;
  QString version_;
  QString msgType_;
  QString msgId_;
  QString packetId_;
  QString from_;
  QString to_;
};

// The "message" payload accepts both wire forms: a JSON string holding the payload's JSON text
// (what peers send) or the payload itself. Returns nullopt when a string does not parse.
std::optional<Json> decodeNestedPayload(const Json& value);
// The received map's "message" payload in either form; nullopt when absent, null or unreadable.
std::optional<Json> readNestedPayload(const json::ObjectReader& reader);

}  // namespace zelvo
