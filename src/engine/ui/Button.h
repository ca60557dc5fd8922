#pragma once

#include "engine/input/Listeners.h"

namespace engine {

/// Makes the graphics on and below its element, or the collider on its world object, clickable.
/// How it looks in each state is another component's business.
class Button : public Component, public PointerListener {
 public:
  explicit Button(Action onClick = {}) : onClick(std::move(onClick)) {}

  Action onClick;
  bool interactable = true;

  bool IsHovered() const { return hovered && interactable; }
  bool IsPressed() const { return pressed && IsHovered(); }

  void OnDisable() override { hovered = pressed = false; }
  void OnPointerEnter() override { hovered = true; }
  void OnPointerExit() override { hovered = false; }
  void OnPointerDown(Vec2 /*point*/) override { pressed = true; }
  void OnPointerUp() override { pressed = false; }
  void OnPointerClick() override {
    // A copy, because the action may bind this button anew.
    if (const Action action = onClick; interactable && action) action();
  }

 private:
  bool hovered = false, pressed = false;
};

}  // namespace engine
