/*
 * Runs calls in both directions over a named channel. A mapper holds handlers by method name and
 * registers itself with the messenger as the channel's program side, so callProgram ends in the
 * same dispatch as a direct call on the mapper. invokeMethod goes the other way, to whatever host
 * handler the messenger holds. Either way the answer is a MethodResult carrying a value or an
 * error, and most tests use runAwait to drive the coroutine to that result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include <qcoro/qcorotimer.h>

#include "common/method_channel.h"
#include "support/await.h"

namespace zelvo {
namespace {

using test::runAwait;

const QString kChannel = QStringLiteral("test.channel");

class MethodChannelTest : public ::testing::Test {
 protected:
  // The framework builds a new fixture for each test, so no registration carries over. As a
  // member, the messenger also outlives the mappers local to a test body, which unregister from it
  // when destroyed.
  MethodChannelMessenger messenger;
};

TEST_F(MethodChannelTest, DispatchesByMethodWithPositionalArguments) {
  MethodChannelMapper mapper(kChannel, messenger);
  mapper.set(QStringLiteral("sum"), [](const QVariantList& args) {
    return args.value(0).toLongLong() + args.value(1).toLongLong();
  });
  // The list is taken by value because the body reads it after the sleep; a reference could dangle
  // once the coroutine has been suspended.
  mapper.set(QStringLiteral("echoLater"), [](QVariantList args) -> QCoro::Task<QVariant> {
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    co_return args;
  });
  int pings = 0;
  // A handler returning void still answers with success, but its value is an invalid QVariant, as
  // the checks on ping show.
  mapper.set(QStringLiteral("ping"), [&](const QVariantList&) { ++pings; });

  const MethodResult sum = runAwait(mapper.call(QStringLiteral("sum"), QVariantList{2, 40}));
  ASSERT_TRUE(sum.ok());
  EXPECT_EQ(sum.value.toLongLong(), 42);

  const QVariantList sent{QStringLiteral("a"), QVariantMap{{QStringLiteral("k"), true}}};
  const MethodResult echo = runAwait(mapper.call(QStringLiteral("echoLater"), sent));
  ASSERT_TRUE(echo.ok());
  EXPECT_EQ(echo.value.toList(), sent);

  const MethodResult ping = runAwait(mapper.call(QStringLiteral("ping"), QVariantList{}));
  EXPECT_TRUE(ping.ok());
  EXPECT_FALSE(ping.value.isValid());
  EXPECT_EQ(pings, 1);
}

TEST_F(MethodChannelTest, ArgumentsThatAreNoListFailWithChannelError) {
  MethodChannelMapper mapper(kChannel, messenger);
  bool called = false;
  mapper.set(QStringLiteral("m"), [&](const QVariantList&) { called = true; });
  // Checked before the method is looked up, so an unknown method fails the same way.
  for (const QString& method : {QStringLiteral("m"), QStringLiteral("unknown")}) {
    // A map, an invalid QVariant and a string cover the wrong shapes. Missing arguments are not
    // treated as an empty list: a call without parameters has to pass QVariantList{}.
    for (const QVariant& args : {QVariant(QVariantMap{{QStringLiteral("a"), 1}}), QVariant(),
                                 QVariant(QStringLiteral("x"))}) {
      const MethodResult result = runAwait(mapper.call(method, args));
      ASSERT_FALSE(result.ok());
      EXPECT_EQ(result.error->code, QStringLiteral("channel-error"));
      EXPECT_EQ(result.error->message, QStringLiteral("call.arguments type must be List."));
    }
  }
  EXPECT_FALSE(called);
}

TEST_F(MethodChannelTest, MethodWithoutHandlerAnswersNothing) {
  MethodChannelMapper mapper(kChannel, messenger);
  // An unknown method is a success with an invalid value, the same result a void handler gives, so
  // callers cannot tell the two apart from the result.
  const MethodResult result = runAwait(mapper.call(QStringLiteral("nobody"), QVariantList{1}));
  EXPECT_TRUE(result.ok());
  EXPECT_FALSE(result.value.isValid());
}

TEST_F(MethodChannelTest, SetReplacesAndThrowingHandlerFails) {
  MethodChannelMapper mapper(kChannel, messenger);
  mapper.set(QStringLiteral("v"), [](const QVariantList&) { return 1; });
  mapper.set(QStringLiteral("v"), [](const QVariantList&) { return 2; });
  EXPECT_EQ(runAwait(mapper.call(QStringLiteral("v"), QVariantList{})).value.toInt(), 2);

  // The return type is spelled out because the body only throws, and the compiler would otherwise
  // deduce void.
  mapper.set(QStringLiteral("v"),
             [](const QVariantList&) -> QVariant { throw std::runtime_error("bad state"); });
  const MethodResult failed = runAwait(mapper.call(QStringLiteral("v"), QVariantList{}));
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error->code, QStringLiteral("error"));
  // The exception does not reach the caller of runAwait; its what() text becomes the error
  // message, under the general code "error".
  EXPECT_EQ(failed.error->message, QStringLiteral("bad state"));
}

TEST_F(MethodChannelTest, MessengerRoutesBothWays) {
  MethodChannelMapper mapper(kChannel, messenger);
  mapper.set(QStringLiteral("onEvent"), [](const QVariantList& args) -> QString {
    return QStringLiteral("got ") + args.value(0).toString();
  });

  // Without a host side, calls toward the host fail clearly.
  const MethodResult unavailable = runAwait(mapper.invokeMethod(QStringLiteral("username")));
  ASSERT_FALSE(unavailable.ok());
  EXPECT_EQ(unavailable.error->code, QStringLiteral("channel-unavailable"));

  QString seenMethod;
  QVariant seenArgs;
  // The lambda keeps references to the two locals above while the messenger outlives them, so the
  // host side may be called only while this test body runs.
  messenger.setHostHandler(kChannel,
                           [&](QString method, QVariant args) -> QCoro::Task<MethodResult> {
                             seenMethod = method;
                             seenArgs = args;
                             co_return MethodResult::success(QStringLiteral("zelvo"));
                           });
  const MethodResult name =
      runAwait(mapper.invokeMethod(QStringLiteral("username"), {QStringLiteral("x"), 3}));
  ASSERT_TRUE(name.ok());
  EXPECT_EQ(name.value.toString(), QStringLiteral("zelvo"));
  EXPECT_EQ(seenMethod, QStringLiteral("username"));
  // The braced arguments reach the host as one QVariantList wrapped in a QVariant, in the order
  // given.
  EXPECT_EQ(seenArgs, QVariant(QVariantList{QStringLiteral("x"), 3}));

  // Host → program goes through the mapper's dispatch, channel-error included.
  const MethodResult event =
      runAwait(messenger.callProgram(kChannel, QStringLiteral("onEvent"), QVariantList{"close"}));
  EXPECT_EQ(event.value.toString(), QStringLiteral("got close"));
  EXPECT_EQ(runAwait(messenger.callProgram(kChannel, QStringLiteral("onEvent"), QVariantMap{}))
                .error->code,
            QStringLiteral("channel-error"));
  // Another channel name has no program side: null answer.
  const MethodResult other = runAwait(
      messenger.callProgram(QStringLiteral("other"), QStringLiteral("onEvent"), QVariantList{}));
  EXPECT_TRUE(other.ok());
  EXPECT_FALSE(other.value.isValid());
}

TEST_F(MethodChannelTest, DestructionUnregistersOnlyItsOwnHandler) {
  auto first = std::make_unique<MethodChannelMapper>(kChannel, messenger);
  first->set(QStringLiteral("who"), [](const QVariantList&) { return 1; });
  // Registering on the same channel replaces the first mapper's handler, so from here on calls by
  // channel name reach the second, which answers 2.
  auto second = std::make_unique<MethodChannelMapper>(kChannel, messenger);
  second->set(QStringLiteral("who"), [](const QVariantList&) { return 2; });

  first.reset();  // replaced already: must not remove the second
  ASSERT_TRUE(messenger.hasProgramHandler(kChannel));
  EXPECT_EQ(runAwait(messenger.callProgram(kChannel, QStringLiteral("who"), QVariantList{}))
                .value.toInt(),
            2);
  second.reset();
  EXPECT_FALSE(messenger.hasProgramHandler(kChannel));
}

TEST_F(MethodChannelTest, CallSuspendedWhileItsMapperIsDestroyed) {
  test::Gate gate;
  auto mapper = std::make_unique<MethodChannelMapper>(kChannel, messenger);
  // The handler's captures must outlive the mapper while the call is suspended.
  mapper->set(QStringLiteral("slow"),
              [&gate, text = QStringLiteral("still here")](QVariantList) -> QCoro::Task<QVariant> {
                co_await gate;
                co_return text;
              });
  MethodResult result;
  bool done = false;
  // The lambda needs a name: its coroutine reaches result and done through the closure, which must
  // still exist when the call resumes after the gate opens.
  auto call = [&]() -> QCoro::Task<void> {
    result = co_await messenger.callProgram(kChannel, QStringLiteral("slow"), QVariantList{});
    done = true;
  };
  // A QCoro task starts running at once, so this line already carries the call into the handler
  // and up to the gate.
  auto task = call();
  mapper.reset();
  // Proves that the call was really suspended when the mapper went away; had it finished earlier,
  // the test would show nothing about lifetime.
  EXPECT_FALSE(done);
  gate.open();
  // No event loop runs between opening the gate and this check, so open() has to resume the whole
  // chain before it returns.
  ASSERT_TRUE(done);
  EXPECT_EQ(result.value.toString(), QStringLiteral("still here"));
}

}  // namespace
}  // namespace zelvo
