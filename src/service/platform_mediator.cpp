/*
 * Passes the host's window and settings calls on to listeners as NativeEvents. Construction starts
 * queries for the user name, avatar and locale and registers the host handlers. When the settings
 * change, checkSettings() queries the three values again, compares them with the known ones and
 * raises an event for each difference. Queries are kept as OneShot values, so a comparison can
 * wait for an answer that has not arrived yet.
 */
#include "service/platform_mediator.h"

#include <QVariantList>
#include <exception>

#include "base/logging.h"
#include "common/log_failure.h"

namespace zelvo {

namespace {

std::unique_ptr<PlatformMediator>& instance() {
  static std::unique_ptr<PlatformMediator> mediator;
  return mediator;
}

// Settles `pending` with the task's answer; a failed host call settles it as a failure, which
// the comparison treats as "unknown".
template <class T>
QCoro::Task<void> fill(OneShot<T> pending, QCoro::Task<T> query) {
  try {
    pending.complete(co_await std::move(query));
  } catch (...) {
    pending.fail(std::current_exception());
  }
}

// Starts the host call at once and returns without waiting. The copy given to fill() and the one
// returned share their state, so the answer reaches whoever awaits the result.
template <class T>
OneShot<T> startQuery(QCoro::Task<T> query) {
  OneShot<T> pending;
  logFailure(fill(pending, std::move(query)), lcBase(), "profile query:");
  return pending;
}

// Turns a failed query into nullopt instead of an exception. Where T is itself optional, as for
// the locale, an empty outer value means failure and an empty inner one means the host answered
// with no value.
template <class T>
QCoro::Task<std::optional<T>> valueOf(OneShot<T> pending) {
  try {
    co_return co_await pending.get();
  } catch (const std::exception& e) {
    qCInfo(lcBase) << "profile query failed:" << e.what();
  } catch (...) {
  }
  co_return std::nullopt;
}

}  // namespace

// Nothing is awaited here; the first settings check waits for these answers if they are still
// under way.
PlatformMediator::PlatformMediator()
    : knownUserName_(startQuery(BusinessPlugin::username())),
      knownAvatar_(startQuery(BusinessPlugin::avatar())),
      knownLocale_(startQuery(BusinessPlugin::currentLocale())) {
  registerHostHandlers();
}

PlatformMediator::~PlatformMediator() = default;

PlatformMediator& PlatformMediator::shared() {
  auto& mediator = instance();
  // The constructor is private, so std::make_unique could not be used here.
  if (!mediator) mediator.reset(new PlatformMediator);
  return *mediator;
}

void PlatformMediator::resetForTesting() { instance().reset(); }

void PlatformMediator::registerHostHandlers() {
  // The handlers reach the mediator through shared(): a reset in tests must not leave them
  // pointing at a destroyed instance.
  BusinessPlugin::onSettingsChanged([] {
    // The check is not awaited, so the signal below may go out before the check has raised its
    // events.
    logFailure(shared().checkSettings(), lcBase(), "settings:");
    Q_EMIT shared().hostSettingsChanged();
  });
  BusinessPlugin::onFeedbackCommited([](QString feedback, QString email) {
    shared().raise(NativeEvent::feedback, QVariantList{feedback, email});
  });
  BusinessPlugin::onUpgradeCheck([] { shared().raise(NativeEvent::upgradeCheck); });
  BusinessPlugin::onCloseMainWindow([] { shared().raise(NativeEvent::close); });
  BusinessPlugin::onMainMenuClicked([] { shared().raise(NativeEvent::menu); });
  BusinessPlugin::onMainMenuClickedConnectPC([] { shared().raise(NativeEvent::connectPc); });
}

PlatformMediator::HandlerKey PlatformMediator::listen(NativeEvent event, Handler handler) {
  // Ids count up from 1, while keys bound to a method carry id 0, so the two sorts of key can
  // never be equal.
  HandlerKey key{nullptr, {}, nextId_++};
  listeners_[index(event)].push_back({key, std::move(handler)});
  return key;
}

bool PlatformMediator::remove(NativeEvent event, const HandlerKey& key) {
  auto& list = listeners_[index(event)];
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->key == key) {
      // erase() invalidates the iterator, so the loop must end here. A method bound twice needs
      // two calls to remove().
      list.erase(it);
      return true;
    }
  }
  return false;
}

void PlatformMediator::raise(NativeEvent event, const QVariant& value) {
  // A copy: handlers may add or remove listeners while they run.
  const std::vector<Entry> list = listeners_[index(event)];
  if (list.empty()) return;
  if (isDeliveredToLastListenerOnly(event)) {
    // The last listener gets a null QVariant even when the caller passed a value.
    list.back().handler(QVariant());
    return;
  }
  for (const Entry& entry : list) entry.handler(value);
}

QCoro::Task<void> PlatformMediator::checkSettings() {
  // The mediator may be destroyed while this coroutine is suspended. After each co_await, this
  // weak pointer must be tested before a member is touched.
  std::weak_ptr<int> alive = alive_;
  // All three queries start before the first wait, so they run side by side; only the comparisons
  // follow one another.
  auto userName = startQuery(BusinessPlugin::username());
  auto avatar = startQuery(BusinessPlugin::avatar());
  auto locale = startQuery(BusinessPlugin::currentLocale());
  try {
    {
      const auto fresh = co_await valueOf(userName);
      if (alive.expired()) co_return;
      const auto known = co_await valueOf(knownUserName_);
      if (alive.expired()) co_return;
      // A failed new query raises nothing and keeps the old value. If the old query failed and the
      // new one succeeds, that counts as a change and the event is raised.
      if (fresh && fresh != known) {
        // Stored before raising, so a check started by a listener already compares with the new
        // value.
        knownUserName_ = userName;
        raise(NativeEvent::userNameChanged);
      }
    }
    {
      const auto fresh = co_await valueOf(avatar);
      if (alive.expired()) co_return;
      const auto known = co_await valueOf(knownAvatar_);
      if (alive.expired()) co_return;
      if (fresh && fresh != known) {
        knownAvatar_ = avatar;
        raise(NativeEvent::iconChanged);
      }
    }
    {
      const auto fresh = co_await valueOf(locale);
      if (alive.expired()) co_return;
      const auto known = co_await valueOf(knownLocale_);
      if (alive.expired()) co_return;
      // A host that goes from some locale to none also counts as a change, because fresh then
      // holds an empty inner value.
      if (fresh && fresh != known) {
        knownLocale_ = locale;
        raise(NativeEvent::languageChanged);
      }
    }
  } catch (const std::exception& e) {
    // Never awaited by the host handler: a listener's failure must not escape unseen.
    qCWarning(lcBase) << "settings change check failed:" << e.what();
  }
}

}  // namespace zelvo
