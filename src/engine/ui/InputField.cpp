/*
 * Edits one line of UTF-8 text and draws it scrolled so that the caret stays in view. Update hands
 * each keystroke to Press, Shortcut or Replace, and the player's edits reach `text` through
 * Replace alone, which applies readOnly and the character limit. The caret and the anchor are byte
 * positions that must lie on the start of a character or at the end. The focused field is shared
 * by all instances, so one at most has the keyboard. Draw settles the scroll with which CaretUnder
 * later reads pointer positions.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/render/Composition.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1.1;

// Continuation bytes in UTF-8 have the form 10xxxxxx; any other byte starts a character.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0U) != 0x80; }

std::size_t CharactersIn(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

std::size_t After(std::string_view text, std::size_t at) {
  if (at < text.size()) ++at;
  while (at < text.size() && !StartsCharacter(text[at])) ++at;
  return at;
}

std::size_t Before(std::string_view text, std::size_t at) {
  if (at > 0) --at;
  while (at > 0 && !StartsCharacter(text[at])) --at;
  return at;
}

/// The first `count` characters of `text`, without control characters and broken UTF-8.
std::string Printable(std::string_view text, std::size_t count) {
  std::string kept;
  for (std::size_t at = 0; at < text.size() && count > 0; at = After(text, at)) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = After(text, at) - at;
    // The leading one bits of a lead byte give the length of its sequence: 0xe2 is 11100010, so 3
    // bytes. Stray continuation bytes and sequences cut short fail this.
    const bool whole =
        lead < 0x80 ? length == 1
                    : lead >= 0xc2 && lead <= 0xf4 && static_cast<int>(length) == std::countl_one(lead);
    // Newlines go too, so pasted lines run together. What is dropped uses up none of the count.
    if (!whole || lead < ' ' || lead == 0x7f) continue;
    kept += text.substr(at, length);
    --count;
  }
  return kept;
}

void Tell(const InputField::Listener& listener, const std::string& text) {
  if (listener) listener(std::string(text));  // A copy: the listener may rewrite the field.
}

}  // namespace

void InputField::Focus() {
  if (IsFocused()) return;
  // Before `focused` changes, or the other field's Blur would return at once and never report the
  // end of its edit.
  if (focused) focused->Blur();
  focused = this;
  caret = anchor = text.size();
  caretMovedAt = Time().unscaledNow;
  App().screen.SetTextInput(ScreenRectOf(Self()));
}

void InputField::Blur() {
  if (!IsFocused()) return;
  focused = nullptr;
  composition.clear();
  App().screen.SetTextInput(std::nullopt);
  if (IsLive()) Tell(onEndEdit, text);
}

void InputField::OnDisable() { Blur(); }

void InputField::OnPointerDown(Vec2 point) {
  Focus();
  caret = anchor = CaretUnder(point);
}

// The anchor stays where the press put it, so the drag stretches the selection.
void InputField::OnDrag(Vec2 point, Vec2 /*moved*/) { caret = CaretUnder(point); }

std::size_t InputField::CaretUnder(Vec2 point) const {
  // Undoes Draw's placing of the text, whose left end is at the bounds' left plus padding minus
  // scroll.
  return CaretAt(Block(text), ScreenMappingOf(Self()).Inverse(point).x - Bounds().min.x - padding + scroll);
}

void InputField::Update() {
  // Other code may have rewritten the text.
  if (std::max(caret, anchor) > text.size() || !StartsCharacter(text[caret]) ||
      !StartsCharacter(text[anchor])) {
    caret = anchor = text.size();
  }
  const Object* pressed = Input().PressedObject();
  // Focus stamps caretMovedAt, so a field focused in the same frame as a press elsewhere isn't
  // blurred by that press.
  const bool justFocused = caretMovedAt == Time().unscaledNow;
  if (Input().PointerPressed() && !justFocused && !(pressed && pressed->IsWithin(Self()))) Blur();

  for (const InputState::Keystroke& stroke : Input().Keystrokes()) {
    // An earlier stroke, or a listener it called, may have ended the focus.
    if (!IsFocused()) break;
    caretMovedAt = Time().unscaledNow;
    if (const auto* typed = std::get_if<TextInput>(&stroke.what)) {
      composition = typed->composing && !readOnly ? Printable(typed->text, characterLimit) : "";
      if (!typed->composing) Replace(typed->text);
    } else if (stroke.control) {
      Shortcut(std::get<Key>(stroke.what));
    } else if (composition.empty()) {
      // During a composition the plain keys belong to the input method, and Backspace must not eat
      // into `text`.
      Press(std::get<Key>(stroke.what), stroke.shift);
    }
  }
  if (placeholder) placeholder->SetActive(text.empty() && composition.empty());
}

