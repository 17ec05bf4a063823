/*
 * Queues coroutine tasks and runs them in lanes that share one State with the runner. Adding a
 * task opens a lane if fewer than the limit run; a lane drains the queue before giving its slot
 * back.
 */
#include "base/task_runner.h"

#include <exception>

#include "base/logging.h"

namespace zelvo {

TaskRunner::TaskRunner(int maxConcurrent) : state_(std::make_shared<State>()) {
  state_->maxConcurrent = maxConcurrent < 1 ? 1 : maxConcurrent;
}

TaskRunner::~TaskRunner() {
  state_->alive = false;
  state_->queue.clear();
}

void TaskRunner::add(Task task) {
  state_->queue.push_back(std::move(task));
  execute(state_);
}

void TaskRunner::clear() { state_->queue.clear(); }

void TaskRunner::execute(std::shared_ptr<State> state) {
  while (state->alive && !state->queue.empty() && state->running < state->maxConcurrent) {
    // Counted before the lane starts: the task may call add() at once, and that nested execute()
    // must see the slot as taken.
    ++state->running;
    Task task = std::move(state->queue.front());
    state->queue.pop_front();
    // Fire and forget: the lane keeps the state alive and catches everything itself.
    runLane(state, std::move(task));
  }
}

QCoro::Task<void> TaskRunner::runLane(std::shared_ptr<State> state, Task task) {
  for (;;) {
    try {
      if (task) co_await task();
    } catch (const std::exception& e) {
      qCWarning(lcBase) << "TaskRunner task failed:" << e.what();
    } catch (...) {
      qCWarning(lcBase) << "TaskRunner task failed";
    }
    // Nothing suspends between this check and the decrement, so a later add() finds the slot free.
    if (!state->alive || state->queue.empty()) break;
    task = std::move(state->queue.front());
    state->queue.pop_front();
  }
  --state->running;
}

}  // namespace zelvo
