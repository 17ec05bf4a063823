#pragma once

#include <exception>
#include <functional>
#include <utility>

#include <qcoro/qcorotask.h>

#include "base/one_shot.h"

namespace zelvo {

// A fact that is asked for once: the first get() starts the fetch, and every get() — also those
// made while the fetch is still running — receives the same outcome for the life of the object.
// A failed fetch is kept too (later readers get the same failure): the facts fetched this way
// come from the in-process host, whose failure to answer a method does not heal.
template <class T>
class FetchOnce {
 public:
  using Fetch = std::function<QCoro::Task<T>()>;

  explicit FetchOnce(Fetch fetch) : fetch_(std::move(fetch)) {}

  QCoro::Task<T> get() {
    if (!started_) {
      started_ = true;
      run(fetch_, outcome_);
    }
    return outcome_.get();
  }

  bool started() const { return started_; }

 private:
  // Runs on its own; the returned task is dropped and the coroutine completes by itself.
  static QCoro::Task<> run(Fetch fetch, OneShot<T> outcome) {
    try {
      outcome.complete(co_await fetch());
    } catch (...) {
      outcome.fail(std::current_exception());
    }
  }

  Fetch fetch_;
  OneShot<T> outcome_;
  bool started_ = false;
};

}  // namespace zelvo
