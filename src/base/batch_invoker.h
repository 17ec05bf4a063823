#pragma once

#include <QObject>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <optional>

namespace zelvo {

// Runs at most one delayed action at a time: while one is pending, further delay() calls are
// dropped. Destroying the invoker cancels the pending action.
class BatchInvoker {
 public:
  BatchInvoker() = default;
  BatchInvoker(const BatchInvoker&) = delete;
  BatchInvoker& operator=(const BatchInvoker&) = delete;

  // If nothing is pending: note the time and run `action` after `duration` (logging
  // "BatchInvoker excute" and clearing the pending mark first). Otherwise does nothing.
  void delay(std::chrono::milliseconds duration, std::function<void()> action);

  // Milliseconds since the epoch at which the pending action was scheduled; nullopt when none is.
  std::optional<qint64> pendingSince() const { return pendingSince_; }

 private:
  void fire();

  std::optional<qint64> pendingSince_;
  std::function<void()> action_;
  // Context of the timer: destroyed with the invoker, which cancels the timer.
  QObject context_;
};

}  // namespace zelvo
