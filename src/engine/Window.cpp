/*
 * Opens an SDL window and turns SDL's events into the engine's input. The constructor starts SDL's
 * video, settles a size, then creates the window and the renderer that draws on it; the destructor
 * goes the other way. Poll sends queued events through Translate until one means something to the
 * engine. SDL gives mouse positions in the desktop's points while the engine counts in pixels, so
 * Measure keeps the ratio with which Translate and SetTextInput convert.
 */
#include "engine/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/render/SdlVideo.h"
#include "platform/Log.h"

namespace engine {
namespace {

using Phase = PointerInput::Phase;

constexpr glm::ivec2 kUsualSize{1280, 720};
/// Of the usable area, what the window may take with its frame and title bar around it.
constexpr float kRoomForFrame = 0.9F;
/// A larger window is chosen only where it leaves the desktop some room.
constexpr float kRoomToGrow = 0.8F;
constexpr int kUsualRefreshRate = 60;

// The hints come first because SDL reads the video driver's while it starts, and the renderer's
// when one is created.
void StartSdl() {
  // Left to itself, SDL would fall back on a window that nobody can see.
  const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  // Tinting a texture needs no shader, and software OpenGL draws twice as fast without SDL's.
  SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Otherwise a touch would arrive a second time as a mouse event, and Translate would report
  // both.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL2 by default holds the screensaver off from the start; here that waits for KeepAwake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("there is no display to open a window on (") + SDL_GetError() + ')');
  }
  // On a desktop SDL2 starts with text input on. It stays off until SetTextInput names a field.
  SDL_StopTextInput();
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Pictures are drawn in order.
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
  // Under a layout without Latin letters, the shortcuts keep their places.
  const bool byPlace = key.sym > 0x7f && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
  // Letters are consecutive in both numberings, so the offset carries over: a Cyrillic letter on
  // the key in C's place is 2 past SDL_SCANCODE_A and becomes SDLK_c.
  switch (byPlace ? SDLK_a + (key.scancode - SDL_SCANCODE_A) : key.sym) {
    case SDLK_a: return Key::A;
    case SDLK_c: return Key::C;
    case SDLK_q: return Key::Q;
    case SDLK_v: return Key::V;
    case SDLK_x: return Key::X;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return std::nullopt;
  }
}

std::optional<InputEvent> OfWindowEvent(Uint8 event) {
  switch (event) {
    case SDL_WINDOWEVENT_LEAVE: return PointerInput{Phase::Leave};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusInput{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusInput{false};
    default: return std::nullopt;
  }
}

}  // namespace

glm::ivec2 Window::SizeFor(glm::ivec2 usable) {
  // The constructor passes an empty area when SDL can't tell the display's bounds.
  if (usable.x <= 0 || usable.y <= 0) return kUsualSize;
  // Where the desktop counts in pixels, a dense display needs a larger window; steps of a quarter keep
  // the pictures sharp.
  const Vec2 room = kRoomToGrow * Vec2(usable) / Vec2(kUsualSize);
  // The tighter side decides. 3840 x 2160 gives 0.8 * 3 = 2.4, rounded down to 2.25, and so a
  // window of 2880 x 1620; 1920 x 1080 gives only 1 and goes on to the second rule.
  const float steps = std::floor(std::min(room.x, room.y) * 4) / 4;
  if (steps > 1) return Vec2(kUsualSize) * steps;
  // A small display gets the largest window of the usual shape that fits, but not one too small to read.
  const Vec2 fits = kRoomForFrame * Vec2(usable) / Vec2(kUsualSize);
  // 1366 x 728 is limited by its height: 0.9 * 728 / 720 = 0.91, which makes 1164 x 655. The 1
  // stops this rule from enlarging the window.
  const glm::ivec2 size = Vec2(kUsualSize) * std::min({fits.x, fits.y, 1.F});
  return glm::max(size, kLeastSize);
}

Window::Window(const std::string& title, std::optional<glm::ivec2> size) {
  StartSdl();
  SDL_Rect usable{};
  if (!size && SDL_GetDisplayUsableBounds(0, &usable) != 0)
    platform::LogWarning("The display's size is not known: {}", SDL_GetError());
  const glm::ivec2 points = size ? *size : SizeFor({usable.w, usable.h});
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(std::string("could not open a window: ") + SDL_GetError());
  // A given size below the least one, such as 640 x 360, becomes the minimum itself, since SDL
  // would otherwise enlarge the window to fit.
  const glm::ivec2 least = glm::min(kLeastSize, points);
  SDL_SetWindowMinimumSize(window, least.x, least.y);
  video = std::make_unique<SdlVideo>(window);
  // Needs `video`, whose size it reads.
  Measure();
}

Window::~Window() {
  // The renderer has to go before its window. Left to the member's own destructor, it would go
  // only after this body had run.
  video.reset();
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Measure() {
  int points = 1;
  SDL_GetWindowSize(window, &points, nullptr);
  pixels = video->Size();
  // A window 1280 points wide on 2560 pixels has a density of 2. The lower bound of 1 avoids
  // dividing by zero.
  density = pixels.x / static_cast<float>(std::max(points, 1));
}

void Window::SetIcon(Bitmap icon) {
  // The surface borrows the bitmap's memory, with rows of 4 bytes a pixel. SDL keeps its own copy
  // of the icon, so both may go afterwards.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                            4 * icon.size.x, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  // SDL reports 0 for an unknown rate. RunFrames uses the result as the upper bound of a clamp
  // from 1, so it must be at least 1.
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

Bitmap Window::Capture() { return video->ReadPixels(); }

Video* Window::Output() { return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED ? nullptr : video.get(); }

std::optional<InputEvent> Window::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Events of no interest are skipped, so an empty result means that SDL's queue has run dry.
    if (std::optional<InputEvent> input = Translate(event)) return input;
  }
  return std::nullopt;
}

std::optional<InputEvent> Window::Translate(const SDL_Event& event) {
  const auto button = [&](Phase phase) -> std::optional<InputEvent> {
    if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
    return PointerInput{phase, Vec2(event.button.x, event.button.y) * density};
  };
  // SDL gives a finger's place as shares of the window, 0..1, so it is multiplied by the whole
  // size and not by the density.
  const auto finger = [&](Phase phase) {
    return PointerInput{phase, Vec2(event.tfinger.x, event.tfinger.y) * pixels, event.tfinger.fingerId};
  };

  switch (event.type) {
    case SDL_QUIT: return QuitInput{};
    // A window event may bring a new size or another display's density, so both are measured again
    // before later pointer events are converted.
    case SDL_WINDOWEVENT: Measure(); return OfWindowEvent(event.window.event);
    case SDL_MOUSEMOTION: return PointerInput{Phase::Move, Vec2(event.motion.x, event.motion.y) * density};
    case SDL_MOUSEBUTTONDOWN: return button(Phase::Down);
    case SDL_MOUSEBUTTONUP: return button(Phase::Up);
    case SDL_MOUSEWHEEL: return WheelInput{event.wheel.preciseY};
    case SDL_FINGERDOWN: return finger(Phase::Down);
    case SDL_FINGERMOTION: return finger(Phase::Move);
    case SDL_FINGERUP: return finger(Phase::Up);
    case SDL_TEXTINPUT: return TextInput{event.text.text};
    // The flag marks text that an input method is still composing.
    case SDL_TEXTEDITING: return TextInput{event.edit.text, true};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL repeats the key-down event while a key is held, and each repeat is passed on.
      if (const std::optional<Key> key = KeyOf(event.key.keysym))
        return KeyInput{*key, event.type == SDL_KEYDOWN};
      return std::nullopt;
    default: return std::nullopt;
  }
}

std::string Window::Clipboard() const {
  // SDL allocates this text for the caller, who must release it with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void Window::SetTextInput(std::optional<Rect> field) {
  if (!field) return SDL_StopTextInput();
  // Back from pixels to the points that SDL expects: at a density of 2, a corner at 200 goes to
  // 100.
  const glm::ivec2 corner = field->min / density, size = field->Size() / density;
  const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void Window::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) platform::LogError("Could not open {}: {}", url, SDL_GetError());
}

void Window::KeepAwake() { SDL_DisableScreenSaver(); }

}  // namespace engine
