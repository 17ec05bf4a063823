/*
 * Routes named method calls between the program and the host through two tables keyed by channel
 * name, and answers them with a MethodResult. A channel installs its handler in the program table,
 * while its outgoing calls look up the host table. The lookup happens inside the call itself; the
 * handler found is then copied into a coroutine that awaits it and turns exceptions into failures.
 * Calls that reach a mapper go through a second lookup, by method name.
 */
#include "common/method_channel.h"

#include <exception>

#include "base/logging.h"

namespace zelvo {

namespace {

// Wraps an answer that is already known, so that the lookup functions can return a task without
// being coroutines themselves.
QCoro::Task<MethodResult> ready(MethodResult result) { co_return result; }

PlatformError handlerFailed(const char* what) {
  return {QString::fromLatin1(channel_error::kHandlerFailed), QString::fromUtf8(what), {}};
}

// The handler travels by value in the coroutine frame: it stays alive while the call is
// suspended even if the table entry is replaced or the owner is gone.
QCoro::Task<MethodResult> invoke(MethodCallHandler handler, QString method, QVariant arguments) {
  try {
    // Awaiting inside the try catches both a throw from calling the handler and one stored in its
    // task; returning the task unawaited would miss the second.
    co_return co_await handler(std::move(method), std::move(arguments));
  } catch (const std::exception& e) {
    co_return MethodResult::failure(handlerFailed(e.what()));
  } catch (...) {
    co_return MethodResult::failure(handlerFailed("unknown exception"));
  }
}

QCoro::Task<MethodResult> invokeMapped(MethodChannelMapper::AsyncHandler handler,
                                       QVariantList arguments) {
  try {
    // A mapped handler yields a bare value, so throwing is its only way to answer with an error.
    co_return MethodResult::success(co_await handler(std::move(arguments)));
  } catch (const std::exception& e) {
    co_return MethodResult::failure(handlerFailed(e.what()));
  } catch (...) {
    co_return MethodResult::failure(handlerFailed("unknown exception"));
  }
}

}  // namespace

// Leaves out details: code "error" with message "boom" gives PlatformError(error, boom).
QString PlatformError::toString() const {
  return QStringLiteral("PlatformError(") + code + QStringLiteral(", ") + message +
         QStringLiteral(")");
}

MethodResult MethodResult::success(QVariant value) { return {std::move(value), std::nullopt}; }

MethodResult MethodResult::failure(PlatformError error) { return {QVariant(), std::move(error)}; }

// ---------------------------------------------------------------------------------------------

MethodChannelMessenger& MethodChannelMessenger::shared() {
  static MethodChannelMessenger instance;
  return instance;
}

MethodChannelMessenger::HandlerId MethodChannelMessenger::install(Table& table,
                                                                  const QString& channel,
                                                                  MethodCallHandler handler) {
  if (!handler) {
    table.remove(channel);
    return 0;
  }
  // Both tables draw from one counter that starts at 1, which leaves 0 free to mean that nothing
  // is installed.
  const HandlerId id = nextId_++;
  table.insert(channel, Entry{id, std::move(handler)});
  return id;
}

void MethodChannelMessenger::remove(Table& table, const QString& channel, HandlerId id) {
  auto it = table.find(channel);
  // If one owner installs under id 1 and a second then takes the channel under id 2, a removal
  // with id 1 finds 2 and leaves the entry alone.
  if (it != table.end() && it->id == id) table.erase(it);
}

MethodChannelMessenger::HandlerId MethodChannelMessenger::setProgramHandler(
    const QString& channel, MethodCallHandler handler) {
  return install(program_, channel, std::move(handler));
}

MethodChannelMessenger::HandlerId MethodChannelMessenger::setHostHandler(
    const QString& channel, MethodCallHandler handler) {
  return install(host_, channel, std::move(handler));
}

void MethodChannelMessenger::removeProgramHandler(const QString& channel, HandlerId id) {
  remove(program_, channel, id);
}

void MethodChannelMessenger::removeHostHandler(const QString& channel, HandlerId id) {
  remove(host_, channel, id);
}

// The id counter keeps running, so an id handed out before the clear cannot match a handler
// installed after it.
void MethodChannelMessenger::clear() {
  program_.clear();
  host_.clear();
}

QCoro::Task<MethodResult> MethodChannelMessenger::callHost(const QString& channel,
                                                           const QString& method,
                                                           const QVariant& arguments) {
  const auto it = host_.constFind(channel);
  if (it == host_.cend()) {
    qCWarning(lcChannel) << "no host side for channel" << channel << "method" << method;
    return ready(MethodResult::failure(
        {QString::fromLatin1(channel_error::kUnavailable),
         QStringLiteral("No host handler on channel ") + channel + QLatin1Char('.'),
         {}}));
  }
  return invoke(it->handler, method, arguments);
}

QCoro::Task<MethodResult> MethodChannelMessenger::callProgram(const QString& channel,
                                                              const QString& method,
                                                              const QVariant& arguments) {
  const auto it = program_.constFind(channel);
  if (it == program_.cend()) return ready(MethodResult::success());
  return invoke(it->handler, method, arguments);
}

// ---------------------------------------------------------------------------------------------

MethodChannel::MethodChannel(QString name, MethodChannelMessenger& messenger)
    : name_(std::move(name)), messenger_(&messenger) {}

MethodChannel::~MethodChannel() {
  // The id stays 0 on a channel that only sends calls, so there is nothing to remove. The
  // messenger is held by plain pointer and must outlive the channel.
  if (handlerId_ != 0) messenger_->removeProgramHandler(name_, handlerId_);
}

QCoro::Task<MethodResult> MethodChannel::invokeMethod(const QString& method,
                                                      QVariantList arguments) const {
  // The list travels as one QVariant, so a call without arguments still carries an empty list, not
  // a null value.
  return messenger_->callHost(name_, method, QVariant(std::move(arguments)));
}

void MethodChannel::setMethodCallHandler(MethodCallHandler handler) {
  if (!handler && handlerId_ != 0) {
    messenger_->removeProgramHandler(name_, handlerId_);
    handlerId_ = 0;
    return;
  }
  handlerId_ = messenger_->setProgramHandler(name_, std::move(handler));
}

// ---------------------------------------------------------------------------------------------

MethodChannelMapper::MethodChannelMapper(QString name, MethodChannelMessenger& messenger)
    : channel_(std::move(name), messenger) {
  // The lambda only uses `this` before call() first suspends; the channel removes it with us.
  channel_.setMethodCallHandler(
      [this](QString method, QVariant arguments) { return call(method, arguments); });
}

void MethodChannelMapper::set(const QString& method, AsyncHandler handler) {
  if (!handler) {
    handlers_.remove(method);
    return;
  }
  handlers_.insert(method, std::move(handler));
}

void MethodChannelMapper::set(const QString& method, SyncHandler handler) {
  if (!handler) {
    handlers_.remove(method);
    return;
  }
  set(method,
      AsyncHandler([handler = std::move(handler)](QVariantList arguments) -> QCoro::Task<QVariant> {
        // The captured handler lives in the closure, not in this coroutine's frame; invokeMapped
        // keeps its own copy of the closure until the task is done. An exception here is stored in
        // the task and rethrown at that await.
        co_return handler(arguments);
      }));
}

QCoro::Task<MethodResult> MethodChannelMapper::call(const QString& method,
                                                    const QVariant& arguments) {
  // The type must match exactly and nothing is converted: a null QVariant or a QStringList is
  // refused too.
  if (arguments.typeId() != QMetaType::QVariantList) {
    return ready(MethodResult::failure({QString::fromLatin1(channel_error::kChannelError),
                                        QStringLiteral("call.arguments type must be List."),
                                        {}}));
  }
  const auto it = handlers_.constFind(method);
  if (it == handlers_.cend()) return ready(MethodResult::success());
  return invokeMapped(*it, arguments.toList());
}

}  // namespace zelvo
