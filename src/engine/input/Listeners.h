#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A component takes pointer events by also deriving from one of these. It hears of the Collider on
// its own object, or of the interface graphics on and below its object. Points are screen pixels.

class PointerListener {
 public:
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown(Vec2 /*point*/) {}
  virtual void OnPointerUp() {}
  /// Pressed and released here, without a drag in between.
  virtual void OnPointerClick() {}

 protected:
  ~PointerListener() = default;
};

class DragListener {
 public:
  virtual void OnBeginDrag() {}
  virtual void OnDrag(Vec2 /*point*/, Vec2 /*moved*/) {}
  virtual void OnEndDrag() {}

 protected:
  ~DragListener() = default;
};

class WheelListener {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelListener() = default;
};

/// Lets a scene bind operations to pointer events.
class PointerTrigger : public Component, public PointerListener {
 public:
  Action onEnter, onExit, onClick;

  void OnPointerEnter() override { Run(onEnter); }
  void OnPointerExit() override { Run(onExit); }
  void OnPointerClick() override { Run(onClick); }

 private:
  static void Run(const Action& action) {
    if (action) action();
  }
};

}  // namespace engine
