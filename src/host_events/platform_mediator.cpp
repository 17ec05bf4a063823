#include "host_events/platform_mediator.h"

#include <QVariantList>
#include <algorithm>
#include <exception>

#include "base/logging.h"
#include "common/log_failure.h"
#include "plugins/shell.h"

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

template <class T>
OneShot<T> startQuery(QCoro::Task<T> query) {
  OneShot<T> pending;
  logFailure(fill(pending, std::move(query)), lcBase(), "profile query:");
  return pending;
}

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

PlatformMediator::PlatformMediator()
    : knownUserName_(startQuery(BusinessPlugin::username())),
      knownAvatar_(startQuery(BusinessPlugin::avatar())),
      knownLocale_(startQuery(BusinessPlugin::currentLocale())) {
  registerHostHandlers();
}

PlatformMediator::~PlatformMediator() = default;

PlatformMediator& PlatformMediator::shared() {
  auto& mediator = instance();
  if (!mediator) mediator.reset(new PlatformMediator);
  return *mediator;
}

void PlatformMediator::resetForTesting() { instance().reset(); }

void PlatformMediator::registerHostHandlers() {
  // The handlers reach the mediator through shared(): a reset in tests must not leave them
  // pointing at a destroyed instance.
  BusinessPlugin::onSettingsChanged([] {
    logFailure(shared().checkSettings(), lcBase(), "settings:");
    Q_EMIT shared().hostSettingsChanged();
  });
  BusinessPlugin::onFeedbackCommited([](QString feedback, QString email) {
    shared().raise(NativeEvent::feedback, QVariantList{feedback, email});
  });
  BusinessPlugin::onUpgradeCheck([] { shared().raise(NativeEvent::upgradeCheck); });
  BusinessPlugin::onCloseMainWindow([] {
    // A page that owns the close button may ask first; without one (the guide, a home page
    // whose set-up failed) the window must still close, or the user could not end the program.
    if (!shared().raise(NativeEvent::close)) WindowCommand::SC_CLOSE.send();
  });
  BusinessPlugin::onMainMenuClicked([] { shared().raise(NativeEvent::menu); });
  BusinessPlugin::onMainMenuClickedConnectPC([] { shared().raise(NativeEvent::connectPc); });
}

void PlatformMediator::own(NativeEvent event, QObject* owner, Handler handler) {
  Q_ASSERT(isDeliveredToLastListenerOnly(event));
  auto& list = owners_[index(event)];
  const bool present = std::any_of(list.begin(), list.end(),
                                   [owner](const Owner& entry) { return entry.object == owner; });
  if (!present) list.push_back({owner, std::move(handler)});
}

bool PlatformMediator::release(NativeEvent event, QObject* owner) {
  auto& list = owners_[index(event)];
  const auto found = std::find_if(list.begin(), list.end(),
                                  [owner](const Owner& entry) { return entry.object == owner; });
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

int PlatformMediator::ownerCount(NativeEvent event) const {
  const auto& list = owners_[index(event)];
  return static_cast<int>(std::count_if(list.begin(), list.end(),
                                        [](const Owner& entry) { return !entry.object.isNull(); }));
}

bool PlatformMediator::raise(NativeEvent event, const QVariant& value) {
  if (!isDeliveredToLastListenerOnly(event)) {
    Q_EMIT nativeEvent(event, value);
    return true;
  }
  auto& list = owners_[index(event)];
  // Owners that were destroyed have let go.
  std::erase_if(list, [](const Owner& entry) { return entry.object.isNull(); });
  if (list.empty()) return false;
  // A copy: the handler may release the event.
  const Handler last = list.back().handler;
  last(QVariant());
  return true;
}

QCoro::Task<void> PlatformMediator::checkSettings() {
  std::weak_ptr<int> alive = alive_;
  auto userName = startQuery(BusinessPlugin::username());
  auto avatar = startQuery(BusinessPlugin::avatar());
  auto locale = startQuery(BusinessPlugin::currentLocale());
  try {
    {
      const auto fresh = co_await valueOf(userName);
      if (alive.expired()) co_return;
      const auto known = co_await valueOf(knownUserName_);
      if (alive.expired()) co_return;
      if (fresh && fresh != known) {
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
