#pragma once

#include <set>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/PointerRouter.h"

namespace engine {

struct Touch {
  std::int64_t finger = 0;
  Vec2 position{0};
  /// In this frame.
  Vec2 moved{0};
};

/// The mouse, fingers and keys as they stand in this frame. The pointer is the mouse or the first
/// finger, whichever acted last.
class InputState {
 public:
  Vec2 Pointer() const { return router.Position(); }
  bool PointerHeld() const { return router.IsHeld(); }
  bool PointerPressed() const { return pressed; }
  bool PointerReleased() const { return released; }
  /// Held, and moved too far for a click.
  bool PointerDragging() const { return router.IsDragging(); }
  /// The present press belongs to the interface or to a DragListener, so it shouldn't move a camera.
  bool PressIsTaken() const { return router.IsPressTaken(); }
  bool PointerOverInterface() const { return router.IsOverInterface(); }
  /// What the pointer was last pressed on, if anything.
  Object* PressedObject() const { return router.Pressed(); }

  /// The fingers on the screen, oldest first. The mouse is none.
  const std::vector<Touch>& Touches() const { return touches; }
  /// The wheel's notches in this frame, unless a WheelListener took them.
  float Wheel() const { return wheel; }

  bool KeyHeld(Key key) const { return heldKeys.contains(key); }
  bool KeyReleased(Key key) const { return releasedKeys.contains(key); }

  /// A key (with its repeats) or a piece of text, for the field that has the keyboard.
  struct Keystroke {
    std::variant<Key, TextInput> what;
    bool shift = false, control = false;
  };
  const std::vector<Keystroke>& Keystrokes() const { return keystrokes; }

  // Fed by the engine.
  void BeginFrame();
  void Handle(const PointerInput& event);
  void Handle(const WheelInput& event);
  void Handle(const KeyInput& event);
  void Handle(const TextInput& event);
  void FinishFrame() { router.Settle(); }

 private:
  /// Keeps `touches`; true when the event is the pointer's.
  bool TrackFinger(const PointerInput& event);

  PointerRouter router;
  std::vector<Touch> touches;
  std::optional<std::int64_t> pointingFinger;
  std::set<Key> heldKeys, releasedKeys;
  std::vector<Keystroke> keystrokes;
  float wheel = 0;
  bool pressed = false, released = false;
};

InputState& Input();

}  // namespace engine
