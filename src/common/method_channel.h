#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringBuilder>
#include <QVariant>
#include <QVariantList>
#include <QtGlobal>
#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>

#include <qcoro/qcorotask.h>

namespace zelvo {

// The program's side of the named method channels to the in-process native host. Values are
// those of the standard method codec (null, bool, integers, double, QString, QByteArray,
// QVariantList, QVariantMap). Everything runs on the event thread.

// An error answer of a method call.
struct PlatformError {
  QString code;
  QString message;
  QVariant details;

  QString toString() const;
};

// The answer of a method call: a value (null for "nothing") or an error.
struct MethodResult {
  QVariant value;
  std::optional<PlatformError> error;

  static MethodResult success(QVariant value = {});
  static MethodResult failure(PlatformError error);
  bool ok() const { return !error.has_value(); }
};

using MethodCallHandler =
    std::function<QCoro::Task<MethodResult>(QString method, QVariant arguments)>;

namespace detail {
template <class T>
struct IsStringBuilder : std::false_type {};
template <class A, class B>
struct IsStringBuilder<QStringBuilder<A, B>> : std::true_type {};
}  // namespace detail

namespace channel_error {
// A call toward the host on a channel that no host side answers.
inline constexpr const char* kUnavailable = "channel-unavailable";
// A call whose arguments are not a list.
inline constexpr const char* kChannelError = "channel-error";
// A handler that threw.
inline constexpr const char* kHandlerFailed = "error";
}  // namespace channel_error

// Joins the program side and the host side of every channel by channel name. One shared
// instance serves the process; tests make their own. A handler that throws answers with the
// error code "error" and the exception's text.
class MethodChannelMessenger {
 public:
  using HandlerId = quint64;

  MethodChannelMessenger() = default;
  MethodChannelMessenger(const MethodChannelMessenger&) = delete;
  MethodChannelMessenger& operator=(const MethodChannelMessenger&) = delete;

  static MethodChannelMessenger& shared();

  // Installs (or, with an empty handler, removes) the handler of the channel's calls toward the
  // program / toward the host. Returns an id for removeProgramHandler / removeHostHandler (0
  // when removing).
  HandlerId setProgramHandler(const QString& channel, MethodCallHandler handler);
  HandlerId setHostHandler(const QString& channel, MethodCallHandler handler);
  // Removes the handler only while it is still the one installed under `id`, so an owner that
  // was replaced does not remove its successor.
  void removeProgramHandler(const QString& channel, HandlerId id);
  void removeHostHandler(const QString& channel, HandlerId id);
  bool hasProgramHandler(const QString& channel) const { return program_.contains(channel); }
  bool hasHostHandler(const QString& channel) const { return host_.contains(channel); }
  // Drops every handler.
  void clear();

  // Program → host. Without a host handler: failure "channel-unavailable".
  QCoro::Task<MethodResult> callHost(const QString& channel, const QString& method,
                                     const QVariant& arguments);
  // Host → program. Without a program handler: success with a null value.
  QCoro::Task<MethodResult> callProgram(const QString& channel, const QString& method,
                                        const QVariant& arguments);

 private:
  struct Entry {
    HandlerId id = 0;
    MethodCallHandler handler;
  };
  using Table = QHash<QString, Entry>;

  HandlerId install(Table& table, const QString& channel, MethodCallHandler handler);
  static void remove(Table& table, const QString& channel, HandlerId id);

  Table program_;
  Table host_;
  HandlerId nextId_ = 1;
};

// One named channel: calls toward the host and the handler of the host's calls.
class MethodChannel {
 public:
  explicit MethodChannel(QString name,
                         MethodChannelMessenger& messenger = MethodChannelMessenger::shared());
  // Removes the handler this channel installed (if it is still the installed one).
  ~MethodChannel();
  MethodChannel(const MethodChannel&) = delete;
  MethodChannel& operator=(const MethodChannel&) = delete;

