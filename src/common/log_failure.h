#pragma once

#include <QLoggingCategory>
#include <QString>
#include <exception>
#include <type_traits>
#include <utility>

#include <qcoro/qcorotask.h>

namespace zelvo {

// The one way to run work that nobody awaits, or whose failure must not travel further: the
// failure is logged under `category` with `what` in front and goes no further. Started work
// runs to its end whether or not the returned task is awaited, so `logFailure(work(), ...);` on
// its own line is how a caller lets work go.
QCoro::Task<void> logFailure(QCoro::Task<void> work, const QLoggingCategory& category,
                             const char* what);

// The same for work with a result, which is dropped.
template <class T>
requires(!std::is_void_v<T>) QCoro::Task<void> logFailure(QCoro::Task<T> work,
                                                          const QLoggingCategory& category,
                                                          const char* what) {
  try {
    co_await std::move(work);
  } catch (const std::exception& e) {
    qCWarning(category).noquote() << QString::fromLatin1(what) << QString::fromUtf8(e.what());
  }
}

// Awaits `work`; when it fails, the failure is logged and `fallback` is the answer (for host
// calls a page must not stop on, such as a host that lacks a method).
template <class T>
QCoro::Task<T> valueOr(QCoro::Task<T> work, T fallback, const QLoggingCategory& category,
                       const char* what) {
  try {
    co_return co_await std::move(work);
  } catch (const std::exception& e) {
    qCInfo(category).noquote() << QString::fromLatin1(what)
                               << "failed:" << QString::fromUtf8(e.what());
  }
  co_return fallback;
}

}  // namespace zelvo
