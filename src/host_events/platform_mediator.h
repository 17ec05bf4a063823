#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "base/one_shot.h"
#include "host_events/native_event.h"
#include "plugins/business_plugin.h"

namespace zelvo {

// Turns the host's calls about its own window into NativeEvents. Single event thread; one shared
// instance, replaceable in tests.
//
// - Events that everyone may hear (user name, icon, language, feedback, update check) are the
//   signal nativeEvent.
// - close, menu and connectPc belong to the page on top: pages own them, the last owner (the
//   page added last) hears them, with a null value. An owner is a QObject: it is let go when it
//   is destroyed, and owning again changes nothing.
class PlatformMediator : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(const QVariant& value)>;

  PlatformMediator(const PlatformMediator&) = delete;
  PlatformMediator& operator=(const PlatformMediator&) = delete;
  ~PlatformMediator() override;

  // Created on first use: starts the queries for the known profile values and registers the six
  // host handlers.
  static PlatformMediator& shared();
  // Drops the shared instance; the next shared() makes a new one.
  static void resetForTesting();

  // For the events of the page on top only (isDeliveredToLastListenerOnly).
  void own(NativeEvent event, QObject* owner, Handler handler);
  // False when `owner` did not own the event.
  bool release(NativeEvent event, QObject* owner);
  int ownerCount(NativeEvent event) const;

  // To the last owner, or as nativeEvent, as the event wants. False when the event is for an
  // owner and nobody owns it. The host's close with no owner closes the window.
  bool raise(NativeEvent event, const QVariant& value = {});

  // The host said its settings changed: raises userNameChanged, iconChanged and languageChanged,
  // in that order, for the values that differ from the last known ones.
  QCoro::Task<void> checkSettings();

 Q_SIGNALS:
  void nativeEvent(zelvo::NativeEvent event, const QVariant& value);
  // The host's settings changed (after the checks above have started), for the services that
  // read settings of their own, such as the usage statistics switch.
  void hostSettingsChanged();

 private:
  PlatformMediator();
  struct Owner {
    QPointer<QObject> object;
    Handler handler;
  };
  static std::size_t index(NativeEvent event) { return static_cast<std::size_t>(event); }
  void registerHostHandlers();

  std::array<std::vector<Owner>, kAllNativeEvents.size()> owners_;
  OneShot<QString> knownUserName_;
  OneShot<int> knownAvatar_;
  OneShot<std::optional<LocaleCode>> knownLocale_;
  // Lets a suspended settings check notice that the mediator is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace zelvo
