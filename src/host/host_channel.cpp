/*
 * Checks and routes the calls of one channel. Handlers sit in a shared table by method name;
 * install() hands that table to the messenger, and calls from the messenger and from call() both
 * end in dispatch(). There a call must carry a list, name a known method and fit its ArgSpec
 * before the handler runs. A running call holds the table and its arguments itself, so it does not
 * depend on the channel object.
 */
#include "host/host_channel.h"

#include "base/variant_type.h"

namespace zelvo {

namespace {

bool fits(ArgType type, const QVariant& value) {
  switch (type) {
    case ArgType::Text:
      return variantIs<QString>(value);
    case ArgType::Integer:
      return variantIs<qint64>(value);
    case ArgType::Number:
      // Number takes whole values held as qint64 as well as doubles.
      return variantIs<qint64>(value) || variantIs<double>(value);
    case ArgType::Bool:
      return variantIs<bool>(value);
    case ArgType::List:
      return variantIs<QVariantList>(value);
    case ArgType::TextList: {
      if (!variantIs<QVariantList>(value)) return false;
      // An empty list fits, as there is no item to fail.
      for (const QVariant& item : value.toList()) {
        if (!variantIs<QString>(item)) return false;
      }
      return true;
    }
    case ArgType::TextOrNull:
      return variantIs<QString>(value) || value.isNull();
    case ArgType::TextOrInteger:
      return variantIs<QString>(value) || variantIs<qint64>(value);
    case ArgType::Any:
      return true;
  }
  return false;
}

QString typeName(ArgType type) {
  switch (type) {
    case ArgType::Text:
      return QStringLiteral("text");
    case ArgType::Integer:
      return QStringLiteral("integer");
    case ArgType::Number:
      return QStringLiteral("number");
    case ArgType::Bool:
      return QStringLiteral("boolean");
    case ArgType::List:
      return QStringLiteral("list");
    case ArgType::TextList:
      return QStringLiteral("list of texts");
    case ArgType::TextOrNull:
      return QStringLiteral("text or null");
    case ArgType::TextOrInteger:
      return QStringLiteral("text or integer");
    case ArgType::Any:
      return QStringLiteral("any");
  }
  return {};
}

// Writes the accepted arguments like a usage line: a required text and an optional integer give
// "(text[, integer])", and an optional integer alone gives "([integer])".
QString describe(const ArgSpec& args) {
  QStringList parts;
  for (ArgType t : args.required) parts << typeName(t);
  QString text = parts.join(QStringLiteral(", "));
  if (!args.optional.isEmpty()) {
    QStringList optional;
    for (ArgType t : args.optional) optional << typeName(t);
    text += (text.isEmpty() ? QStringLiteral("[") : QStringLiteral("[, ")) +
            optional.join(QStringLiteral(", ")) + QLatin1Char(']');
  }
  return QLatin1Char('(') + text + QLatin1Char(')');
}

// Types only: a value may be a password.
QString describeValues(const QVariantList& values) {
  QStringList parts;
  for (const QVariant& v : values) {
    // Null is settled first, because a variant without a type has no type name for the last branch
    // to show.
    if (v.isNull())
      parts << QStringLiteral("null");
    else if (variantIs<QString>(v))
      parts << typeName(ArgType::Text);
    else if (variantIs<qint64>(v))
      parts << typeName(ArgType::Integer);
    else if (variantIs<double>(v))
      parts << QStringLiteral("double");
    else if (variantIs<bool>(v))
      parts << typeName(ArgType::Bool);
    else if (variantIs<QVariantList>(v))
      parts << typeName(ArgType::List);
    else if (variantIs<QVariantMap>(v))
      parts << QStringLiteral("map");
    else if (variantIs<QByteArray>(v))
      parts << QStringLiteral("bytes");
    else
      parts << QString::fromLatin1(v.typeName());
  }
  return QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Wraps a finished result in a task, which lets a synchronous handler pass as a coroutine one.
QCoro::Task<MethodResult> ready(MethodResult result) { co_return result; }

}  // namespace

PlatformError invalidArguments(const QString& method, const QString& why) {
  return {
      QString::fromLatin1(host_error::kInvalidArguments), method + QStringLiteral(": ") + why, {}};
}

// Positions are matched in order, so optional arguments can only be left off from the end. A call
// to deleteCache without arguments gives "deleteCache: expects (text), got ()".
std::optional<PlatformError> ArgSpec::check(const QString& method,
                                            const QVariantList& arguments) const {
  const qsizetype n = arguments.size();
  bool ok = n >= required.size() && n <= required.size() + optional.size();
  for (qsizetype i = 0; ok && i < n; ++i) {
    // With two required positions, the argument at index 3 is checked against optional[1]. The
    // count test above keeps that index in range.
    const ArgType type = i < required.size() ? required[i] : optional[i - required.size()];
    ok = fits(type, arguments[i]);
  }
  if (ok) return std::nullopt;
  return invalidArguments(method, QStringLiteral("expects ") + describe(*this) +
                                      QStringLiteral(", got ") + describeValues(arguments));
}

// The messenger is kept as a plain pointer and must outlive the channel, whose destructor still
// uses it when installed.
HostChannel::HostChannel(QString name, MethodChannelMessenger& messenger)
    : name_(std::move(name)), messenger_(&messenger), table_(std::make_shared<Table>()) {}

HostChannel::~HostChannel() { uninstall(); }

// Registering a name again replaces its entry. The messenger shares this table, so a handler added
// after install() is reachable too.
void HostChannel::on(const QString& method, ArgSpec args, Handler handler) {
  table_->insert(method, Entry{std::move(args), std::move(handler)});
}

// The handler runs to its end before ready() wraps the result, so a slow one holds up the caller.
void HostChannel::onSync(const QString& method, ArgSpec args, SyncHandler handler) {
  on(method, std::move(args),
     [handler = std::move(handler)](QVariantList arguments) { return ready(handler(arguments)); });
}

void HostChannel::onConstant(const QString& method, ArgSpec args, QVariant value) {
  onSync(method, std::move(args),
         [value = std::move(value)](const QVariantList&) { return MethodResult::success(value); });
}

QStringList HostChannel::methods() const { return table_->keys(); }

void HostChannel::install() {
  // The messenger holds the table, not this object: a call in flight survives uninstall().
  handlerId_ = messenger_->setHostHandler(
      name_,
      [table = std::const_pointer_cast<const Table>(table_)](QString method, QVariant arguments) {
        return dispatch(table, std::move(method), std::move(arguments));
      });
}

void HostChannel::uninstall() {
  // An id of 0 means not installed, so a repeated call does nothing and the destructor may follow
  // an explicit uninstall().
  if (handlerId_ == 0) return;
  messenger_->removeHostHandler(name_, handlerId_);
  handlerId_ = 0;
}

bool HostChannel::installed() const { return handlerId_ != 0 && messenger_->hasHostHandler(name_); }

// Works without install(), since it goes straight to the table and not through the messenger.
QCoro::Task<MethodResult> HostChannel::call(const QString& method,
                                            const QVariant& arguments) const {
  return dispatch(table_, method, arguments);
}

MethodResult HostChannel::hostGone() {
  return MethodResult::failure({QString::fromLatin1(host_error::kUnavailable),
                                QStringLiteral("The host is shutting down."),
                                {}});
}

// Static and with its parameters by value: the coroutine owns what it reads after a suspension and
// needs no HostChannel.
QCoro::Task<MethodResult> HostChannel::dispatch(std::shared_ptr<const Table> table, QString method,
                                                QVariant arguments) {
  if (arguments.typeId() != QMetaType::QVariantList) {
    co_return MethodResult::failure({QString::fromLatin1(channel_error::kChannelError),
                                     QStringLiteral("call.arguments type must be List."),
                                     {}});
  }
  const auto it = table->constFind(method);
  if (it == table->cend()) {
    co_return MethodResult::failure({QString::fromLatin1(host_error::kUnimplemented),
                                     QStringLiteral("No host method ") + method + QLatin1Char('.'),
                                     {}});
  }
  const QVariantList list = arguments.toList();
  if (auto error = it->args.check(method, list)) co_return MethodResult::failure(*error);
  // By value: the entry may be replaced while the call is suspended.
  const Handler handler = it->handler;
  // The local handler lives until the awaited task ends, which keeps a lambda's captures alive for
  // a coroutine that reads them.
  co_return co_await handler(list);
}

}  // namespace zelvo
