#include "host_events/platform_mediator.h"

#include <gtest/gtest.h>

#include <QVariantList>

#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using test::runAwait;
using test::waitUntil;

class PlatformMediatorTest : public test::FakeHostTest {
 protected:
  PlatformMediatorTest() {
    host.fake.userName.answer(QStringLiteral("Ann"));
    host.fake.avatar.answer(3);
    host.fake.language.answer(QStringLiteral("de"));
    PlatformMediator::resetForTesting();
    // Created now, so that it follows this test's host.
    PlatformMediator::shared();
  }
  ~PlatformMediatorTest() override { PlatformMediator::resetForTesting(); }

  // The host's events as signals of the installed host.
  void hostRaises(void (Host::*event)()) { Q_EMIT(host.events().*event)(); }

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

  const std::tuple<const char*, void (Host::*)(), QStringList> cases[] = {
      {"close", &Host::closeRequested, {"transfer"}},
      {"menu", &Host::mainMenuClicked, {"transfer"}},
      {"connect a PC", &Host::connectPcRequested, {"transfer"}},
      {"update check", &Host::upgradeCheckRequested, {"home", "transfer"}},
  };
  for (const auto& [name, event, expected] : cases) {
    SCOPED_TRACE(name);
    seen.clear();
    hostRaises(event);
    EXPECT_EQ(seen, expected);
  }

  // The transfer page closes: the close button reaches the home page again.
  EXPECT_TRUE(mediator().release(NativeEvent::close, &transfer));
  EXPECT_FALSE(mediator().release(NativeEvent::close, &transfer));
  seen.clear();
  hostRaises(&Host::closeRequested);
  EXPECT_EQ(seen, QStringList{"home"});
}

TEST_F(PlatformMediatorTest, ACloseNobodyOwnsClosesTheWindow) {
  {
    // A page that owns the close button decides itself.
    QObject page;
    int asked = 0;
    mediator().own(NativeEvent::close, &page, [&](const QVariant&) { ++asked; });
    hostRaises(&Host::closeRequested);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(host.fake.command.count(), 0);
  }
  // The guide, or a home page whose set-up failed: nobody owns it.
  hostRaises(&Host::closeRequested);
  ASSERT_TRUE(waitUntil([&] { return host.fake.command.count() == 1; }));
  EXPECT_EQ(host.fake.command.argument(0), WindowCommand::Close);
  // Other owned events still go nowhere without an owner.
  hostRaises(&Host::mainMenuClicked);
  hostRaises(&Host::connectPcRequested);
  EXPECT_EQ(host.fake.command.count(), 1);
}

TEST_F(PlatformMediatorTest, AnOwnerGetsNullFeedbackCarriesBothTextsAndADestroyedOwnerLetsGo) {
  QList<QVariant> values;
  QObject page;
  mediator().own(NativeEvent::close, &page, [&](const QVariant& value) { values << value; });
  QObject::connect(&mediator(), &PlatformMediator::nativeEvent, &page,
                   [&](NativeEvent, const QVariant& value) { values << value; });
  hostRaises(&Host::closeRequested);
  Q_EMIT host.events().feedbackCommitted("slow", "a@b.c");
  ASSERT_EQ(values.size(), 2);
  EXPECT_FALSE(values[0].isValid());
  EXPECT_EQ(values[1].toStringList(), (QStringList{"slow", "a@b.c"}));

  int menus = 0;
  {
    QObject covering;
    mediator().own(NativeEvent::menu, &page, [&](const QVariant&) { ++menus; });
    mediator().own(NativeEvent::menu, &covering, [&](const QVariant&) { menus += 10; });
    hostRaises(&Host::mainMenuClicked);
    EXPECT_EQ(menus, 10);
  }
  // The covering page is gone: the one beneath owns the menu again.
  hostRaises(&Host::mainMenuClicked);
  EXPECT_EQ(menus, 11);
  mediator().release(NativeEvent::menu, &page);
  hostRaises(&Host::connectPcRequested);  // nobody owns it: nothing happens
}

TEST_F(PlatformMediatorTest, SettingsChangeRaisesOnlyTheEventsOfValuesThatChanged) {
  QStringList seen;
  QObject::connect(&mediator(), &PlatformMediator::nativeEvent,
                   [&seen](NativeEvent event, const QVariant&) { seen << toString(event); });
  struct Case {
    const char* name;
    QString userName;
    int avatar;
    QString language;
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
    host.fake.userName.answer(c.userName);
    host.fake.avatar.answer(c.avatar);
    host.fake.language.answer(c.language);
    host.clearCalls();
    hostRaises(&Host::settingsChanged);
    ASSERT_TRUE(waitUntil([&] { return host.fake.language.count() == 1; }));
    test::spin(std::chrono::milliseconds(20));
    EXPECT_EQ(seen, c.expected);
  }
}

}  // namespace
}  // namespace zelvo
