#pragma once

#include "engine/input/InputState.h"
#include "engine/input/Listeners.h"
#include "engine/render/Typesetter.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// One line of editable text, with a caret, selection, clipboard and input methods. `color` is the ink.
class InputField : public Graphic, public PointerListener, public DragListener {
 public:
  InputField() { raycastTarget = true; }

  using Listener = std::function<void(const std::string&)>;

  std::string text;
  /// In characters.
  std::size_t characterLimit = 64;
  /// The text can be selected and copied, but not changed.
  bool readOnly = false;
  float fontSize = 20, padding = 12;
  std::string font = "Noto Serif Bold";
  Color selectionColor{0.2F, 0.5F, 0.9F, 0.3F};
  /// Shown while the field is empty.
  Link<Object> placeholder;
  /// Told of the player's edits; of the end of editing, by Enter or by leaving; and then of Enter.
  Listener onValueChanged, onEndEdit, onSubmit;

  /// Takes the keyboard.
  void Focus();
  bool IsFocused() const { return focused == this; }

  void Update() override;
  void OnDisable() override;
  void Draw(Painter& painter, const Placement& place) override;
  void OnPointerDown(Vec2 point) override;
  void OnDrag(Vec2 point, Vec2 moved) override;

 private:
  void Blur();
  void Press(Key key, bool shift);
  void Shortcut(Key key);
  void Replace(const std::string& typed);
  std::size_t CaretUnder(Vec2 point) const;
  TextBlock Block(const std::string& shown) const;
  std::string Selection() const;

  static inline Link<InputField> focused;
  std::string composition;
  std::size_t caret = 0, anchor = 0;  // Byte positions; what lies between them is selected.
  float scroll = 0;
  double caretMovedAt = 0;
};

}  // namespace engine
