#pragma once

#include <functional>

#include "engine/core/Link.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;
class Visual;

using Action = std::function<void()>;

/// Behaviour on a scene object, added with Object::Add. When a subtree is shown, all its components
/// get Awake (the first time) before any gets OnEnable. A callback that throws is logged.
class Component : public Linkable {
 public:
  virtual ~Component() = default;

  /// The object that carries this component; not yet known in a constructor.
  Object& Self() const { return *object; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, and on an object that is shown.
  bool IsLive() const { return live; }

  /// A component that isn't live starts nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first Update.
  virtual void Start() {}
  virtual void Update() {}
  /// After the routines that are due: the turn of animators and particles.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  /// Also runs when the object is destroyed or its scene unloaded: see Object::IsDying.
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  /// Spares the drawing pass a dynamic_cast for every component in every frame.
  virtual Visual* AsVisual() { return nullptr; }

 private:
  friend class Object;
  friend class World;
  friend class Scheduler;

  Object* object = nullptr;
  int routineEra = 0;   // Routines started in an earlier era have been stopped.
  unsigned phases = 0;  // The per-frame callbacks that the class overrides.
  bool enabled = true;
  bool awake = false;
  bool live = false;
  bool started = false;
  bool enlisted = false;
};

}  // namespace engine
