#pragma once

#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

#include <qcoro/qcorotask.h>

// Turns the typed answers of the channel clients into QVariants, so one table can describe
// operations of every result type. Nothing becomes an invalid QVariant.
namespace zelvo::test {

inline QVariant toVariant(const QStringList& texts) {
  QVariantList list;
  for (const QString& text : texts) list.append(text);
  return list;
}
template <class T>
QVariant toVariant(const T& value) {
  return QVariant::fromValue(value);
}
template <class T>
QVariant toVariant(const std::optional<T>& value) {
  return value ? toVariant(*value) : QVariant();
}

template <class T>
QCoro::Task<QVariant> asVariant(QCoro::Task<T> task) {
  if constexpr (std::is_void_v<T>) {
    co_await std::move(task);
    co_return QVariant();
  } else {
    co_return toVariant(co_await std::move(task));
  }
}

}  // namespace zelvo::test
