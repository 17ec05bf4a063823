#include "base/batch_invoker.h"

#include <QDateTime>
#include <QTimer>

#include "base/logging.h"

namespace zelvo {

void BatchInvoker::delay(std::chrono::milliseconds duration, std::function<void()> action) {
  if (pendingSince_) return;
  pendingSince_ = QDateTime::currentMSecsSinceEpoch();
  action_ = std::move(action);
  QTimer::singleShot(duration, &context_, [this] { fire(); });
}

void BatchInvoker::fire() {
  qCInfo(lcBase) << "BatchInvoker excute";
  pendingSince_.reset();
  // Moved out first: the action may schedule again or destroy this invoker.
  std::function<void()> action = std::move(action_);
  action_ = nullptr;
  if (action) action();
}

}  // namespace zelvo
