/*
 * Converts backup requests and their session payloads between JSON and typed values. On receipt, a
 * message's fromJson takes the envelope, addresses and tag through readHead, then reads "script",
 * and gives nullopt as soon as a required part fails. In the other direction, writeBody adds the
 * tag and whatever the concrete class returns from script(). The fromJson functions do not compare
 * the tag with their own, so the caller has to pick the class by tag first.
 */
#include "transfer/backup/custom_message.h"

#include "common/int_parse.h"

namespace zelvo {

namespace {
QString customMsgType() {
  // The length is passed explicitly, so the conversion does not rely on a terminating null.
  return QString::fromLatin1(msg_type::kCustomMsg.data(),
                             static_cast<qsizetype>(msg_type::kCustomMsg.size()));
}

// An object, or the object a JSON text decodes to.
std::optional<Json> objectOrText(const Json& value) {
  if (value.is_object()) return value;
  if (value.is_string()) {
    // Text has to decode to an object: {"session_id":"a"} is accepted, while [1] or broken JSON
    // falls through to nullopt.
    auto decoded = json::parse(value.get_ref<const std::string&>());
    if (decoded && decoded->is_object()) return decoded;
  }
  return std::nullopt;
}
}  // namespace

Json BackupHistoryItem::toJson() const {
  return Json{{"type", json::str(type)}, {"size", size}, {"total_count", totalCount}};
}

std::optional<BackupHistoryItem> BackupHistoryItem::fromJson(const Json& map) {
  if (!map.is_object()) return std::nullopt;
  json::ObjectReader r(map);
  BackupHistoryItem item;
  item.type = r.string("type");
  item.size = r.integer("size");
  item.totalCount = r.integer("total_count");
  // Checked once after all three reads, so one bad field rejects the whole item instead of leaving
  // a default value in it.
  if (!r.ok()) return std::nullopt;
  return item;
}

Json BackupHistorySession::toJson() const {
  Json list = Json::array();
  for (const auto& c : categories) list.push_back(c.toJson());
  return Json{{"session_id", json::str(sessionId)},
              {"timestamp", timestamp},
              {"device_id", json::str(deviceId)},
              {"categories", std::move(list)}};
}

// "categories" and "session_id" are required, while "device_id" and "timestamp" fall back to an
// empty string and 0.
std::optional<BackupHistorySession> BackupHistorySession::fromJson(const Json& map) {
  if (!map.is_object()) return std::nullopt;
  BackupHistorySession s;
  // On a const object, operator[] requires the key to exist, hence contains() first. A missing key
  // becomes null and fails the array test below.
  Json categories = map.contains("categories") ? map["categories"] : Json();
  if (categories.is_string()) {
    // Text that does not parse becomes null here and is refused by the same array test.
    categories = json::parse(categories.get_ref<const std::string&>()).value_or(Json());
  }
  if (!categories.is_array()) return std::nullopt;
  for (const Json& element : categories) {
    auto item = BackupHistoryItem::fromJson(element);
    // One bad category rejects the whole session; an empty array is accepted and gives no
    // categories.
    if (!item) return std::nullopt;
    s.categories.push_back(std::move(*item));
  }
  const Json device = map.value("device_id", Json());
  s.deviceId =
      device.is_string() ? json::toQString(device.get_ref<const std::string&>()) : QString();
  const Json time = map.value("timestamp", Json());
  // A timestamp of 1.5 or "12" is not an integer and is read as 0, without rejecting the session.
  s.timestamp = time.is_number_integer() ? time.get<std::int64_t>() : 0;
  const Json id = map.value("session_id", Json());
  if (!id.is_string()) return std::nullopt;
  s.sessionId = json::toQString(id.get_ref<const std::string&>());
  return s;
}

Json BackupCancelSession::toJson() const { return Json{{"session_id", json::str(sessionId)}}; }

std::optional<BackupCancelSession> BackupCancelSession::fromJson(const Json& map) {
  if (!map.is_object()) return std::nullopt;
  const Json id = map.value("session_id", Json());
  // Only a missing or non-string id is refused; an empty string passes.
  if (!id.is_string()) return std::nullopt;
  return BackupCancelSession{json::toQString(id.get_ref<const std::string&>())};
}

CustomMessage::CustomMessage(QString from, QString to, QString tag, const EnvelopeOptions& options)
    : Message(customMsgType(), std::move(from), std::move(to), options), tag_(std::move(tag)) {}

// script() is pure virtual in this class, so this must run on a fully constructed message and not
// from the CustomMessage constructor.
void CustomMessage::writeBody(Json& map) const {
  map["tag"] = json::str(tag_);
  map["script"] = script();
}

std::optional<CustomMessage::Head> CustomMessage::readHead(const Json& map) {
  json::ObjectReader r(map);
  Head head;
  // A missing "msg_ver" counts as 0, and 0 is also the fallback for the lenient conversion, so the
  // version is not read through the strict accessors used for the addresses and tag.
  head.envelope.msgVer = r.find("msg_ver") ? toLenientInt(*r.find("msg_ver"), 0) : 0;
  head.envelope.version = r.stringOr("version");
  head.envelope.msgId = r.optString("msg_id");
  head.envelope.packetId = r.stringOr("packet_id");
  head.from = r.string("from");
  head.to = r.string("to");
  head.tag = r.string("tag");
  // Covers the strict reads of "from", "to" and "tag" above; without these three there is no
  // usable head.
  if (!r.ok()) return std::nullopt;
  return head;
}

// Failure is not reported here: a missing or unusable script becomes {}, which the session parsers
// then refuse because their required keys are absent. For example, a script of 5 gives {},
// BackupCancelSession finds no "session_id", and the message ends as nullopt.
Json CustomMessage::scriptObject(const Json& map) {
  const auto it = map.find("script");
  if (it == map.end()) return Json::object();
  return objectOrText(*it).value_or(Json::object());
}

GetBackupHistoryCustomMessage::GetBackupHistoryCustomMessage(QString from, QString to,
                                                             const EnvelopeOptions& options)
    : CustomMessage(std::move(from), std::move(to),
                    QString::fromLatin1(custom_tag::kGetBackupHistory), options) {}

std::optional<GetBackupHistoryCustomMessage> GetBackupHistoryCustomMessage::fromJson(
    const Json& map) {
  auto head = readHead(map);
  if (!head) return std::nullopt;
  const auto it = map.find("script");
  // Only the type is checked and the text is not looked at. Unlike the restore and cancel
  // messages, this one refuses a script sent as an object.
  if (it == map.end() || !it->is_string()) return std::nullopt;
  return GetBackupHistoryCustomMessage(head->from, head->to, head->envelope);
}

BackupRestoreCustomMessage::BackupRestoreCustomMessage(QString from, QString to,
                                                       BackupHistorySession session,
                                                       const EnvelopeOptions& options)
    : CustomMessage(std::move(from), std::move(to),
                    QString::fromLatin1(custom_tag::kRestoreDownList), options),
      session_(std::move(session)) {}

// The received envelope is handed to the new message, so its ids and versions are kept. "from" and
// "to" stay as received and are not swapped for a reply.
std::optional<BackupRestoreCustomMessage> BackupRestoreCustomMessage::fromJson(const Json& map) {
  auto head = readHead(map);
  if (!head) return std::nullopt;
  auto session = BackupHistorySession::fromJson(scriptObject(map));
  if (!session) return std::nullopt;
  return BackupRestoreCustomMessage(head->from, head->to, std::move(*session), head->envelope);
}

BackupCancelCustomMessage::BackupCancelCustomMessage(QString from, QString to,
                                                     BackupCancelSession session,
                                                     const EnvelopeOptions& options)
    : CustomMessage(std::move(from), std::move(to),
                    QString::fromLatin1(custom_tag::kCancelBackupSession), options),
      session_(std::move(session)) {}

// A bad payload rejects the whole message, and BackupController::received then leaves the current
// session running.
std::optional<BackupCancelCustomMessage> BackupCancelCustomMessage::fromJson(const Json& map) {
  auto head = readHead(map);
  if (!head) return std::nullopt;
  auto session = BackupCancelSession::fromJson(scriptObject(map));
  if (!session) return std::nullopt;
  return BackupCancelCustomMessage(head->from, head->to, std::move(*session), head->envelope);
}

}  // namespace zelvo
