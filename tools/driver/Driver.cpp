/*
 * Feeds pointer, wheel, key and text input to a HeadlessScreen and advances the engine in fixed
 * time steps. Frames run through Step, which turns a failure counted by the engine into an
 * exception, so waiting and clicking can throw too. Waiting is polling: RunUntil tests a condition
 * between frames. A click by name goes from Find to ClickablePoint to ClickAt, which pushes the
 * input and runs a frame.
 */
#include "driver/Driver.h"

#include <thread>

#include "engine/Window.h"
#include "engine/render/Composition.h"
#include "engine/render/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/localizeUIText.h"

namespace driver {
namespace {

using Phase = PointerInput::Phase;

// Objects without a rect match by name alone. A text matches by what it reads now or by its
// localization id, so a lookup by id works whatever language is shown.
bool Answers(const Object& object, std::string_view nameOrText) {
  if (object.name == nameOrText) return true;
  const auto* text = object.rect ? object.Get<Text>() : nullptr;
  if (!text) return false;
  const auto* localized = object.Get<commonwood::localizeUIText>();
  return text->text == nameOrText || (localized && localized->id == nameOrText);
}

void FindShown(Object& object, std::string_view nameOrText, std::vector<Object*>& found) {
  // A hidden object ends the search of its whole subtree.
  if (!object.IsShown()) return;
  if (Answers(object, nameOrText)) found.push_back(&object);
  for (const auto& child : object.OwnedChildren()) FindShown(*child, nameOrText, found);
}

/// A click on a button's label is meant for the button.
Object& Addressee(Object& object) {
  const auto* button = object.rect ? object.GetAbove<Button>() : nullptr;
  return button ? button->Self() : object;
}

}  // namespace

Driver::Driver(Options chosen) : options(std::move(chosen)) {
  if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().Path();
  std::filesystem::create_directories(options.dataFolder);
  screen.size = options.screenSize;
  engine = std::make_unique<Engine>(screen, options.dataFolder, options.seed);
}

// Members are destroyed in reverse order, so the engine goes before the screen it was given and
// before the temporary folder is deleted.
Driver::~Driver() = default;

Object& Driver::Build(const std::function<void(Object&)>& build) {
  return engine->SceneRoot().BuildChild("Built", build);
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (options.pace > 0) {
      // The wait counts from the start of the previous frame, so working time is not added to it:
      // at 1/30 s a frame and a pace of 2, frames start at least 1/60 s apart.
      std::this_thread::sleep_until(frameStart +
                                    std::chrono::duration<double>(options.frameSeconds / options.pace));
    }
    frameStart = std::chrono::steady_clock::now();
    engine->Frame(options.frameSeconds);
    if (afterFrame) afterFrame();
    // The new count is stored before the throw, so a caller that catches the exception and steps
    // on isn't told of the same failure again.
    if (std::exchange(failuresSeen, engine->Failures()) != engine->Failures()) {
      throw std::runtime_error(engine->LastFailure());
    }
  }
}

void Driver::Run(float seconds) {
  // Rounds up to whole frames. The 0.001 absorbs float error: 30.00001 frames would otherwise
  // become 31.
  Step(static_cast<int>(std::ceil(seconds / options.frameSeconds - 0.001F)));
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
  const double deadline = Time().unscaledNow + seconds;
  // The condition is tested before the first frame, so one that already holds costs no frame, even
  // with 0 seconds.
  while (!condition()) {
    if (Time().unscaledNow >= deadline) return false;
    Step();
  }
  return true;
}

Object* Driver::Find(std::string_view nameOrText) const {
  std::vector<Object*> found;
  FindShown(engine->Root(), nameOrText, found);
  // A single match is returned without hit-testing. If none of several can be clicked, the first
  // in tree order is returned.
  if (found.size() > 1) {
    const auto clickable =
        std::ranges::find_if(found, [](Object* object) { return ClickablePoint(*object).has_value(); });
    if (clickable != found.end()) return *clickable;
  }
  return found.empty() ? nullptr : found.front();
}

Object& Driver::WaitFor(std::string_view nameOrText, float seconds) {
  if (!RunUntil([&] { return Sees(nameOrText); }, seconds)) {
    throw std::runtime_error(fmt::format("\"{}\" is not shown", nameOrText));
  }
  return *Find(nameOrText);
}

