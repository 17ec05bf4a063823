/*
 * Carries calls to the host and turns their outcome into a typed answer or a ChannelCallError. A
 * call goes from invoke() through the mapper to awaitAnswer(), which throws on an error result and
 * otherwise wraps the value together with its channel and method. Those two names travel along so
 * that a later type mismatch can still say which call it belongs to.
 */
#include "common/channel_call.h"

#include "base/logging.h"

namespace zelvo {

// The base class is initialised first, so what() is built from the parameters before the members
// move them away.
ChannelCallError::ChannelCallError(QString channel, QString method, QString code, QString message)
    : std::runtime_error(QString(channel + QStringLiteral(" ") + method + QStringLiteral(": ") +
                                 code + QStringLiteral(": ") + message)
                             .toStdString()),
      channel_(std::move(channel)),
      method_(std::move(method)),
      code_(std::move(code)),
      message_(std::move(message)) {}

std::optional<QStringList> ChannelAnswer::asOptionalStringList() const {
  if (isNull()) return std::nullopt;
  if (value_.typeId() != QMetaType::QVariantList) wrongType("list of texts");
  QStringList texts;
  for (const QVariant& element : value_.toList()) {
    // One element of another type rejects the whole list; no partial list is returned.
    if (element.typeId() != QMetaType::QString) wrongType("list of texts");
    texts.append(element.toString());
  }
  return texts;
}

// For the text abc where a list was due, the message ends "expected list of texts, got QString
// abc".
void ChannelAnswer::wrongType(const char* expected) const {
  throw ChannelCallError(channel_, method_, QString::fromLatin1(ChannelCallError::kWrongType),
                         QStringLiteral("expected ") + QString::fromLatin1(expected) +
                             QStringLiteral(", got ") + QString::fromLatin1(value_.typeName()) +
                             QStringLiteral(" ") + variantText(value_));
}

namespace channel_call {

namespace {

// Channel and method are taken by value, so they live in the coroutine frame while the host's
// answer is pending.
QCoro::Task<ChannelAnswer> awaitAnswer(QCoro::Task<MethodResult> pending, QString channel,
                                       QString method) {
  MethodResult result = co_await std::move(pending);
  if (!result.ok()) {
    throw ChannelCallError(std::move(channel), std::move(method), result.error->code,
                           result.error->message);
  }
  co_return ChannelAnswer(std::move(channel), std::move(method), std::move(result.value));
}

QCoro::Task<> logFailure(QCoro::Task<ChannelAnswer> pending) {
  try {
    co_await std::move(pending);
  } catch (const std::exception& e) {
    qCWarning(lcChannel) << "host call failed:" << e.what();
  }
}

}  // namespace

// A plain function, not a coroutine: the mapper and method references are read before it returns,
// and only copies go on into awaitAnswer().
QCoro::Task<ChannelAnswer> invoke(MethodChannelMapper& mapper, const QString& method,
                                  QVariantList arguments) {
  return awaitAnswer(mapper.invokeMethod(method, std::move(arguments)), mapper.name(), method);
}

void invokeDetached(MethodChannelMapper& mapper, const QString& method, QVariantList arguments) {
  // The returned task is dropped on purpose; the call is already started and runs on without it.
  logFailure(invoke(mapper, method, std::move(arguments)));
}

QVariantList toVariantList(const QStringList& texts) {
  QVariantList list;
  list.reserve(texts.size());
  for (const QString& text : texts) list.append(text);
  return list;
}

void requireArgumentCount(const QString& channel, const QString& method,
                          const QVariantList& arguments, qsizetype count) {
  if (arguments.size() == count) return;
  throw ChannelCallError(
      channel, method, QString::fromLatin1(ChannelCallError::kBadArguments),
      QStringLiteral("expected %1 arguments, got %2").arg(count).arg(arguments.size()));
}

}  // namespace channel_call

}  // namespace zelvo
