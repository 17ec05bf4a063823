#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <chrono>
#include <coroutine>
#include <functional>
#include <utility>
#include <vector>

#include <qcoro/qcorotask.h>

namespace zelvo::test {

// Runs the event loop until the task completes and returns its value.
template <class T>
T runAwait(QCoro::Task<T> task) {
  if constexpr (std::is_void_v<T>) {
    QCoro::waitFor(std::move(task));
  } else {
    return QCoro::waitFor(std::move(task));
  }
}

// Runs the event loop until `done` holds or `timeout` passes; returns whether it held.
inline bool waitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
  QDeadlineTimer deadline(timeout);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  }
  return true;
}

// Runs the event loop for `duration`.
inline void spin(std::chrono::milliseconds duration) {
  QDeadlineTimer deadline(duration);
  while (!deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

// Lets the work a test left in flight end before the process does: waiters that its last
// completions resumed, closes in their short pause, deferred deletes. Under the address
// sanitizer the loop runs long enough for those pauses, so that the leak check at exit reports
// only memory that is really lost; otherwise only what is already posted is run.
inline void settleBeforeExit() {
#ifdef __SANITIZE_ADDRESS__
  spin(std::chrono::milliseconds(700));
#endif
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A manual one-shot event for steering coroutines step by step in tests: `co_await gate` suspends
// until open() is called (at once if it already was). open() resumes the waiters inside the call.
class Gate {
 public:
  Gate() = default;
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;

  void open() {
    opened_ = true;
    auto waiters = std::exchange(waiters_, {});
    for (auto handle : waiters) handle.resume();
  }
  bool isOpen() const { return opened_; }
  bool hasWaiters() const { return !waiters_.empty(); }

  auto operator co_await() {
    struct Awaiter {
      Gate& gate;
      bool await_ready() const noexcept { return gate.opened_; }
      void await_suspend(std::coroutine_handle<> handle) { gate.waiters_.push_back(handle); }
      void await_resume() const noexcept {}
    };
    return Awaiter{*this};
  }

 private:
  bool opened_ = false;
  std::vector<std::coroutine_handle<>> waiters_;
};

}  // namespace zelvo::test
