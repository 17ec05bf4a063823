#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <qcoro/qcorotask.h>

namespace zelvo {

// A value that arrives once, later, and that any number of readers await. Copies share the same
// value. The first set() or fail() decides; later ones are ignored. Waiting readers are resumed
// inside that call, in the order they started waiting.
//
// A reader of a value that never arrives stays suspended: only hand it to readers whose lifetime
// ends with the value's producer.
template <class T>
class PendingValue {
 public:
  PendingValue() : state_(std::make_shared<State>()) {}
  // Already settled with `value`.
  static PendingValue ready(T value) {
    PendingValue pending;
    pending.set(std::move(value));
    return pending;
  }

  bool isSettled() const { return state_->settled; }

  void set(T value) {
    if (state_->settled) return;
    state_->value.emplace(std::move(value));
    settle(state_);
  }

  void fail(std::exception_ptr error) {
    if (state_->settled) return;
    state_->error = std::move(error);
    settle(state_);
  }

  // The value, or the failure rethrown.
  QCoro::Task<T> get() const {
    // Hold the shared state, not `this`: the owner may be gone when the value arrives.
    const std::shared_ptr<State> state = state_;
    if (!state->settled) co_await Waiter{state.get()};
    if (state->error) std::rethrow_exception(state->error);
    // Through a const reference: QCoro's co_return moves from a non-const lvalue, which would
    // empty the value for the next reader.
    const T& value = *state->value;
    co_return value;
  }

 private:
  struct State {
    bool settled = false;
    std::optional<T> value;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;
  };

  struct Waiter {
    State* state;
    bool await_ready() const noexcept { return state->settled; }
    void await_suspend(std::coroutine_handle<> handle) { state->waiters.push_back(handle); }
    void await_resume() const noexcept {}
  };

  static void settle(std::shared_ptr<State> state) {
    state->settled = true;
    auto waiters = std::exchange(state->waiters, {});
    for (std::coroutine_handle<> handle : waiters) handle.resume();
  }

  std::shared_ptr<State> state_;
};

}  // namespace zelvo