  const QString& name() const { return name_; }
  MethodChannelMessenger& messenger() const { return *messenger_; }

  QCoro::Task<MethodResult> invokeMethod(const QString& method, QVariantList arguments = {}) const;
  // An empty handler removes it.
  void setMethodCallHandler(MethodCallHandler handler);

 private:
  QString name_;
  MethodChannelMessenger* messenger_;
  MethodChannelMessenger::HandlerId handlerId_ = 0;
};

// A channel whose incoming calls are routed to handlers by method name. Each handler receives
// the call's list of arguments.
class MethodChannelMapper {
 public:
  using AsyncHandler = std::function<QCoro::Task<QVariant>(QVariantList arguments)>;
  using SyncHandler = std::function<QVariant(const QVariantList& arguments)>;

  // Creates the channel and installs this mapper as the handler of its incoming calls; the
  // destructor removes it.
  explicit MethodChannelMapper(
      QString name, MethodChannelMessenger& messenger = MethodChannelMessenger::shared());
  MethodChannelMapper(const MethodChannelMapper&) = delete;
  MethodChannelMapper& operator=(const MethodChannelMapper&) = delete;

  const QString& name() const { return channel_.name(); }
  MethodChannel& channel() { return channel_; }

  // Registers or replaces the handler of `method`.
  void set(const QString& method, AsyncHandler handler);
  void set(const QString& method, SyncHandler handler);
  // Any callable taking the argument list and returning QCoro::Task<QVariant>, a value
  // convertible to QVariant, or void (answers null).
  template <class F>
  requires(!std::same_as<std::remove_cvref_t<F>, AsyncHandler> &&
           !std::same_as<std::remove_cvref_t<F>, SyncHandler> &&
           std::invocable<F&, const QVariantList&>) void set(const QString& method, F&& handler) {
    using R = std::invoke_result_t<F&, const QVariantList&>;
    if constexpr (std::is_same_v<R, QCoro::Task<QVariant>>) {
      set(method, AsyncHandler(std::forward<F>(handler)));
    } else if constexpr (std::is_void_v<R>) {
      set(method, SyncHandler([h = std::forward<F>(handler)](const QVariantList& args) mutable {
            h(args);
            return QVariant();
          }));
    } else {
      set(method, SyncHandler([h = std::forward<F>(handler)](const QVariantList& args) mutable {
            return toVariant(h(args));
          }));
    }
  }
  void remove(const QString& method) { handlers_.remove(method); }

  // A handler's value as a codec value; C strings become QString.
  template <class V>
  static QVariant toVariant(V&& value) {
    using D = std::decay_t<V>;
    // A lambda returning `a + b` of QStrings returns a QStringBuilder that refers to the
    // lambda's temporaries, which are gone by the time it is read.
    static_assert(!detail::IsStringBuilder<D>::value,
                  "the handler returns a string expression: give it a QString return type");
    if constexpr (std::is_same_v<D, QVariant>) {
      return std::forward<V>(value);
    } else if constexpr (std::is_same_v<D, QByteArray> || std::is_arithmetic_v<D>) {
      return QVariant::fromValue(std::forward<V>(value));
    } else if constexpr (std::is_convertible_v<D, QString>) {
      return QVariant(QString(std::forward<V>(value)));
    } else {
      return QVariant::fromValue(std::forward<V>(value));
    }
  }
  bool has(const QString& method) const { return handlers_.contains(method); }

  // Dispatches a call exactly as if it came from the host: arguments that are not a list fail
  // with "channel-error"; a method without handler answers null; otherwise the handler's value.
  QCoro::Task<MethodResult> call(const QString& method, const QVariant& arguments);

  // A call toward the host on this channel.
  QCoro::Task<MethodResult> invokeMethod(const QString& method, QVariantList arguments = {}) const {
    return channel_.invokeMethod(method, std::move(arguments));
  }

 private:
  MethodChannel channel_;
  QHash<QString, AsyncHandler> handlers_;
};

}  // namespace zelvo
