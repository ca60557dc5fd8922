#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Prelude.h"
#include "driver/TemporaryFolder.h"
#include "engine/HeadlessScreen.h"

namespace driver {

using namespace engine;

/// Runs the engine without a screen on a virtual clock, and works it as a person would: through real
/// hit-testing, with a mouse or a finger. What can't be done, such as clicking something that is hidden,
/// covered or disabled, throws std::runtime_error with the reason; so does a frame in which a routine or
/// callback has failed.
class Driver {
 public:
  struct Options {
    std::uint64_t seed = 1;
    Vec2 screenSize{1280, 720};
    /// A temporary one, which goes with the driver, when empty.
    std::filesystem::path dataFolder;
    /// For GameDriver: the server to connect to, if any.
    std::string serverUrl;
    float frameSeconds = 1.F / 30;
    /// Game seconds to a real second at most, for runs that talk to others; 0 runs flat out.
    float pace = 0;
    /// Clicks and drags are made with a finger.
    bool touch = false;
  };

  /// Starts with an empty scene: build what a test needs with Build.
  Driver() : Driver(Options{}) {}
  explicit Driver(Options options);
  virtual ~Driver();

  Options options;
  HeadlessScreen screen;
  /// Lets a test or tool watch every frame.
  Action afterFrame;

  /// Builds hidden objects in the current scene, then shows them.
  Object& Build(const std::function<void(Object&)>& build);

  void Step(int frames = 1);
  /// When the last frame began, by the real clock.
  std::chrono::steady_clock::time_point FrameStart() const { return frameStart; }
  void Run(float seconds);
  /// Runs until the condition holds; false when it doesn't within `seconds`.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 60);

  /// The shown object with that name, or with a Text that reads so (in English or as shown). One that can
  /// be clicked is preferred.
  Object* Find(std::string_view nameOrText) const;
  bool Sees(std::string_view nameOrText) const { return Find(nameOrText) != nullptr; }
  /// Runs until it is shown.
  Object& WaitFor(std::string_view nameOrText, float seconds = 60);

  /// A point at which a click would reach the object, if it is shown, uncovered and not disabled.
  static std::optional<Vec2> ClickablePoint(Object& object);
  bool CanClick(std::string_view nameOrText) const;

  /// Each waits up to `patience` seconds for its target to become clickable.
  void Click(std::string_view nameOrText, float patience = 10);
  void Click(Object& object, float patience = 10);
  /// The pointer leaves the window afterwards.
  void ClickAt(Vec2 point);
  /// The mouse rests there.
  void HoverAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to, int frames = 6);
  void Wheel(Vec2 point, float notches);
  /// As the window's close button does.
  void CloseWindow();
  void Type(const std::string& text);
  void Press(Key key);

  /// Saves what a window would show now as a PNG file. Needs a display, such as Xvfb's.
  void Screenshot(const std::filesystem::path& file);

 private:
  void Point(PointerInput::Phase phase, Vec2 point);
  void ClickWhenPossible(const std::function<Object*()>& target, std::string_view name, float patience);

  /// Only made when no data folder is given: a process that is killed leaves it behind.
  std::optional<TemporaryFolder> temporary;
  std::unique_ptr<Engine> engine;
  std::chrono::steady_clock::time_point frameStart;
  int failuresSeen = 0;
};

}  // namespace driver
