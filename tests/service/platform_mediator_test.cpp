/*
 * Drives the mediator from the host's side: a test registers listeners, sends a method over the
 * business channel with hostCalls, and compares what the listeners recorded. Close and the two
 * menu events go to one listener, the one added last, while the upgrade check reaches both. A
 * settings change works differently: the mediator asks the host for its values again and raises
 * events only for those that differ. The fixture gives each test a fresh shared mediator.
 */
#include "service/platform_mediator.h"

#include <gtest/gtest.h>

#include <QVariantList>

#include "common/channel_names.h"
#include "support/await.h"
#include "support/fake_host.h"

namespace zelvo {
namespace {

using test::runAwait;
using test::waitUntil;

const QString& kBiz = channel_names::kBusiness;

class PlatformMediatorTest : public test::FakeHostTest {
 protected:
  // Order matters: the answers are scripted before shared() creates the mediator, so a read made
  // at that point finds Ann, 3 and de, the values the settings test starts from.
  PlatformMediatorTest() {
    host.answer(kBiz, "username", QStringLiteral("Ann"));
    host.answer(kBiz, "avatar", 3);
    host.answer(kBiz, "language", QStringLiteral("de"));
    PlatformMediator::resetForTesting();
    // Created now, so the host handlers go to this test's channel.
    PlatformMediator::shared();
  }
  ~PlatformMediatorTest() override { PlatformMediator::resetForTesting(); }

  // Waits for the reply to the method. On failure ASSERT_TRUE leaves only this helper; the calling
  // test goes on.
  void hostCalls(const char* method, QVariantList arguments = {}) {
    ASSERT_TRUE(runAwait(messenger.callProgram(kBiz, QString::fromLatin1(method), arguments)).ok());
  }

  PlatformMediator& mediator() { return PlatformMediator::shared(); }
};

// A page-like owner, to check that a method bound to an object is removed by naming the pair.
struct Page {
  QStringList* seen;
  QString name;
  void onEvent(const QVariant&) { *seen << name; }
};

TEST_F(PlatformMediatorTest, OwnedEventsReachOnlyTheLastListenerOthersReachEveryone) {
  QStringList seen;
  Page home{&seen, "home"};
  Page transfer{&seen, "transfer"};
  for (NativeEvent event : kAllNativeEvents) {
    mediator().listen(event, &home, &Page::onEvent);
    mediator().listen(event, &transfer, &Page::onEvent);
  }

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
  EXPECT_TRUE(mediator().remove(NativeEvent::close, &transfer, &Page::onEvent));
  // The pair is gone after the first removal, so a second try reports false.
  EXPECT_FALSE(mediator().remove(NativeEvent::close, &transfer, &Page::onEvent));
  seen.clear();
  hostCalls("onCloseMainWindow");
  EXPECT_EQ(seen, QStringList{"home"});
}

TEST_F(PlatformMediatorTest, LastListenerGetsNullAndFeedbackCarriesBothTexts) {
  QList<QVariant> values;
  mediator().listen(NativeEvent::close, [&](const QVariant& value) { values << value; });
  mediator().listen(NativeEvent::feedback, [&](const QVariant& value) { values << value; });
  hostCalls("onCloseMainWindow");
  hostCalls("onFeedbackCommited", {"slow", "a@b.c"});
  ASSERT_EQ(values.size(), 2);
  // Close carries no arguments and arrives as an invalid QVariant; feedback packs its two into one
  // string list.
  EXPECT_FALSE(values[0].isValid());
  EXPECT_EQ(values[1].toStringList(), (QStringList{"slow", "a@b.c"}));
}

TEST_F(PlatformMediatorTest, RemovingByIdLeavesOtherHandlersAndAnEmptyListDropsTheEvent) {
  int first = 0;
  int second = 0;
  const auto key = mediator().listen(NativeEvent::menu, [&](const QVariant&) { ++first; });
  mediator().listen(NativeEvent::menu, [&](const QVariant&) { ++second; });
  // The last one was added later: removing the first leaves the owner of the event unchanged.
  EXPECT_TRUE(mediator().remove(NativeEvent::menu, key));
  hostCalls("onMainMenuClicked");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  hostCalls("onMainMenuClickedConnectPC");  // nobody listens: nothing happens
}

TEST_F(PlatformMediatorTest, SettingsChangeRaisesOnlyTheEventsOfValuesThatChanged) {
  QStringList seen;
  for (NativeEvent event :
       {NativeEvent::userNameChanged, NativeEvent::iconChanged, NativeEvent::languageChanged}) {
    mediator().listen(event, [&seen, event](const QVariant&) { seen << toString(event); });
  }
  struct Case {
    const char* name;
    QVariant userName;
    QVariant avatar;
    QVariant language;
    QStringList expected;
  };
  // A row is compared with the values the row before left behind, so their order counts: avatar 3
  // to 4 raises only the icon event, then Ann/4/de to Bob/5/fr raises three, and repeating
  // Bob/5/fr raises none.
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
    // Cleared so that the wait below counts only this round's requests.
    host.clearCalls();
    hostCalls("onSettingsChanged");
    ASSERT_TRUE(waitUntil([&] { return host.count(kBiz, "language") == 1; }));
    // The request for the language is logged before its answer is delivered, so the loop runs on a
    // little: late events still arrive, and unwanted ones show up.
    test::spin(std::chrono::milliseconds(20));
    EXPECT_EQ(seen, c.expected);
  }
}

}  // namespace
}  // namespace zelvo
