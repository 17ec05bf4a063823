#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace zelvo {

// The outcome of one database job as the event thread awaits it: a value (nothing for void) or
// the job's exception. A handle: copies share the outcome.
//
// Contract:
// - Event thread only. complete() and fail() resume the waiters inside the call, in the order
//   they began to wait, so they must be called from the top of an event (the worker delivers
//   outcomes in an event of their own), never from code that a waiter could upset.
// - Only the first outcome counts.
// - `co_await reply` gives the value or throws; `co_await reply.settled()` only waits.
template <class T>
class JobReply {
 public:
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  JobReply() : state_(std::make_shared<State>()) {}

  bool isDone() const { return state_->done; }

  void complete(Stored value) const {
    if (state_->done) return;
    state_->value.emplace(std::move(value));
    settle(state_);
  }
  void fail(std::exception_ptr error) const {
    if (state_->done) return;
    state_->error = std::move(error);
    settle(state_);
  }

  auto settled() const { return SettledAwaiter{state_}; }
  auto operator co_await() const { return ValueAwaiter{state_}; }

 private:
  struct State {
    bool done = false;
    std::optional<Stored> value;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;
  };

  // By value: a resumed waiter may drop the last other handle.
  static void settle(std::shared_ptr<State> state) {
    state->done = true;
    for (auto handle : std::exchange(state->waiters, {})) handle.resume();
  }

  struct SettledAwaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> handle) { state->waiters.push_back(handle); }
    void await_resume() const noexcept {}
  };

  struct ValueAwaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> handle) { state->waiters.push_back(handle); }
    T await_resume() const {
      if (state->error) std::rethrow_exception(state->error);
      if constexpr (!std::is_void_v<T>) return *state->value;
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace zelvo
