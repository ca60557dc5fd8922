/*
 * Keeps the single running engine and drives its frames. The constructor registers the instance
 * that App, Time, Chance, Whim and Input dereference, so none of them may be called without an
 * engine. LoadScene merely notes a number, and Frame makes the switch once updates, drawing and
 * burial are over, so that a scene isn't torn down under its own callbacks.
 */
#include "engine/Engine.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/render/Composition.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "platform/Log.h"

namespace engine {
namespace {

Engine* running = nullptr;

template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

Engine& App() { return *running; }
Clock& Time() { return running->clock; }
Random& Chance() { return running->chance; }
Random& Whim() { return running->whim; }
InputState& Input() { return running->UserInput(); }

Engine::Engine(Screen& screen, const std::filesystem::path& dataFolder, std::uint64_t seed)
    : screen(screen),
      dataFolder(dataFolder),
      settings(dataFolder / "settings.json"),
      chance(seed),
      whim(~seed),
      world(std::make_unique<World>()),
      input(std::make_unique<InputState>()) {
  // After a throw here the destructor doesn't run, so the engine registered earlier stays
  // registered.
  if (running) throw std::logic_error("another engine is still running");
  running = this;
  sceneRoot = Root().AddChild("Scene");
}

Engine::~Engine() {
  world->Broadcast(&Component::OnApplicationQuit);
  // The scene goes first, while what outlives scenes is still there for it.
  sceneRoot->Destroy();
  world->Bury();
  Root().DestroyChildren();
  world->Bury();
  // Cleared only after the burials, so that code run by them can still reach App().
  running = nullptr;
}

void Engine::AddScene(int number, SceneBuilder builder) { scenes[number] = std::move(builder); }

void Engine::LoadScene(int number) {
  if (scenes.contains(number)) {
    nextScene = number;
  } else {
    platform::LogError("There is no scene {}", number);
  }
}

void Engine::SwitchScene(int number) {
  sceneRoot->Destroy();
  world->Bury();
  currentScene = number;
  // currentScene and sceneRoot are set before the builder runs, so CurrentScene() and SceneRoot()
  // already answer for the new scene inside it.
  Root().BuildChild("Scene", [&](Object& root) {
    sceneRoot = root;
    scenes.at(number)(root);
  });
}

Object& Engine::SceneRoot() { return *sceneRoot; }
Object& Engine::Root() { return world->Root(); }
void Engine::KeepAcrossScenes(Object& object) { object.SetParent(Root()); }
int Engine::Failures() const { return world->failures; }
const std::string& Engine::LastFailure() const { return world->lastFailure; }

void Engine::ReadInput() {
  input->BeginFrame();
  // The held event goes before those still queued. Of Down, Up, Down in one frame, the first two
  // are handled now and the second Down opens the next frame's input.
  while (const std::optional<InputEvent> event = heldBack ? std::exchange(heldBack, {}) : screen.Poll()) {
    // One click a frame, so that the game has answered the last before the next one lands.
    const auto* pointer = std::get_if<PointerInput>(&*event);
    if (pointer && pointer->phase == PointerInput::Phase::Down && input->PointerReleased()) {
      heldBack = event;
      break;
    }
    std::visit(Overloaded{[this](const QuitInput&) { onCloseRequest ? onCloseRequest() : Quit(); },
                          [this](const FocusInput& focus) {
                            world->Broadcast([&](Component& c) { c.OnApplicationFocus(focus.focused); });
                          },
                          [this](const auto& other) { input->Handle(other); }},
               *event);
  }
  input->FinishFrame();
}

void Engine::Frame(float seconds) {
  // The first scene has no frame before it at whose end it could load.
  if (currentScene < 0 && nextScene) SwitchScene(*std::exchange(nextScene, std::nullopt));

  clock.Advance(seconds);
  ReadInput();
  world->RunUpdates();
  world->routines.ResumeDue();
  world->RunAnimation();
  world->RunLateUpdates();

  // Without an output the frame still runs in full, only undrawn. The painter is made when there
  // is first a Video to paint on.
  if (Video* video = screen.Output()) {
    if (!painter) painter = std::make_unique<Painter>(*video);
    Draw(*painter);
    video->Present();
  }

  world->routines.ResumeAtEndOfFrame();
  world->Bury();
  // nextScene is emptied before the switch, so a LoadScene called by the builder is kept for the
  // end of the next frame.
  if (nextScene) SwitchScene(*std::exchange(nextScene, std::nullopt));
}

void Engine::Draw(Painter& target) {
  target.BeginFrame(clock.unscaledNow, Canvas::Scale());
  Composition(Root(), Composition::Purpose::Drawing).Draw(target);
}

}  // namespace engine
