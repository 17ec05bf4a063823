/*
 * Awaits the work and turns a std::exception into one warning line, printing prefix and message
 * without quotes.
 */
#include "common/log_failure.h"

#include <exception>

namespace zelvo {

QCoro::Task<void> logFailure(QCoro::Task<void> work, const QLoggingCategory& category,
                             const char* what) {
  try {
    co_await std::move(work);
  } catch (const std::exception& e) {
    qCWarning(category).noquote() << QString::fromLatin1(what) << QString::fromUtf8(e.what());
  }
}

}  // namespace zelvo
