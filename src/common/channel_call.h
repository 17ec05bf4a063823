#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <stdexcept>
#include <utility>

#include <qcoro/qcorotask.h>

#include "base/variant_type.h"
#include "common/method_channel.h"

namespace zelvo {

// A call toward the host that failed: the host answered with an error (or no host answers the
// channel), or its answer has the wrong type. The plugin operations throw it out of their tasks;
// their callers let it travel up to the boundary of their flow.
class ChannelCallError : public std::runtime_error {
 public:
  // Code of an answer whose type is not the one the method promises.
  static constexpr const char* kWrongType = "wrong-type";
  // Code of a host → program call whose arguments do not fit the handler.
  static constexpr const char* kBadArguments = "bad-arguments";

  ChannelCallError(QString channel, QString method, QString code, QString message);

  const QString& channel() const { return channel_; }
  const QString& method() const { return method_; }
  const QString& code() const { return code_; }
  const QString& message() const { return message_; }

 private:
  QString channel_;
  QString method_;
  QString code_;
  QString message_;
};

// One answer of the host, read by the type its method promises. Null ("nothing") is either
// replaced by the method's default or kept as nullopt; an answer of another type throws
// ChannelCallError.
class ChannelAnswer {
 public:
  ChannelAnswer(QString channel, QString method, QVariant value)
      : channel_(std::move(channel)), method_(std::move(method)), value_(std::move(value)) {}

  const QVariant& value() const { return value_; }
  bool isNull() const { return isNullVariant(value_); }

  template <class T>
  T as(T nullDefault) const {
    if (isNull()) return nullDefault;
    return required<T>();
  }

  template <class T>
  std::optional<T> asOptional() const {
    if (isNull()) return std::nullopt;
    return required<T>();
  }

  // A list whose every element is a text.
  QStringList asStringList() const { return asOptionalStringList().value_or(QStringList()); }
  std::optional<QStringList> asOptionalStringList() const;

  [[noreturn]] void wrongType(const char* expected) const;

  static bool isNullVariant(const QVariant& value) {
    return !value.isValid() || value.typeId() == QMetaType::Nullptr;
  }

 private:
  template <class T>
  T required() const {
    if (!variantIs<T>(value_)) wrongType(QMetaType::fromType<T>().name());
    return variantAs<T>(value_);
  }

  QString channel_;
  QString method_;
  QVariant value_;
};

namespace channel_call {

// Sends `method` with `arguments` on the mapper's channel. An error answer throws
// ChannelCallError; the mapper is used only before the call is under way.
QCoro::Task<ChannelAnswer> invoke(MethodChannelMapper& mapper, const QString& method,
                                  QVariantList arguments = {});

// The same, for calls nobody waits for: a failure is logged.
void invokeDetached(MethodChannelMapper& mapper, const QString& method,
                    QVariantList arguments = {});

// An argument list. (Built outside the coroutines: g++ 12 miscompiles braced lists there.)
template <class... A>
QVariantList args(A&&... values) {
  return QVariantList{QVariant(std::forward<A>(values))...};
}

// A text list as the method codec carries it.
QVariantList toVariantList(const QStringList& texts);

// Throws kBadArguments unless the host sent exactly `count` arguments.
void requireArgumentCount(const QString& channel, const QString& method,
                          const QVariantList& arguments, qsizetype count);

}  // namespace channel_call

}  // namespace zelvo
