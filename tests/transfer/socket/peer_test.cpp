/*
 * Checks how a Peer is turned into a presence message and rebuilt from one after a trip through
 * JSON, and how its status text maps to a UserStatus. The filled-in peer from pc() is the common
 * source, so expected values can be read off there.
 */
#include <gtest/gtest.h>

#include "transfer/socket/peer.h"

namespace zelvo {
namespace {

Peer pc() {
  Peer u;
  u.id = QStringLiteral("PC");
  u.address = QStringLiteral("10.0.0.1");
  u.httpPort = QStringLiteral("8080");
  u.deviceModel = QStringLiteral("Desk");
  u.osVer = QStringLiteral("10.0.19045");
  u.status = QStringLiteral("RECEIVE");
  u.name = QStringLiteral("Ann");
  u.userIcon = 3;
  u.features = Json{{"a", 1}};
  u.extraInfo = Json{{"extra_action_type", "backup"}};
  return u;
}

TEST(Peer, PresenceUsesOptionsOverFieldsAndReadsBack) {
  const Peer u = pc();
  // Empty options leave the peer's own port and status in place, and the receiver's id stays
  // empty.
  const UserPresenceMessage plain = u.presenceMessage({});
  EXPECT_EQ(plain.from(), QStringLiteral("PC"));
  EXPECT_EQ(plain.to(), QString());
  EXPECT_EQ(plain.fields().port, QStringLiteral("8080"));
  EXPECT_EQ(plain.fields().status, UserStatus::RECEIVE);
  EXPECT_TRUE(plain.fields().presence);
  EXPECT_TRUE(plain.fields().forceResponse);
  EXPECT_EQ(plain.fields().osVer, 10019045);  // dotted text joined
  EXPECT_EQ(plain.fields().nickname, QStringLiteral("Ann"));
  EXPECT_EQ(plain.fields().userName, QStringLiteral("Ann"));

  // The options are positional: features, port, whether a response is forced, status and the
  // receiver's id.
  const UserPresenceMessage custom =
      u.presenceMessage({controlConnectionFeatures(), QStringLiteral("9"), false, UserStatus::SEND,
                         QStringLiteral("PH")});
  EXPECT_EQ(custom.to(), QStringLiteral("PH"));
  EXPECT_EQ(custom.fields().port, QStringLiteral("9"));
  EXPECT_EQ(custom.fields().status, UserStatus::SEND);
  EXPECT_FALSE(custom.fields().forceResponse);
  EXPECT_EQ(custom.fields().features, controlConnectionFeatures());

  const auto read = UserPresenceMessage::fromJson(plain.toJson());
  ASSERT_TRUE(read);
  const Peer back = Peer::fromMessage(*read);
  EXPECT_EQ(back.id, u.id);
  EXPECT_EQ(back.name, u.name);
  // The dots were dropped when "10.0.19045" became the number 10019045, so the original text can't
  // come back.
  EXPECT_EQ(back.osVer, QStringLiteral("10019045"));
  EXPECT_EQ(back.status, QStringLiteral("RECEIVE"));
  EXPECT_EQ(back.extraInfo, u.extraInfo);
}

TEST(Peer, UnknownStatusTextIsIdle) {
  Peer u;
  // Matching is case-sensitive, so "send" isn't taken for SEND.
  for (const char* text : {"", "send", "BUSY"}) {
    u.status = QString::fromLatin1(text);
    EXPECT_EQ(u.userStatus(), UserStatus::IDLE) << text;
  }
  u.status = QStringLiteral("GROUP");
  EXPECT_EQ(u.userStatus(), UserStatus::GROUP);
}

}  // namespace
}  // namespace zelvo
