#include "host_events/platform_mediator.h"

#include <gtest/gtest.h>

#include <QVariantList>

#include "common/channel_names.h"
#include "plugins/shell.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using test::runAwait;
using test::waitUntil;

const QString& kBiz = channel_names::kBusiness;

class PlatformMediatorTest : public test::FakeHostTest {
 protected:
  PlatformMediatorTest() {
    host.answer(kBiz, "username", QStringLiteral("Ann"));
    host.answer(kBiz, "avatar", 3);
    host.answer(kBiz, "language", QStringLiteral("de"));
    PlatformMediator::resetForTesting();
    // Created now, so the host handlers go to this test's channel.
    PlatformMediator::shared();
  }
  ~PlatformMediatorTest() override { PlatformMediator::resetForTesting(); }

  void hostCalls(const char* method, QVariantList arguments = {}) {
    ASSERT_TRUE(runAwait(messenger.callProgram(kBiz, QString::fromLatin1(method), arguments)).ok());
  }

  PlatformMediator& mediator() { return PlatformMediator::shared(); }
};

TEST_F(PlatformMediatorTest, OwnedEventsReachOnlyTheLastOwnerOthersReachEveryone) {
  QStringList seen;
  QObject home;
  QObject transfer;
  for (NativeEvent event : kAllNativeEvents) {
    if (!isDeliveredToLastListenerOnly(event)) continue;
    mediator().own(event, &home, [&](const QVariant&) { seen << "home"; });
    mediator().own(event, &transfer, [&](const QVariant&) { seen << "transfer"; });
    // Owning again changes nothing.
    mediator().own(event, &home, [&](const QVariant&) { seen << "home again"; });
  }
  QObject::connect(&mediator(), &PlatformMediator::nativeEvent, &home,
                   [&](NativeEvent, const QVariant&) { seen << "home"; });
  QObject::connect(&mediator(), &PlatformMediator::nativeEvent, &transfer,
                   [&](NativeEvent, const QVariant&) { seen << "transfer"; });

  const std::pair<const char*, QStringList> cases[] = {
      {"onCloseMainWindow", {"transfer"}},
      {"onMainMenuClicked", {"transfer"}},
      {"onMainMenuClickedConnectPC", {"transfer"}},
      {"onUpgradeCheck", {"home", "transfer"}},
  };
  for (const auto& [method, expected] : cases) {
    SCOPED_TRACE(method);
    seen.clear();
    hostCalls(method);
    EXPECT_EQ(seen, expected);
  }

  // The transfer page closes: the close button reaches the home page again.
  EXPECT_TRUE(mediator().release(NativeEvent::close, &transfer));
  EXPECT_FALSE(mediator().release(NativeEvent::close, &transfer));
  seen.clear();
  hostCalls("onCloseMainWindow");
  EXPECT_EQ(seen, QStringList{"home"});
}

TEST_F(PlatformMediatorTest, ACloseNobodyOwnsClosesTheWindow) {
  const QString& shell = channel_names::kShell;
  host.answerNull(shell, "syscommand");
  {
    // A page that owns the close button decides itself.
    QObject page;
    int asked = 0;
    mediator().own(NativeEvent::close, &page, [&](const QVariant&) { ++asked; });
    hostCalls("onCloseMainWindow");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(host.count(shell, "syscommand"), 0);
  }
  // The guide, or a home page whose set-up failed: nobody owns it.
  hostCalls("onCloseMainWindow");
  ASSERT_TRUE(waitUntil([&] { return host.count(shell, "syscommand") == 1; }));
  EXPECT_EQ(host.calls(shell, "syscommand")[0].arguments.value(0).toInt(),
            WindowCommand::SC_CLOSE.code());
  // Other owned events still go nowhere without an owner.
  hostCalls("onMainMenuClicked");
  hostCalls("onMainMenuClickedConnectPC");
  EXPECT_EQ(host.count(shell, "syscommand"), 1);
}

TEST_F(PlatformMediatorTest, AnOwnerGetsNullFeedbackCarriesBothTextsAndADestroyedOwnerLetsGo) {
  QList<QVariant> values;
  QObject page;
  mediator().own(NativeEvent::close, &page, [&](const QVariant& value) { values << value; });
  QObject::connect(&mediator(), &PlatformMediator::nativeEvent, &page,
                   [&](NativeEvent, const QVariant& value) { values << value; });
  hostCalls("onCloseMainWindow");
  hostCalls("onFeedbackCommited", {"slow", "a@b.c"});
  ASSERT_EQ(values.size(), 2);
  EXPECT_FALSE(values[0].isValid());
  EXPECT_EQ(values[1].toStringList(), (QStringList{"slow", "a@b.c"}));

  int menus = 0;
  {
    QObject covering;
    mediator().own(NativeEvent::menu, &page, [&](const QVariant&) { ++menus; });
    mediator().own(NativeEvent::menu, &covering, [&](const QVariant&) { menus += 10; });
    hostCalls("onMainMenuClicked");
    EXPECT_EQ(menus, 10);
  }
  // The covering page is gone: the one beneath owns the menu again.
  hostCalls("onMainMenuClicked");
  EXPECT_EQ(menus, 11);
  mediator().release(NativeEvent::menu, &page);
  hostCalls("onMainMenuClickedConnectPC");  // nobody owns it: nothing happens
}

TEST_F(PlatformMediatorTest, SettingsChangeRaisesOnlyTheEventsOfValuesThatChanged) {
  QStringList seen;
  QObject::connect(&mediator(), &PlatformMediator::nativeEvent,
                   [&seen](NativeEvent event, const QVariant&) { seen << toString(event); });
  struct Case {
    const char* name;
    QVariant userName;
    QVariant avatar;
    QVariant language;
    QStringList expected;
  };
  const Case cases[] = {
      {"nothing changed", "Ann", 3, "de", {}},
      {"only the avatar", "Ann", 4, "de", {"NativeEvent.iconChanged"}},
      {"all three, in order",
       "Bob",
       5,
       "fr",
       {"NativeEvent.userNameChanged", "NativeEvent.iconChanged", "NativeEvent.languageChanged"}},
      {"again the same", "Bob", 5, "fr", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    host.answer(kBiz, "username", c.userName);
    host.answer(kBiz, "avatar", c.avatar);
    host.answer(kBiz, "language", c.language);
    host.clearCalls();
    hostCalls("onSettingsChanged");
    ASSERT_TRUE(waitUntil([&] { return host.count(kBiz, "language") == 1; }));
    test::spin(std::chrono::milliseconds(20));
    EXPECT_EQ(seen, c.expected);
  }
}

}  // namespace
}  // namespace zelvo
