#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace engine {

enum class Key { A, C, Q, V, X, Shift, Control, Enter, Escape, Backspace, Delete, Left, Right, Home, End };

/// The mouse with its left button, or one finger.
struct PointerInput {
  enum class Phase { Move, Down, Up, Leave };
  static constexpr std::int64_t kMouse = -1;

  Phase phase = Phase::Move;
  Vec2 position{0};
  std::int64_t finger = kMouse;
};

/// Positive when the wheel turns away from the user.
struct WheelInput {
  float notches = 0;
};

struct KeyInput {
  Key key = Key::Enter;
  bool down = true;
};

struct TextInput {
  std::string text;
  /// The input method is still working on it.
  bool composing = false;
};

struct FocusInput {
  bool focused = true;
};

struct QuitInput {};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput, FocusInput, QuitInput>;

}  // namespace engine
