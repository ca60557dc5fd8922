/*
 * Mixes random input into the play of CarefulPlayer. Act either fidgets or hands over to the
 * careful player, whose clicks come back through Clicked and are kept as habits to repeat. Clicks
 * made here go through Jab, which drops those that would leave the match.
 */
#include "driver/MonkeyPlayer.h"

#include "board/tree/Piece.h"
#include "engine/input/Listeners.h"
#include "engine/render/Composition.h"
#include "match/MainController.h"

namespace driver {

using namespace commonwood;

namespace {

constexpr size_t kHabits = 8;

}  // namespace

void MonkeyPlayer::Act() {
  const bool playing = Hub().gameController && Hub().GamegUIController && Hub().ready;
  // Outside a match that is ready, only the careful player acts, so menus are passed without
  // random input. Fidgeting is likelier while the hub is local.
  if (!playing || !Sometimes(Hub().IsLocal() ? 0.5F : 0.1F)) return CarefulPlayer::Act();
  Fidget();
  driver.Step(whim.Int(1, 6));
}

void MonkeyPlayer::Clicked(Vec2 point) {
  // Drops the oldest point, so that at most kHabits are kept.
  if (habits.size() == kHabits) habits.erase(habits.begin());
  habits.push_back(point);
  if (Sometimes(0.25F)) {
    driver.Step(whim.Int(0, 4));
    Jab(Sometimes(0.5F) ? point : OnSomething());
  }
}

void MonkeyPlayer::Fidget() {
  switch (whim.Int(0, 10)) {
    case 0: return Jab(Anywhere());
    case 1: return Jab(habits.empty() ? Anywhere() : whim.Pick(habits));
    case 2: return driver.Wheel(Anywhere(), Sometimes(0.5F) ? 1 : -1);
    case 3: {
      const Vec2 from = OnSomething();
      // Only the start of the drag is checked, not where it ends.
      if (!LeadsOut(from)) driver.Drag(from, Anywhere(), whim.Int(2, 10));
      return;
    }
    case 4: {
      const Vec2 point = OnSomething();
      Jab(point);
      driver.Step(whim.Int(0, 4));
      return Jab(point);
    }
    case 5: return driver.options.touch ? Jab(Anywhere()) : driver.HoverAt(OnSomething());
    // Clicks one target and then, by falling through, picks another, which may be the same.
    case 6: Jab(OnSomething()); [[fallthrough]];
    default: return Jab(OnSomething());
  }
}

Vec2 MonkeyPlayer::Anywhere() { return ScreenSize() * Vec2{whim.Float(), whim.Float()}; }

// Pieces of the tree are kept apart from other controls, so that a large tree doesn't crowd them
// out. Falls back to any point when the chosen list is empty.
Vec2 MonkeyPlayer::OnSomething() {
  std::vector<Object*> controls, tree;
  for (Component* component : App().SceneRoot().GetAllBelow<Component>()) {
    if (!component->IsLive() || !dynamic_cast<PointerListener*>(component)) continue;
    (component->Self().GetAbove<Piece>() ? tree : controls).push_back(&component->Self());
  }
  const std::vector<Object*>& targets = Sometimes(0.25F) ? tree : controls;
  return targets.empty() ? Anywhere() : ScreenRectOf(*whim.Pick(targets)).Centre();
}

bool MonkeyPlayer::LeadsOut(Vec2 point) const {
  return std::ranges::any_of(std::array{"LeaveButton", "QuitButton", "VictoryButton", "DisconnectedButton"},
                             [&](const char* name) {
                               Object* button = driver.Find(name);
                               // The margin of 30 also rules out near misses. Buttons that aren't
                               // shown block nothing.
                               return button && ScreenRectOf(*button).Grown(30).Contains(point);
                             });
}

void MonkeyPlayer::Jab(Vec2 point) {
  if (!LeadsOut(point)) driver.ClickAt(point);
}

}  // namespace driver
