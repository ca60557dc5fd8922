#pragma once

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace engine {

/// Owns all objects, and calls their components and routines when it is their turn.
class World {
 public:
  World();

  Object& Root() { return root; }
  Scheduler routines;
  int failures = 0;
  std::string lastFailure;

  void RunStarts();
  void RunUpdates() { RunPhase(updating, &Component::Update); }
  void RunAnimation() { RunPhase(animating, &Component::Animate); }
  void RunLateUpdates() { RunPhase(lateUpdating, &Component::LateUpdate); }
  /// Calls every component that has woken.
  void Broadcast(const std::function<void(Component&)>& call);
  /// Ends the objects that were destroyed and the routines that were stopped.
  void Bury();

  /// Gives the components whatever of Awake, OnEnable and OnDisable they are due.
  void Notify(const std::vector<Component*>& components);
  void Doom(std::unique_ptr<Object> object) { doomed.push_back(std::move(object)); }

  /// Runs a component's code. An exception is logged and counted, and gives false.
  template <class Call>
  bool Guard(const Component& culprit, Call&& call) {
    try {
      call();
      return true;
    } catch (const std::exception& error) {
      Report(culprit, error);
      return false;
    }
  }

 private:
  void Report(const Component& culprit, const std::exception& error);
  void Enlist(Component& component);
  void StrikeOffHidden();
  void RunPhase(const std::vector<Component*>& list, void (Component::*phase)());

  Object root{"Root"};
  std::vector<std::unique_ptr<Object>> doomed;
  std::vector<Component*> starting, updating, animating, lateUpdating;
  bool anyHidden = false;
};

}  // namespace engine
