#pragma once

#include <optional>
#include <string>

#include "engine/input/InputEvent.h"

namespace engine {

class Video;

/// Where the game is shown and whence its input comes: a window, or nothing at all.
class Screen {
 public:
  virtual ~Screen() = default;

  /// In pixels, the unit of all screen points. The origin is the top left corner.
  virtual Vec2 Size() const = 0;
  virtual std::optional<InputEvent> Poll() = 0;
  /// Nothing when there is nothing to draw on.
  virtual Video* Output() = 0;

  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  /// Opens text input, with the input method's window near `field`; nothing closes it.
  virtual void SetTextInput(std::optional<Rect> /*field*/) {}
  virtual void OpenUrl(const std::string& url) = 0;
  /// The display no longer dims or sleeps.
  virtual void KeepAwake() {}
};

}  // namespace engine
