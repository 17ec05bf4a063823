#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "common/method_channel.h"

namespace zelvo {

// The types a host method accepts at one argument position.
enum class ArgType { Text, Integer, Number, Bool, List, TextList, TextOrNull, TextOrInteger, Any };

// The argument list a host method accepts: the required positions, then optional ones.
struct ArgSpec {
  ArgSpec() = default;
  ArgSpec(std::initializer_list<ArgType> required, std::initializer_list<ArgType> optional = {})
      : required(required), optional(optional) {}

  QList<ArgType> required;
  QList<ArgType> optional;

  // nullopt when `arguments` fits, the "invalid-arguments" error otherwise.
  std::optional<PlatformError> check(const QString& method, const QVariantList& arguments) const;
};

namespace host_error {
// A call whose arguments do not fit the method's argument list.
inline constexpr const char* kInvalidArguments = "invalid-arguments";
// A method this host does not answer.
inline constexpr const char* kUnimplemented = "unimplemented";
// The host object that answers the channel is gone.
inline constexpr const char* kUnavailable = "host-unavailable";
}  // namespace host_error

PlatformError invalidArguments(const QString& method, const QString& why);

// The host's side of one channel: handlers by method name, each with the argument list it
// accepts. A call that is not a list, names an unknown method or does not fit the argument list
// answers a PlatformError before any handler runs.
class HostChannel {
 public:
  using Handler = std::function<QCoro::Task<MethodResult>(QVariantList arguments)>;
  using SyncHandler = std::function<MethodResult(const QVariantList& arguments)>;

  HostChannel(QString name, MethodChannelMessenger& messenger);
  ~HostChannel();
  HostChannel(const HostChannel&) = delete;
  HostChannel& operator=(const HostChannel&) = delete;

  const QString& name() const { return name_; }
  MethodChannelMessenger& messenger() const { return *messenger_; }

  void on(const QString& method, ArgSpec args, Handler handler);
  void onSync(const QString& method, ArgSpec args, SyncHandler handler);
  // A method that always answers `value`.
  void onConstant(const QString& method, ArgSpec args, QVariant value);
  QStringList methods() const;

  // Installs the table as the channel's host handler (replacing any other).
  void install();
  void uninstall();
  bool installed() const;

  // Dispatches exactly as a call from the program would be.
  QCoro::Task<MethodResult> call(const QString& method, const QVariant& arguments) const;

  // A handler that runs a member coroutine of an object held by shared_ptr, and answers
  // "host-unavailable" once the object is gone. The object stays alive while a call runs.
  template <class T>
  static Handler bind(std::weak_ptr<T> weak, QCoro::Task<MethodResult> (T::*member)(QVariantList)) {
    return [weak = std::move(weak), member](QVariantList arguments) {
      return callBound(weak, member, std::move(arguments));
    };
  }

 private:
  // With its state as parameters: the handler may be replaced while the call runs.
  template <class T>
  static QCoro::Task<MethodResult> callBound(std::weak_ptr<T> weak,
                                             QCoro::Task<MethodResult> (T::*member)(QVariantList),
                                             QVariantList arguments) {
    const std::shared_ptr<T> self = weak.lock();
    if (!self) co_return hostGone();
    co_return co_await ((*self).*member)(std::move(arguments));
  }

  struct Entry {
    ArgSpec args;
    Handler handler;
  };
  using Table = QHash<QString, Entry>;

  static MethodResult hostGone();
  static QCoro::Task<MethodResult> dispatch(std::shared_ptr<const Table> table, QString method,
                                            QVariant arguments);

  QString name_;
  MethodChannelMessenger* messenger_;
  std::shared_ptr<Table> table_;
  MethodChannelMessenger::HandlerId handlerId_ = 0;
};

}  // namespace zelvo
