#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

#include "base/variant_type.h"

namespace zelvo {

// The error half of a native call's answer.
struct ResultError {
  QString code;
  QString message;

  // "code" and "message", each taken when it is a string and empty otherwise.
  static ResultError fromJson(const QVariantMap& map);
  // "ResultError: code = <code>, message = <message>"
  QString toString() const;

  friend bool operator==(const ResultError&, const ResultError&) = default;
};

// The answer of a native call: a value of type T, or an error. T is one of the standard codec
// types accepted by variantIs (QVariant takes anything).
template <class T>
struct Result {
  std::optional<T> v;
  std::optional<ResultError> error;

  // Without an "error", the result holds "v" when it has type T and there is no result at all
  // otherwise. With an "error" (null counts as absent), the result holds that error and no value;
  // an error that is not a map still makes an error, with empty code and message, so a failure is
  // never read as a success.
  static std::optional<Result<T>> fromJson(const QVariantMap& map) {
    const QVariant error = map.value(QStringLiteral("error"));
    if (!error.isValid() || error.typeId() == QMetaType::Nullptr) {
      const QVariant v = map.value(QStringLiteral("v"));
      if (!variantIs<T>(v)) return std::nullopt;
      return Result<T>{variantAs<T>(v), std::nullopt};
    }
    return Result<T>{std::nullopt, ResultError::fromJson(error.toMap())};
  }

  // "Result: v = <value>, error = <error>", absent parts written as null.
  QString toString() const {
    const QString value = v ? variantText(QVariant::fromValue(*v)) : QStringLiteral("null");
    const QString err = error ? error->toString() : QStringLiteral("null");
    return QStringLiteral("Result: v = ") + value + QStringLiteral(", error = ") + err;
  }
};

}  // namespace zelvo
