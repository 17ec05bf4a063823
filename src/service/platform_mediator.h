#pragma once

#include <QByteArray>
#include <QObject>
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
#include "plugins/business_plugin.h"
#include "service/native_event.h"

namespace zelvo {

// Turns the host's calls about its own window into NativeEvents and hands them to the pages and
// services that listen. Single event thread; one shared instance, replaceable in tests.
class PlatformMediator : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(const QVariant& value)>;

  // Names a handler for remove(): the same object and method, or the id that listen() gave.
  struct HandlerKey {
    const void* object = nullptr;
    QByteArray method;
    quint64 id = 0;
    friend bool operator==(const HandlerKey&, const HandlerKey&) = default;
  };

  PlatformMediator(const PlatformMediator&) = delete;
  PlatformMediator& operator=(const PlatformMediator&) = delete;
  ~PlatformMediator() override;

  // Created on first use: starts the queries for the known profile values and registers the six
  // host handlers.
  static PlatformMediator& shared();
  // Drops the shared instance; the next shared() makes a new one.
  static void resetForTesting();

  HandlerKey listen(NativeEvent event, Handler handler);
  // A handler bound to a method of an object; equal to any other binding of the same pair.
  template <class T>
  HandlerKey listen(NativeEvent event, T* object, void (T::*method)(const QVariant&)) {
    HandlerKey key{object, methodBytes(method), 0};
    listeners_[index(event)].push_back(
        {key, [object, method](const QVariant& value) { (object->*method)(value); }});
    return key;
  }
  // Removes the first entry with this key; false when there was none.
  bool remove(NativeEvent event, const HandlerKey& key);
  template <class T>
  bool remove(NativeEvent event, T* object, void (T::*method)(const QVariant&)) {
    return remove(event, HandlerKey{object, methodBytes(method), 0});
  }
  int listenerCount(NativeEvent event) const {
    return static_cast<int>(listeners_[index(event)].size());
  }

  // Every listener in the order added, or only the last one with null, as the event wants.
  void raise(NativeEvent event, const QVariant& value = {});

  // The host said its settings changed: raises userNameChanged, iconChanged and languageChanged,
  // in that order, for the values that differ from the last known ones.
  QCoro::Task<void> checkSettings();

 Q_SIGNALS:
  // The host's settings changed (after the checks above have started), for the services that
  // read settings of their own, such as the usage statistics switch.
  void hostSettingsChanged();

 private:
  PlatformMediator();
  struct Entry {
    HandlerKey key;
    Handler handler;
  };
  static std::size_t index(NativeEvent event) { return static_cast<std::size_t>(event); }
  template <class M>
  static QByteArray methodBytes(M method) {
    return QByteArray(reinterpret_cast<const char*>(&method), sizeof(method));
  }
  void registerHostHandlers();

  std::array<std::vector<Entry>, 8> listeners_;
  quint64 nextId_ = 1;
  OneShot<QString> knownUserName_;
  OneShot<int> knownAvatar_;
  OneShot<std::optional<LocaleCode>> knownLocale_;
  // Lets a suspended settings check notice that the mediator is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace zelvo
