#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/Screen.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "platform/Settings.h"

namespace engine {

class InputState;
class Painter;
class World;

/// Fills a scene's hidden root object.
using SceneBuilder = std::function<void(Object& root)>;

/// Runs the game frame by frame. One exists at a time, and components reach it as App().
class Engine {
 public:
  /// `dataFolder` must exist.
  Engine(Screen& screen, const std::filesystem::path& dataFolder, std::uint64_t seed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Tells the components that the application quits, then destroys them.
  ~Engine();

  Screen& screen;
  /// Where the save file and the like belong.
  const std::filesystem::path dataFolder;
  platform::Settings settings;
  Clock clock;
  Random chance, whim;
  /// An upper bound: the game never draws faster than the display shows.
  int targetFrameRate = 60;

  void AddScene(int number, SceneBuilder builder);
  /// Takes effect at the end of the frame. An unknown number is logged.
  void LoadScene(int number);
  /// -1 before the first load.
  int CurrentScene() const { return currentScene; }
  /// The parent for objects that belong to the current scene.
  Object& SceneRoot();
  /// Holds the current scene and the objects that outlive scenes.
  Object& Root();
  /// The object outlives its scene.
  void KeepAcrossScenes(Object& object);

  /// Input, Start, Update, routines, animation, LateUpdate, drawing, end-of-frame routines,
  /// destruction, scene loading.
  void Frame(float seconds);
  /// Draws the game as it stands.
  void Draw(Painter& target);

  void Quit() { quitting = true; }
  /// When set, closing the window calls it in place of Quit; it is to call Quit, now or a little later.
  std::function<void()> onCloseRequest;
  bool IsQuitting() const { return quitting; }
  /// How many routines and callbacks have ended in an exception, and what the last one said.
  int Failures() const;
  const std::string& LastFailure() const;

  World& Objects() { return *world; }
  InputState& UserInput() { return *input; }

 private:
  void ReadInput();
  void SwitchScene(int number);

  std::unique_ptr<World> world;
  std::unique_ptr<InputState> input;
  std::unique_ptr<Painter> painter;
  std::map<int, SceneBuilder> scenes;
  Link<Object> sceneRoot;
  std::optional<InputEvent> heldBack;
  std::optional<int> nextScene;
  int currentScene = -1;
  bool quitting = false;
};

Engine& App();
inline Vec2 ScreenSize() { return App().screen.Size(); }

}  // namespace engine
