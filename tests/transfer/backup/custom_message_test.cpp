/*
 * Checks how backup messages are read from an envelope whose script member carries the payload,
 * and which inputs are refused. A helper wraps a script in the common members, and the result goes
 * to the fromJson of one message class, which gives an empty result on failure.
 */
#include <gtest/gtest.h>

#include "transfer/backup/custom_message.h"

namespace zelvo {
namespace {

Json envelope(const char* tag, Json script) {
  return Json{{"msg_type", "custom_msg"},
              {"from", "PH"},
              {"to", "PC"},
              {"tag", tag},
              {"script", std::move(script)}};
}

// Shared constant payload; tests that need a damaged one change a copy.
const Json kSession =
    Json{{"session_id", "S1"},
         {"timestamp", 5},
         {"device_id", "D"},
         {"categories", Json::array({{{"type", "photo"}, {"size", 10}, {"total_count", 2}}})}};

TEST(CustomMessage, SessionScriptReadsFromObjectOrText) {
  // The payload may come as an object or as JSON text holding the same object. Both must read
  // alike, and both are written back as an object.
  for (const Json& script : {kSession, Json(kSession.dump())}) {
    const auto m = BackupRestoreCustomMessage::fromJson(envelope("restore_down_list", script));
    ASSERT_TRUE(m) << script.dump();
    EXPECT_EQ(m->session().sessionId, QStringLiteral("S1"));
    ASSERT_EQ(m->session().categories.size(), 1u);
    EXPECT_EQ(m->session().categories[0].totalCount, 2);
    EXPECT_EQ(m->toJson()["script"], kSession);  // written back in the same key order
  }
  const auto cancel = BackupCancelCustomMessage::fromJson(
      envelope("cancel_backup_session", R"({"session_id":"X"})"));
  ASSERT_TRUE(cancel);
  EXPECT_EQ(cancel->session().sessionId, QStringLiteral("X"));
  // The envelope carries no version, which reads as 0 and is no reason to refuse.
  EXPECT_EQ(cancel->msgVer(), 0);
}

TEST(CustomMessage, RejectsWhatCannotBeRead) {
  Json loose = kSession;
  loose["device_id"] = 7;    // kept as ""
  loose["timestamp"] = "x";  // kept as 0
  const auto m = BackupRestoreCustomMessage::fromJson(envelope("restore_down_list", loose));
  ASSERT_TRUE(m);
  EXPECT_EQ(m->session().deviceId, QString());
  EXPECT_EQ(m->session().timestamp, 0);

  Json noTag = envelope("get_backup_history", "");
  noTag.erase("tag");
  Json badItem = kSession;
  // One category without a size makes the whole message unreadable; the entry is not skipped.
  badItem["categories"][0].erase("size");
  const Json cases[] = {
      noTag,
      envelope("get_backup_history", Json::object()),  // script must be a string
      envelope("cancel_backup_session", 5),            // empty object: no session_id
      envelope("cancel_backup_session", "not json"),
      envelope("restore_down_list", badItem),
  };
  EXPECT_FALSE(GetBackupHistoryCustomMessage::fromJson(cases[0]));
  EXPECT_FALSE(GetBackupHistoryCustomMessage::fromJson(cases[1]));
  EXPECT_FALSE(BackupCancelCustomMessage::fromJson(cases[2]));
  EXPECT_FALSE(BackupCancelCustomMessage::fromJson(cases[3]));
  EXPECT_FALSE(BackupRestoreCustomMessage::fromJson(cases[4]));
  // Same envelope as the first case but with its tag in place, which shows that the missing tag
  // caused the refusal and that an empty script is fine.
  EXPECT_TRUE(GetBackupHistoryCustomMessage::fromJson(envelope("get_backup_history", "")));
}

}  // namespace
}  // namespace zelvo
