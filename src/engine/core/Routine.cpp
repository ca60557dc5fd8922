/*
 * Awaiting a routine passes control straight into it under the caller's task, and its end passes
 * control straight back. A Wait breaks that chain by leaving its terms and the innermost handle in
 * the task, from which the Scheduler later resumes.
 */
#include "engine/core/Routine.h"

#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"

namespace engine {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) noexcept {
  // For the outermost routine this is the no-op coroutine, which returns control to whoever
  // resumed the task.
  return finished.promise().caller;
}

Routine::Handle Routine::await_suspend(Handle caller) noexcept {
  handle.promise().task = caller.promise().task;
  handle.promise().caller = caller;
  return handle;
}

void Routine::await_resume() const {
  // A failure in an awaited routine surfaces here, inside the routine that awaited it.
  if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle waiting) {
  Task& task = *waiting.promise().task;
  task.waiting = waiting;
  task.kind = kind;
  task.sinceFrame = Time().frame;
  task.wakeTime = Time().now + seconds;
  task.condition = std::move(condition);
}

Routine Over(float seconds, std::function<void(float)> pose) {
  float elapsed = 0;
  // With `seconds` at 0 or below the loop is skipped, and `pose` gets only the final 1.
  while (elapsed < seconds) {
    pose(elapsed / seconds);
    co_await NextFrame();
    elapsed += Time().delta;
  }
  pose(1);
}

RoutineHandle::operator bool() const {
  const std::shared_ptr<Task> held = task.lock();
  return held && Scheduler::IsRunning(*held);
}

void RoutineHandle::Stop() {
  if (const std::shared_ptr<Task> held = task.lock()) held->ended = true;
}

}  // namespace engine
