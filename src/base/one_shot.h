#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <qcoro/qcorotask.h>

namespace zelvo {

namespace one_shot_detail {

// Runs `fn` from the event loop, never inside the caller. Without an application object (plain
// unit code) it runs at once, as nothing else could deliver it.
inline void post(std::function<void()> fn) {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
  } else {
    fn();
  }
}

template <class Stored>
struct State {
  std::optional<Stored> value;
  std::exception_ptr error;
  bool done() const { return value.has_value() || error != nullptr; }
  std::uint64_t nextId = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> listeners;

  std::uint64_t addListener(std::function<void()> fn) {
    const std::uint64_t id = nextId++;
    listeners.emplace_back(id, std::move(fn));
    return id;
  }
  void removeListener(std::uint64_t id) {
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
  }
  void fire() {
    auto due = std::exchange(listeners, {});
    if (due.empty()) return;
    post([due = std::move(due)] {
      for (const auto& entry : due) entry.second();
    });
  }
};

// One timed wait: whichever of completion and timer comes first resumes the waiter.
struct Race {
  bool decided = false;
  bool completed = false;
  QTimer* timer = nullptr;

  void finish(bool byCompletion) {
    decided = true;
    completed = byCompletion;
    if (timer) {
      timer->stop();
      timer->deleteLater();
      timer = nullptr;
    }
  }
};

}  // namespace one_shot_detail

// A completion that happens at most once, optionally carrying a value or a failure: the closing
// of a connection, the first message on it, the cancelling of an attempt, a fact that arrives
// later and that any number of readers await.
//
// Contract:
// - A OneShot is a handle: copies share the same completion. Waiters hold the shared state, so
//   the owner may be destroyed while somebody waits; such a waiter resumes only if another handle
//   completes it (or its timeout passes). A waiter of a shot that never completes stays
//   suspended: hand it only to readers whose lifetime ends with the shot's producer.
// - The first complete() or fail() decides; later ones return false and change nothing.
// - Waiters and onCompleted callbacks run later from the event loop, in the order they were
//   added, never inside complete() or fail(): the completing code may go on using its own state.
// - `co_await shot` (or shot.wait(), or get()) yields the value, or rethrows the failure;
//   wait(timeout) yields std::optional of it (bool for OneShot<void>), empty when the time ran out
//   first.
// - Single event thread, no locks.
template <class T = void>
class OneShot {
 public:
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  OneShot() : state_(std::make_shared<one_shot_detail::State<Stored>>()) {}
  // Already completed with `value`.
  template <class U = T>
  static OneShot completed(U value) requires(!std::is_void_v<T>) {
    OneShot shot;
    shot.complete(std::move(value));
    return shot;
  }

  // Completed or failed.
  bool isCompleted() const { return state_->done(); }
  bool isFailed() const { return state_->error != nullptr; }

  // The value once completed (std::monostate for OneShot<void>); empty after a failure.
  const std::optional<Stored>& value() const { return state_->value; }

  bool complete() requires std::is_void_v<T> { return completeWith(std::monostate{}); }
  template <class U = T>
  bool complete(U value) requires(!std::is_void_v<T>) {
    return completeWith(Stored(std::move(value)));
  }
  bool fail(std::exception_ptr error) {
    if (state_->done()) return false;
    state_->error = std::move(error);
    state_->fire();
    return true;
  }

  // The value, or the failure rethrown, as a task (for readers that hand the wait on).
  QCoro::Task<T> get() const {
    // Holds the shared state, not `this`: the owner may be gone when the value arrives.
    const OneShot self = *this;
    co_return co_await self.wait();
  }

  // Calls fn from the event loop once completed (soon, when already completed). fn must not
  // rely on anything that can die before then unless it checks it.
  void onCompleted(std::function<void()> fn) const {
    if (isCompleted()) {
      one_shot_detail::post(std::move(fn));
    } else {
      state_->addListener(std::move(fn));
    }
  }

  auto wait() const { return Awaiter{state_}; }
  auto wait(std::chrono::milliseconds timeout) const { return TimedAwaiter{state_, timeout, {}}; }
  auto operator co_await() const { return wait(); }

 private:
  using State = one_shot_detail::State<Stored>;

  bool completeWith(Stored value) {
    if (state_->done()) return false;
    state_->value.emplace(std::move(value));
    state_->fire();
    return true;
  }

  struct Awaiter {
    std::shared_ptr<State> state;

    bool await_ready() const noexcept { return state->done(); }
    void await_suspend(std::coroutine_handle<> handle) {
      state->addListener([handle] { handle.resume(); });
    }
    T await_resume() const {
      if (state->error) std::rethrow_exception(state->error);
      if constexpr (!std::is_void_v<T>) return *state->value;
    }
  };

  struct TimedAwaiter {
    std::shared_ptr<State> state;
    std::chrono::milliseconds timeout;
    std::shared_ptr<one_shot_detail::Race> race;

    bool await_ready() const noexcept { return state->done(); }
    void await_suspend(std::coroutine_handle<> handle) {
      race = std::make_shared<one_shot_detail::Race>();
      const std::uint64_t id = state->addListener([handle, race = race] {
        if (race->decided) return;
        race->finish(true);
        handle.resume();
      });
      race->timer = new QTimer();
      race->timer->setSingleShot(true);
      std::weak_ptr<State> weakState = state;
      QObject::connect(race->timer, &QTimer::timeout, [handle, race = race, weakState, id] {
        if (race->decided) return;
        race->finish(false);
        if (auto alive = weakState.lock()) alive->removeListener(id);
        handle.resume();
      });
      race->timer->start(timeout);
    }
    auto await_resume() const {
      const bool done = race ? race->completed : state->done();
      if (done && state->error) std::rethrow_exception(state->error);
      if constexpr (std::is_void_v<T>) {
        return done;
      } else {
        return done ? std::optional<T>(*state->value) : std::optional<T>();
      }
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace zelvo
