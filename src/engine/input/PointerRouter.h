#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Turns the pointer's moves and presses into enter, exit, click and drag events of scene objects.
class PointerRouter {
 public:
  void MoveTo(Vec2 point);
  void Press();
  void Release();
  /// The press ends without a click, as when a second finger makes a pinch of it.
  void CancelClick() { clickable = false; }
  /// The mouse has left the window, or the finger the glass.
  void Leave();
  /// True when a listener took it.
  bool TurnWheel(float notches);
  /// Once a frame: delivers the moves so far, and notices what has slid under a resting pointer.
  void Settle();

  Vec2 Position() const { return position; }
  bool IsHeld() const { return held; }
  bool IsDragging() const { return dragging; }
  bool IsPressTaken() const { return held && pressTaken; }
  bool IsOverInterface() const { return overInterface; }
  Object* Pressed() const { return pressed.Get(); }

 private:
  void Hover();
  void Drag();

  Vec2 position{0}, pressPoint{0}, dragPoint{0};
  Link<Object> top, pressed, clickTarget, dragTarget;
  std::vector<Link<Object>> hovered;
  double hoveredAt = 0;
  bool present = false, moved = false, overInterface = false;
  bool held = false, dragging = false, clickable = false, pressTaken = false;
};

}  // namespace engine
