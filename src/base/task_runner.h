#pragma once

#include <deque>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

namespace zelvo {

// Runs asynchronous tasks in the order added, at most `maxConcurrent` at a time. Each lane takes
// the first queued task, awaits it, and goes on with the next until the queue is empty; with one
// lane a task starts only after the previous one has completed.
//
// Contract:
// - A task that throws (synchronously or from its coroutine) counts as finished; the lane goes on.
// - The task function is kept alive until its coroutine completes, so a coroutine lambda may use
//   its captures across suspensions.
// - The runner may be destroyed while tasks are suspended: the running tasks go on, queued ones
//   never start.
// - Single event thread, no locks.
class TaskRunner {
 public:
  using Task = std::function<QCoro::Task<void>()>;

  explicit TaskRunner(int maxConcurrent);
  ~TaskRunner();
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;

  // Appends the task and starts it as soon as a lane is free (possibly inside this call).
  void add(Task task);
  // Drops the queued tasks; running tasks go on.
  void clear();

  int maxConcurrent() const { return state_->maxConcurrent; }
  // Lanes in use.
  int running() const { return state_->running; }
  int queued() const { return static_cast<int>(state_->queue.size()); }

 private:
  // Shared with the lanes so that they outlive the runner safely.
  struct State {
    std::deque<Task> queue;
    int maxConcurrent = 1;
    int running = 0;
    bool alive = true;
  };

  // By value: a task may destroy the runner while execute() is still on the stack.
  static void execute(std::shared_ptr<State> state);
  static QCoro::Task<void> runLane(std::shared_ptr<State> state, Task task);

  std::shared_ptr<State> state_;
};

}  // namespace zelvo
