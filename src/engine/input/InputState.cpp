/*
 * Turns input events into the state of one frame. BeginFrame clears what lasts a single frame, the
 * Handle overloads fill it in, and FinishFrame lets the router act on the movement. The router
 * hears of the mouse and of one pointing finger; other fingers are only kept in `touches`.
 */
#include "engine/input/InputState.h"

namespace engine {

using Phase = PointerInput::Phase;

void InputState::BeginFrame() {
  pressed = released = false;
  wheel = 0;
  releasedKeys.clear();
  keystrokes.clear();
  for (Touch& touch : touches) touch.moved = Vec2(0);
}

bool InputState::TrackFinger(const PointerInput& event) {
  const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
  if (touch == touches.end()) {
    // A finger that never came down here is ignored.
    if (event.phase != Phase::Down) return false;
    if (touches.empty()) {
      pointingFinger = event.finger;
    } else {
      router.CancelClick();
    }
    touches.push_back({event.finger, event.position});
  } else if (event.phase == Phase::Move) {
    // Adds up all moves of a frame: from 10 to 14 and on to 19 gives 9.
    touch->moved += event.position - std::exchange(touch->position, event.position);
  }
  return pointingFinger == event.finger;
}

void InputState::Handle(const PointerInput& event) {
  const bool isFinger = event.finger != PointerInput::kMouse;
  if (!isFinger || TrackFinger(event)) {
    if (event.phase != Phase::Leave) router.MoveTo(event.position);
    if (event.phase == Phase::Down) {
      pressed = true;
      router.Press();
    } else if (event.phase == Phase::Up) {
      released = true;
      router.Release();
    }
    // A lifted finger hovers over nothing, whereas the mouse stays until it leaves. This must
    // follow Release, as the router ignores Leave during a press.
    if (event.phase == (isFinger ? Phase::Up : Phase::Leave)) router.Leave();
  }
  if (isFinger && event.phase == Phase::Up) {
    std::erase_if(touches, [&](const Touch& touch) { return touch.finger == event.finger; });
    // Fingers still down don't take over; the next to point is one that lands when no others are
    // touching.
    if (pointingFinger == event.finger) pointingFinger.reset();
  }
}

void InputState::Handle(const WheelInput& event) {
  if (!router.TurnWheel(event.notches)) wheel += event.notches;
}

void InputState::Handle(const KeyInput& event) {
  if (event.down) {
    heldKeys.insert(event.key);
    keystrokes.push_back({event.key, KeyHeld(Key::Shift), KeyHeld(Key::Control)});
  } else {
    heldKeys.erase(event.key);
    releasedKeys.insert(event.key);
  }
}

void InputState::Handle(const TextInput& event) { keystrokes.push_back({event}); }

}  // namespace engine
