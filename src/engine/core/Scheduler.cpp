/*
 * Keeps the started routines as tasks and resumes those whose wait is over. Start runs a routine
 * up to its first wait, ResumeDue and ResumeAtEndOfFrame carry it on, and Sweep drops the tasks
 * that have ended. Component code runs inside World's Guard, so a failing routine is reported and
 * the others still get their turn.
 */
#include "engine/core/Scheduler.h"

#include "engine/Engine.h"
#include "engine/core/World.h"

namespace engine {
namespace {

/// Frames of 1/30 s don't add up to whole seconds exactly.
constexpr double kTimeSlack = 1e-5;

bool IsDue(const Task& task, const Clock& clock) {
  // A wait lasts into another frame, even one of 0 seconds or with a condition that already holds.
  if (task.sinceFrame == clock.frame) return false;
  switch (task.kind) {
    case Wait::Kind::NextFrame: return true;
    case Wait::Kind::GameTime: return clock.now + kTimeSlack >= task.wakeTime;
    case Wait::Kind::Condition: return task.condition();
    case Wait::Kind::EndOfFrame: break;
  }
  return false;
}

}  // namespace

bool Scheduler::IsRunning(const Task& task) {
  const Component* owner = task.owner.Get();
  // Once the owner's era number changes, the tasks started under the old number no longer count as
  // running.
  return !task.ended && owner && owner->routineEra == task.era;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  const auto task = std::make_shared<Task>(owner, owner.routineEra, std::move(routine));
  // This has to precede the first resume, since waits and awaited routines find their task through
  // the promise.
  task->routine.handle.promise().task = task.get();
  task->waiting = task->routine.handle;
  tasks.push_back(task);
  App().Objects().Guard(owner, [&] { Resume(*task); });
  return RoutineHandle(task);
}

void Scheduler::Resume(Task& task) {
  task.waiting.resume();
  // `waiting` may be an inner routine, but only the end of the outermost one ends the task. Then
  // await_resume rethrows a stored failure for Guard to report.
  if (!task.routine.handle.done()) return;
  task.ended = true;
  task.routine.await_resume();
}

void Scheduler::ResumeDue() {
  const Clock& clock = Time();
  World& world = App().Objects();
  // NOLINTNEXTLINE(modernize-loop-convert): routines start others, which have then had their turn.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    // The reference is to the task itself, not to its slot, so it holds when the vector grows.
    Task& task = *tasks[i];
    if (!IsRunning(task)) continue;
    const bool sound = world.Guard(*task.owner, [&] {
      if (IsDue(task, clock)) Resume(task);
    });
    // A condition that throws leaves the coroutine suspended; ending the task keeps it from
    // failing again in each frame.
    if (!sound) task.ended = true;
  }
}

void Scheduler::ResumeAtEndOfFrame() {
  // NOLINTNEXTLINE(modernize-loop-convert): the list may grow, as above.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (task.kind != Wait::Kind::EndOfFrame || !IsRunning(task)) continue;
    App().Objects().Guard(*task.owner, [&] { Resume(task); });
  }
}

void Scheduler::Sweep() {
  std::erase_if(tasks, [](const auto& task) { return !IsRunning(*task); });
}

}  // namespace engine
