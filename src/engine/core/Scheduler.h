#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// A started routine, with those it awaits, and what the innermost waits for.
struct Task {
  Task(Component& owner, int era, Routine routine) : owner(owner), era(era), routine(std::move(routine)) {}

  Link<Component> owner;
  int era;
  Routine routine;
  bool ended = false;

  std::coroutine_handle<> waiting;
  Wait::Kind kind = Wait::Kind::NextFrame;
  std::int64_t sinceFrame = 0;
  double wakeTime = 0;
  std::function<bool()> condition;
};

/// Resumes routines in the order in which they were started. A stopped routine's frame is freed only
/// in Sweep, when none can be running.
class Scheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void ResumeDue();
  void ResumeAtEndOfFrame();
  void Sweep();

  static bool IsRunning(const Task& task);

 private:
  static void Resume(Task& task);

  std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace engine
