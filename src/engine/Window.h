#pragma once

#include <memory>

#include "engine/Screen.h"
#include "engine/render/Bitmap.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlVideo;

/// A resizable desktop window.
class Window : public Screen {
 public:
  /// The layout is drawn for 1280 x 720 and shrinks with the window. At 65% its smallest texts, of 14
  /// units, are 9 pixels high and its 40-unit targets 26 pixels wide: the least that still reads.
  static constexpr glm::ivec2 kLeastSize{832, 468};

  /// The size to open at on a display whose usable area, below its panels, is `usable` (in the desktop's
  /// points; empty when unknown).
  static glm::ivec2 SizeFor(glm::ivec2 usable);

  /// Without a size it takes one that suits the display; a given size may be below the least one. Throws
  /// std::runtime_error when it can't open.
  Window(const std::string& title, std::optional<glm::ivec2> size);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() override;

  void SetIcon(Bitmap icon);
  /// Frames a second that the display shows.
  int RefreshRate() const;
  /// What has been drawn since the last frame was presented.
  Bitmap Capture();

  Vec2 Size() const override { return pixels; }
  std::optional<InputEvent> Poll() override;
  /// Nothing while the window is minimised.
  Video* Output() override;
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  void SetTextInput(std::optional<Rect> field) override;
  void OpenUrl(const std::string& url) override;
  void KeepAwake() override;

 private:
  void Measure();
  std::optional<InputEvent> Translate(const SDL_Event& event);

  SDL_Window* window = nullptr;
  std::unique_ptr<SdlVideo> video;
  Vec2 pixels{1};
  /// Pixels to one of the desktop's points.
  float density = 1;
};

}  // namespace engine
