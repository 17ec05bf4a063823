#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <limits>
#include <type_traits>

namespace zelvo {

// Type checks for values that come from the host as QVariant. Only the types of the standard
// method codec appear there: null, bool, 32- or 64-bit integers, double, QString, QByteArray,
// QVariantList and QVariantMap. The checks follow the host language's notion of the type: both
// integer widths are "an integer", an integer is not a double, and null is nothing but null.

namespace detail {
inline bool isIntegerVariant(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
      return true;
    case QMetaType::ULongLong:
      return value.toULongLong() <= static_cast<qulonglong>(std::numeric_limits<qint64>::max());
    default:
      return false;
  }
}
}  // namespace detail

template <class T>
bool variantIs(const QVariant& value) {
  if constexpr (std::is_same_v<T, QVariant>) {
    return true;  // anything, null included
  } else if constexpr (std::is_same_v<T, bool>) {
    return value.typeId() == QMetaType::Bool;
  } else if constexpr (std::is_same_v<T, qint64>) {
    return detail::isIntegerVariant(value);
  } else if constexpr (std::is_same_v<T, int>) {
    if (!detail::isIntegerVariant(value)) return false;
    const qint64 v = value.toLongLong();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  } else if constexpr (std::is_same_v<T, double>) {
    return value.typeId() == QMetaType::Double;
  } else if constexpr (std::is_same_v<T, QString>) {
    return value.typeId() == QMetaType::QString;
  } else if constexpr (std::is_same_v<T, QByteArray>) {
    return value.typeId() == QMetaType::QByteArray;
  } else if constexpr (std::is_same_v<T, QVariantList>) {
    return value.typeId() == QMetaType::QVariantList;
  } else if constexpr (std::is_same_v<T, QVariantMap>) {
    return value.typeId() == QMetaType::QVariantMap;
  } else {
    static_assert(!sizeof(T), "not a type of the standard method codec");
  }
}

// The value as T; call only after variantIs<T> said yes.
template <class T>
T variantAs(const QVariant& value) {
  if constexpr (std::is_same_v<T, QVariant>) {
    return value;
  } else if constexpr (std::is_same_v<T, qint64>) {
    return value.toLongLong();
  } else if constexpr (std::is_same_v<T, int>) {
    return static_cast<int>(value.toLongLong());
  } else {
    return value.value<T>();
  }
}

// Readable text of a codec value, in the host language's style: null, true, 3, 1.5, text as it
// is, [a, b], {k: v}.
QString variantText(const QVariant& value);

}  // namespace zelvo