void InputField::Press(Key key, bool shift) {
  const auto moveTo = [&](std::size_t place) {
    caret = place;
    if (!shift) anchor = place;
  };
  switch (key) {
    case Key::Left: return moveTo(Before(text, caret));
    case Key::Right: return moveTo(After(text, caret));
    case Key::Home: return moveTo(0);
    case Key::End: return moveTo(text.size());
    case Key::Escape: return Blur();
    case Key::Backspace:
    case Key::Delete:
      // Without a selection, selects the neighbouring character for Replace to erase.
      if (caret == anchor) caret = key == Key::Delete ? After(text, caret) : Before(text, caret);
      return Replace("");
    case Key::Enter: Blur(); return Tell(onSubmit, text);
    default: return;
  }
}

void InputField::Shortcut(Key key) {
  if (key == Key::A) {
    anchor = 0;
    caret = text.size();
  }
  if ((key == Key::C || key == Key::X) && caret != anchor) App().screen.SetClipboard(Selection());
  // Replace leaves a read-only field alone, so there cutting only copies.
  if (key == Key::X) Replace("");
  if (key == Key::V) Replace(App().screen.Clipboard());
}

std::string InputField::Selection() const {
  const auto [from, to] = std::minmax(caret, anchor);
  return text.substr(from, to - from);
}

void InputField::Replace(const std::string& typed) {
  if (readOnly) return;
  const std::size_t from = std::min(caret, anchor);
  text.erase(from, Selection().size());
  // Counted after the erasure, so the selection's characters make room for new ones. The inner min
  // keeps the unsigned subtraction from wrapping when other code has set a text beyond the limit.
  const std::string added = Printable(typed, characterLimit - std::min(CharactersIn(text), characterLimit));
  text.insert(from, added);
  caret = anchor = from + added.size();
  Tell(onValueChanged, text);
}

TextBlock InputField::Block(const std::string& shown) const {
  return {.text = shown, .font = font, .fontSize = fontSize};
}

void InputField::Draw(Painter& painter, const Placement& place) {
  const std::size_t at = std::min(caret, text.size());
  const TextBlock block = Block(std::string(text).insert(at, composition));
  const Vec2 size = MeasureText(block).size;
  const Rect room{Bounds().min + Vec2(padding, 0), Bounds().max - Vec2(padding, 0)};

  const float caretX = IsFocused() ? CaretPosition(block, at + composition.size()) : 0;
  // Scrolls just far enough to show the caret: with a room of 200, a caret at 260 moves a scroll
  // of 0 to 60. Without focus caretX is 0, which brings back the start of the text.
  scroll = std::clamp(scroll, caretX - std::max(room.Size().x, 0.F), caretX);
  // Leaves no gap on the right after a deletion, and no scroll at all for a text that fits.
  scroll = std::max(std::min(scroll, size.x - room.Size().x), 0.F);
  const float left = room.min.x - scroll;
  // `top` counts in font sizes from the middle of the line: -0.6 gives a bar of full height, 0.52
  // a thin underline.
  const auto mark = [&](float x0, float x1, float top, Color ink) {
    const Rect area{{left + std::min(x0, x1), top * fontSize}, {left + std::max(x0, x1), 0.6F * fontSize}};
    ink.a *= place.opacity;
    painter.DrawBox({}, place.toScreen, area, ink, ink);
  };

  painter.PushClip(place.toScreen(room.Grown(2)));
  painter.DrawText(block, place.toScreen, {left, -size.y / 2}, color.WithAlpha(color.a * place.opacity));
  if (IsFocused()) {
    // Counted from the caret's last move, so it stays lit while the player types.
    const bool lit = std::fmod(Time().unscaledNow - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    if (!composition.empty()) {
      mark(CaretPosition(block, at), caretX, 0.52F, color);
    } else if (anchor != caret) {
      mark(CaretPosition(block, std::min(anchor, text.size())), caretX, -0.6F, selectionColor);
    }
    if (lit && !readOnly) mark(caretX - 1, caretX + 1, -0.6F, color);
  }
  painter.PopClip();
}

}  // namespace engine
