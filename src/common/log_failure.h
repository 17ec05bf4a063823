#pragma once

#include <QLoggingCategory>

#include <qcoro/qcorotask.h>

namespace zelvo {

// Awaits `work`; a failure is logged under `category` with `what` in front and goes no further.
// For work started without anyone awaiting it, whose exceptions would otherwise be lost.
QCoro::Task<void> logFailure(QCoro::Task<void> work, const QLoggingCategory& category,
                             const char* what);

}  // namespace zelvo
