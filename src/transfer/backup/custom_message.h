#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/json.h"
#include "transfer/message/message.h"

namespace zelvo {

// The backup requests a phone sends on a backup connection, as the "tag" of a "custom_msg".
namespace custom_tag {
inline constexpr char kGetBackupHistory[] = "get_backup_history";
inline constexpr char kRestoreDownList[] = "restore_down_list";
inline constexpr char kCancelBackupSession[] = "cancel_backup_session";
inline constexpr char kBackupHistoryList[] = "backup_history_list";
}  // namespace custom_tag

struct BackupHistoryItem {
  QString type;
  std::int64_t size = 0;
  std::int64_t totalCount = 0;

  Json toJson() const;  // "type", "size", "total_count"
  static std::optional<BackupHistoryItem> fromJson(const Json& map);
};

struct BackupHistorySession {
  QString sessionId;
  std::int64_t timestamp = 0;
  QString deviceId;
  std::vector<BackupHistoryItem> categories;

  Json toJson() const;  // "session_id", "timestamp", "device_id", "categories"
  // "categories" may come as its JSON text.
  static std::optional<BackupHistorySession> fromJson(const Json& map);
};

struct BackupCancelSession {
  QString sessionId;

  Json toJson() const;  // "session_id"
  static std::optional<BackupCancelSession> fromJson(const Json& map);
};

// "custom_msg": the envelope, "tag", then "script".
class CustomMessage : public Message {
 public:
  CustomMessage(QString from, QString to, QString tag, const EnvelopeOptions& options = {});
  const QString& tag() const { return tag_; }

  // The envelope and "tag" of a received map; nullopt when "from", "to" or "tag" is missing or
  // not a string.
  struct Head {
    QString from, to, tag;
    EnvelopeOptions envelope;
  };
  static std::optional<Head> readHead(const Json& map);
  // A session payload's "script": the object, or the object its text decodes to; anything else
  // is an empty object.
  static Json scriptObject(const Json& map);

 protected:
  void writeBody(Json& map) const override;
  virtual Json script() const = 0;

 private:
  QString tag_;
};

class GetBackupHistoryCustomMessage : public CustomMessage {
 public:
  GetBackupHistoryCustomMessage(QString from, QString to, const EnvelopeOptions& options = {});
  // "script" must be a string.
  static std::optional<GetBackupHistoryCustomMessage> fromJson(const Json& map);

 protected:
  Json script() const override { return ""; }
};

class BackupRestoreCustomMessage : public CustomMessage {
 public:
  BackupRestoreCustomMessage(QString from, QString to, BackupHistorySession session,
                             const EnvelopeOptions& options = {});
  const BackupHistorySession& session() const { return session_; }
  static std::optional<BackupRestoreCustomMessage> fromJson(const Json& map);

 protected:
  Json script() const override { return session_.toJson(); }

 private:
  BackupHistorySession session_;
};

class BackupCancelCustomMessage : public CustomMessage {
 public:
  BackupCancelCustomMessage(QString from, QString to, BackupCancelSession session,
                            const EnvelopeOptions& options = {});
  const BackupCancelSession& session() const { return session_; }
  static std::optional<BackupCancelCustomMessage> fromJson(const Json& map);

 protected:
  Json script() const override { return session_.toJson(); }

 private:
  BackupCancelSession session_;
};

}  // namespace zelvo
