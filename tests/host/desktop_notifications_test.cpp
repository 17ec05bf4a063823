// The notification client against a notification service double on a bus of the test's own.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "host/desktop_notifications.h"
#include "support/await.h"
#include "support/session_bus.h"

namespace zelvo {
namespace {

using namespace std::chrono_literals;
using test::waitUntil;

// Gives each test its own message bus, so neither the desktop's real notification service nor
// another test's notices can interfere.
class DesktopNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so a machine where the bus cannot
    // start reports skipped tests and not failures.
    if (!bus.ok()) GTEST_SKIP() << bus.problem().toStdString();
  }

  test::PrivateSessionBus bus;
};

TEST_F(DesktopNotificationsTest, ANoticeArrivesWithItsBodyEscapedAndItsActions) {
  // On the bus before the client exists, so the client can find the service; the last test covers
  // the opposite order.
  test::FakeNotificationServer server(bus.address());
  ASSERT_TRUE(server.ok());
  DesktopNotifications notifications(bus.address());
  notifications.show({QStringLiteral("Zelvo"),
                      QStringLiteral("Would you accept <b>Eve</b> & <a href='x'>co</a>'s request?"),
                      {{QStringLiteral("accept"), QStringLiteral("Accept")},
                       {QStringLiteral("decline"), QStringLiteral("Decline")}}});
  // show() returns before the notice has arrived, so the test runs the event loop until the server
  // has it.
  ASSERT_TRUE(waitUntil([&] { return server.notices().size() == 1; }));
  const auto& notice = server.notices().front();
  EXPECT_EQ(notice.summary, QStringLiteral("Zelvo"));
  // The body may be read as markup, so the ampersand and the angle brackets are escaped and a name
  // such as <b>Eve</b> shows as typed. The apostrophes stay as they are.
  EXPECT_EQ(notice.body, QStringLiteral("Would you accept &lt;b&gt;Eve&lt;/b&gt; &amp; "
                                        "&lt;a href='x'&gt;co&lt;/a&gt;'s request?"));
  // The pairs are sent as one flat list in which each key is followed by its label.
  EXPECT_EQ(notice.actions, (QStringList{QStringLiteral("accept"), QStringLiteral("Accept"),
                                         QStringLiteral("decline"), QStringLiteral("Decline")}));
  EXPECT_EQ(notice.hints.value(QStringLiteral("desktop-entry")).toString(),
            QStringLiteral("zelvo"));
}

TEST_F(DesktopNotificationsTest, AnActionReachesTheNoticeItBelongsTo) {
  test::FakeNotificationServer server(bus.address());
  ASSERT_TRUE(server.ok());
  DesktopNotifications notifications(bus.address());
  QSignalSpy actions(&notifications, &DesktopNotifications::actionInvoked);
  // show() hands out the client's own number at once, before the server has assigned its id. The
  // client has to map one to the other when the reply arrives.
  const quint64 first = notifications.show({QStringLiteral("one"), {}, {}});
  const quint64 second = notifications.show({QStringLiteral("two"), {}, {}});
  ASSERT_TRUE(waitUntil([&] { return server.notices().size() == 2; }));
  // Let both replies in before the server speaks.
  test::spin(100ms);
  // Uses the server's id of the second notice, while the signal checked below must carry the
  // client's number for it.
  server.invokeAction(server.notices().at(1).id, QStringLiteral("accept"));
  // An id this client never showed is someone else's.
  server.invokeAction(999, QStringLiteral("accept"));
  ASSERT_TRUE(waitUntil([&] { return actions.size() >= 1; }));
  // The wait above ends at the first signal. This extra time lets a wrong second one, for id 999,
  // show up before the count is checked.
  test::spin(100ms);
  ASSERT_EQ(actions.size(), 1);
  EXPECT_EQ(actions.at(0).at(0).toULongLong(), second);
  EXPECT_EQ(actions.at(0).at(1).toString(), QStringLiteral("accept"));
  EXPECT_NE(first, second);
}

TEST_F(DesktopNotificationsTest, ClosedEvenWhenAskedBeforeTheServerAnswered) {
  test::FakeNotificationServer server(bus.address());
  ASSERT_TRUE(server.ok());
  DesktopNotifications notifications(bus.address());
  // Still waiting for the service to be found: never shown at all.
  notifications.close(notifications.show({QStringLiteral("never"), {}, {}}));
  // Shown after the closed one, so its arrival as the only notice proves that the first was
  // discarded and not merely late.
  notifications.show({QStringLiteral("found"), {}, {}});
  ASSERT_TRUE(waitUntil([&] { return server.notices().size() == 1; }));
  EXPECT_EQ(server.notices().front().summary, QStringLiteral("found"));
  // Sent, its id not back yet: taken down once it is.
  notifications.close(notifications.show({QStringLiteral("gone"), {}, {}}));
  // The client has no server id when close() is called, so it must remember the request and send
  // it once the reply brings the id.
  ASSERT_TRUE(waitUntil([&] { return server.closedIds().size() == 1; }));
  // "found" and "gone" make two; "never" did not reach the server at any point.
  ASSERT_EQ(server.notices().size(), 2u);
  EXPECT_EQ(server.closedIds().front(), server.notices().back().id);
}

TEST_F(DesktopNotificationsTest, DroppedWhileNoServiceIsThereAndSentOnceOneIs) {
  DesktopNotifications notifications(bus.address());
  notifications.show({QStringLiteral("nobody listens"), {}, {}});
  // Gives the client time to learn that no service is there. Without the pause the notice could
  // still be waiting for that answer and be delivered later.
  test::spin(300ms);
  // A service that starts later (a session still starting up) gets what follows, not what was
  // dropped.
  test::FakeNotificationServer server(bus.address());
  ASSERT_TRUE(server.ok());
  notifications.show({QStringLiteral("heard"), {}, {}});
  ASSERT_TRUE(waitUntil([&] { return !server.notices().empty(); }));
  // Time for the dropped notice to turn up if it had been kept after all.
  test::spin(100ms);
  ASSERT_EQ(server.notices().size(), 1u);
  EXPECT_EQ(server.notices().front().summary, QStringLiteral("heard"));
}

}  // namespace
}  // namespace zelvo