std::optional<Vec2> Driver::ClickablePoint(Object& object) {
  Object& target = Addressee(object);
  const auto* button = target.Get<Button>();
  if (!object.IsShown() || object.IsDying() || (button && !button->interactable)) return std::nullopt;

  const Composition composition(App().Root(), Composition::Purpose::Pointing);
  const Rect screen{{0, 0}, ScreenSize()};
  const Rect area = ScreenRectOf(target).Within(screen);
  // Tries the centre first, then points around it, so a partly covered object can still be
  // clicked. On a visible area 100 wide that starts at x = 200, x goes 250, 230, 270, 212, 288.
  for (const float y : {0.5F, 0.3F, 0.7F, 0.12F}) {
    for (const float x : {0.5F, 0.3F, 0.7F, 0.12F, 0.88F}) {
      const Vec2 point = area.min + area.Size() * Vec2(x, y);
      const Hit hit = composition.HitTest(point);
      if (!hit.object || !screen.Contains(point)) continue;
      // A button that lies on top of another is in its way, though it may be its child.
      const bool reached = button ? &Addressee(*hit.object) == &target : hit.object->IsWithin(target);
      if (reached) return point;
    }
  }
  return std::nullopt;
}

bool Driver::CanClick(std::string_view nameOrText) const {
  Object* object = Find(nameOrText);
  return object && ClickablePoint(*object);
}

void Driver::ClickWhenPossible(const std::function<Object*()>& target, std::string_view name,
                               float patience) {
  std::optional<Vec2> point;
  const auto possible = [&] {
    // The target is looked up anew for each test, as the scene may change while waiting. The last
    // point found is used at once, with no frame in between.
    Object* object = target();
    point = object ? ClickablePoint(*object) : std::nullopt;
    return point.has_value();
  };
  if (!RunUntil(possible, patience)) {
    throw std::runtime_error(
        fmt::format("\"{}\" is {}", name, target() ? "hidden, covered or disabled" : "not shown"));
  }
  ClickAt(point.value());
}

void Driver::Click(std::string_view nameOrText, float patience) {
  ClickWhenPossible([&] { return Find(nameOrText); }, nameOrText, patience);
}

void Driver::Click(Object& object, float patience) {
  // The name is copied because the object may be destroyed while frames run.
  ClickWhenPossible([link = Link(object)] { return link.Get(); }, std::string(object.name), patience);
}

void Driver::Point(Phase phase, Vec2 point) {
  screen.Push(PointerInput{phase, point, options.touch ? 0 : PointerInput::kMouse});
}

void Driver::ClickAt(Vec2 point) {
  for (const Phase phase : {Phase::Down, Phase::Up, Phase::Leave}) Point(phase, point);
  Step();
}

void Driver::HoverAt(Vec2 point) {
  screen.Push(PointerInput{Phase::Move, point});
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Point(Phase::Down, from);
  for (int i = 1; i <= frames; ++i) {
    // Press, moves and release fall in separate frames. With 6 frames, the moves go to 1/6, 2/6
    // and so on up to the end point, and 8 frames run in all.
    Step();
    Point(Phase::Move, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }
  Step();
  for (const Phase phase : {Phase::Up, Phase::Leave}) Point(phase, to);
  Step();
}

void Driver::Wheel(Vec2 point, float notches) {
  screen.Push(PointerInput{Phase::Move, point});
  screen.Push(WheelInput{notches});
  screen.Push(PointerInput{Phase::Leave});
  Step();
}

void Driver::CloseWindow() {
  screen.Push(QuitInput{});
  Step();
}

void Driver::Type(const std::string& text) {
  screen.Push(TextInput{text});
  Step();
}

void Driver::Press(Key key) {
  screen.Push(KeyInput{key, true});
  screen.Push(KeyInput{key, false});
  Step();
}

void Driver::Screenshot(const std::filesystem::path& file) {
  Window window("Screenshot", glm::ivec2(screen.size));
  Painter painter(*window.Output());
  painter.BePatient();
  engine->Draw(painter);
  if (!SavePng(window.Capture(), file)) throw std::runtime_error("could not write " + file.string());
}

}  // namespace driver
