/*
 * Plays the host side of the method channels for tests. The constructor installs one handler per
 * channel; a call that arrives is logged by handle() and then answered by the script stored for
 * its channel and method, or fails as unimplemented. The answer functions, fail() and hold() only
 * store such scripts, and a later one for the same method replaces the earlier. Held calls wait in
 * held_ until release() or the destructor completes them.
 */
#include "support/fake_host.h"

#include <qcoro/qcorotimer.h>

#include "common/channel_names.h"
#include "file_system/file_system.h"
#include "identity/application.h"
#include "plugins/business_plugin.h"
#include "plugins/shell.h"
#include "storage/network_utility.h"
#include "storage/platform_service.h"

namespace zelvo::test {

namespace {

MethodResult success(const QVariant& value) {
  // A nullptr QVariant stands for null as well.
  if (value.typeId() == QMetaType::Nullptr) return MethodResult::success();
  return MethodResult::success(value);
}

// Parameters, not captures: a coroutine lambda's captures live in the script, which dies with the
// host, while these answers may come after it.
QCoro::Task<MethodResult> answerLater(std::chrono::milliseconds delay, QVariant value) {
  co_await QCoro::sleepFor(delay);
  co_return success(value);
}

QCoro::Task<MethodResult> answerOnRelease(OneShot<bool> gate, QVariant value) {
  co_await gate.get();
  co_return success(value);
}

}  // namespace

FakeHost::FakeHost(MethodChannelMessenger& messenger) : messenger_(messenger) {
  clock_.start();
  channels_ = {channel_names::kBusiness, channel_names::kShell, channel_names::kFileCache};
  for (const QString& channel : channels_) {
    ids_.append(
        messenger_.setHostHandler(channel, [this, channel](QString method, QVariant arguments) {
          return handle(channel, std::move(method), std::move(arguments));
        }));
  }
}

FakeHost::~FakeHost() {
  // Handlers go first because they capture this. It also keeps code that resumes below from adding
  // new held calls while held_ is being walked.
  for (qsizetype i = 0; i < channels_.size(); ++i)
    messenger_.removeHostHandler(channels_[i], ids_[i]);
  // Calls still held are answered, so that nobody waits for them forever.
  for (QList<OneShot<bool>>& waiting : held_) {
    for (OneShot<bool>& gate : waiting) gate.complete(false);
  }
}

// The script's coroutine never suspends, so it has read its captures by the time the call returns,
// and replacing the script later cannot disturb it.
void FakeHost::answer(const QString& channel, const QString& method, QVariant value) {
  script(channel, method,
         [value](QVariantList) -> QCoro::Task<MethodResult> { co_return success(value); });
}

void FakeHost::answerNull(const QString& channel, const QString& method) {
  answer(channel, method, QVariant());
}

// The last value repeats once the list is used up: with {1, 2} three calls get 1, 2, 2. An empty
// list gives index -1, for which value() returns an invalid QVariant, as in answerNull(). The
// counter is shared so that copies of the script advance together.
void FakeHost::answerInTurn(const QString& channel, const QString& method, QVariantList values) {
  auto next = std::make_shared<qsizetype>(0);
  script(channel, method, [values, next](QVariantList) -> QCoro::Task<MethodResult> {
    const qsizetype index = std::min(*next, values.size() - 1);
    ++*next;
    co_return success(values.value(index));
  });
}

void FakeHost::fail(const QString& channel, const QString& method, QString code, QString message) {
  script(channel, method, [code, message](QVariantList) -> QCoro::Task<MethodResult> {
    co_return MethodResult::failure({code, message, {}});
  });
}

void FakeHost::answerAfter(const QString& channel, const QString& method, QVariant value,
                           std::chrono::milliseconds delay) {
  script(channel, method, [value, delay](QVariantList) { return answerLater(delay, value); });
}

void FakeHost::hold(const QString& channel, const QString& method, QVariant value) {
  const Key k = key(channel, method);
  script(channel, method, [this, k, value](QVariantList) {
    // The copy in held_ and the one passed to the coroutine must share their state: completing the
    // first lets the second go on. The bool is ignored, so a call ended by the destructor gets the
    // same value.
    OneShot<bool> gate;
    held_[k].append(gate);
    return answerOnRelease(gate, value);
  });
}

bool FakeHost::release(const QString& channel, const QString& method) {
  QList<OneShot<bool>>& waiting = held_[key(channel, method)];
  if (waiting.isEmpty()) return false;
  // Oldest call first. It leaves the list before it is completed, so code that runs on completion
  // may hold another call without upsetting this one.
  OneShot<bool> gate = waiting.takeFirst();
  gate.complete(true);
  return true;
}

int FakeHost::heldCount(const QString& channel, const QString& method) const {
  return static_cast<int>(held_.value(key(channel, method)).size());
}

void FakeHost::script(const QString& channel, const QString& method, Script script) {
  scripts_.insert(key(channel, method), std::move(script));
}

QCoro::Task<MethodResult> FakeHost::handle(QString channel, QString method, QVariant arguments) {
  // Logged before the script is looked up, so calls without a script are counted too.
  calls_.append(Call{channel, method, arguments.toList(), clock_.elapsed()});
  const auto it = scripts_.constFind(key(channel, method));
  if (it == scripts_.cend()) {
    return [](QString m) -> QCoro::Task<MethodResult> {
      co_return MethodResult::failure({QStringLiteral("unimplemented"), m, {}});
    }(method);
  }
  return (*it)(arguments.toList());
}

QList<FakeHost::Call> FakeHost::calls(const QString& channel, const QString& method) const {
  QList<Call> selected;
  for (const Call& call : calls_) {
    if ((channel.isEmpty() || call.channel == channel) &&
        (method.isEmpty() || call.method == method))
      selected.append(call);
  }
  return selected;
}

int FakeHost::count(const QString& channel, const QString& method) const {
  return static_cast<int>(calls(channel, method).size());
}

QStringList FakeHost::callNames(const QString& channel) const {
  QStringList names;
  for (const Call& call : calls(channel)) {
    // Without a channel the names are prefixed to tell channels apart, as in "channel method".
    names.append(channel.isEmpty() ? call.channel + QLatin1Char(' ') + call.method : call.method);
  }
  return names;
}

void resetChannelStateForTesting(MethodChannelMessenger* messenger) {
  BusinessPlugin::resetForTesting(messenger);
  Shell::resetForTesting(messenger);
  FileSystem::resetForTesting(messenger);
  Application::resetForTesting();
  NetworkUtility::resetForTesting();
  setPlatformServiceForTesting(nullptr);
}

FakeHostTest::FakeHostTest() { resetChannelStateForTesting(&messenger); }

// Passes nullptr while messenger still exists, since members are destroyed only after this body.
FakeHostTest::~FakeHostTest() { resetChannelStateForTesting(nullptr); }

}  // namespace zelvo::test
