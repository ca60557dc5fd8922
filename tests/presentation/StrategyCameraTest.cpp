/*
 * Puts a camera rig above flat ground and drives it with pointer, wheel and key input. Most checks
 * compare the ground point under a screen position before and after a gesture, because whatever
 * was grabbed should stay under the pointer. A listener records the gestures that the rig reports,
 * so their order can be checked too. Input is pushed to the screen and takes effect with the next
 * step, which the helpers run themselves.
 */
#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "presentation/strategy/MobileRTSCam.h"
#include "scenes/kit/Kit.h"

namespace commonwood {
namespace {

using Phase = PointerInput::Phase;
using testing::ElementsAre;

constexpr Vec2 kMiddle{640, 360};

// Keeps the names of the reported gestures in order and drops their rays. Tests empty it with
// std::exchange before the next gesture, so each list covers one stretch of input.
struct Diary : MobileRTSCamListner {
  std::vector<std::string> events;

  void OnTouchDown(const Ray&) override { events.emplace_back("down"); }
  void OnTouchUp(const Ray&) override { events.emplace_back("up"); }
  void OnTouch(const Ray&) override { events.emplace_back("tap"); }
  void OnDragStart(const Ray&) override { events.emplace_back("start"); }
  void OnDragEnd(const Ray&) override { events.emplace_back("end"); }
  void OnDrag(const Ray&) override { events.emplace_back("drag"); }
  void OnLongPress(const Ray&) override { events.emplace_back("long"); }
  void OnMouseWheel(float) override {}
};

class StrategyCamera : public testing::Test {
 protected:
  // The camera is a child 40 units behind the tilted root. Turning the root therefore swings the
  // camera round the root's point on the ground, and moving the root pans.
  StrategyCamera() {
    game.Build([this](Object& root) {
      root.localRotation = FromEuler({45, 0, 0});
      camera = root.AddChild("Main Camera", {0, 0, -40}).Add<Camera>();
      rig = root.Add<MobileRTSCam>();
      rig->Listner = diary;
    });
    game.Step();
  }

  Vec3 Root() const { return rig->Self().Position(); }
  Vec3 Angles() const { return ToEuler(rig->Self().localRotation); }
  // Follows the ray to the height y = 0. At the start the ray through the screen's centre begins
  // 28.3 up and falls 0.707 per unit, so it lands 40 units on, at the root. The ray must not run
  // level, since its slope is the divisor.
  Vec3 GroundAt(Vec2 point) const {
    const Ray ray = camera->ScreenPointToRay(point);
    return ray.origin - ray.direction * ray.origin.y / ray.direction.y;
  }
  void ExpectUnder(Vec2 point, Vec3 ground) const {
    EXPECT_LT(glm::distance(GroundAt(point), ground), 0.01F);
  }

  void Mouse(Phase phase, Vec2 point) {
    game.screen.Push(PointerInput{phase, point});
    game.Step();
  }
  // Both fingers are pushed before the step, so the rig sees them move in the same frame. A touch
  // down gets one more frame before the next move.
  void Fingers(Phase phase, Vec2 first, Vec2 second) {
    game.screen.Push(PointerInput{phase, first, 0});
    game.screen.Push(PointerInput{phase, second, 1});
    game.Step(phase == Phase::Down ? 2 : 1);
  }

  // Declared before the driver, so it is destroyed after it and outlives the rig that reports to
  // it.
  Diary diary;
  driver::Driver game;
  Link<MobileRTSCam> rig;
  Link<Camera> camera;
};

TEST_F(StrategyCamera, ADragCarriesTheGroundAlongAndGlidesToRest) {
  for (const bool touch : {false, true}) {
    game.options.touch = touch;
    const Vec2 to = kMiddle + Vec2(120, 90);
    const Vec3 grabbed = GroundAt(kMiddle);
    game.Drag(kMiddle, to, 2);
    ExpectUnder(to, grabbed);
    // The last argument of Drag is matched by two drag entries. Note that the end of a drag is
    // reported after the finger is up.
    EXPECT_THAT(std::exchange(diary.events, {}), ElementsAre("down", "start", "drag", "drag", "up", "end"));

    const Vec3 released = Root();
    game.Run(1.1F);
    // The rig moves against the pointer, since the ground goes with it: dragging right and down
    // sends the root to smaller x and larger z. After the release it must go on the same way and
    // stop within 1.1 seconds.
    EXPECT_LT(Root().x, released.x - 1);
    EXPECT_GT(Root().z, released.z + 1);
    EXPECT_FALSE(rig->InertiaActive);
  }

  Mouse(Phase::Down, kMiddle);
  Mouse(Phase::Move, {900, 360});
  // Holding still for half a second before the release uses up the speed of the move, so no glide
  // may follow.
  game.Run(0.5F);
  Mouse(Phase::Up, {900, 360});
  EXPECT_FALSE(rig->InertiaActive) << "the hand had come to rest";
}

TEST_F(StrategyCamera, TellsTapsAndLongPressesAndLeavesTheInterfaceAlone) {
  Mouse(Phase::Down, kMiddle);
  game.Run(1.2F);
  Mouse(Phase::Up, kMiddle);
  game.ClickAt(kMiddle);
  game.Step();
  // A long press doesn't replace the tap: its release still reports one, just like the short click
  // after it.
  EXPECT_THAT(std::exchange(diary.events, {}), ElementsAre("down", "long", "up", "tap", "down", "up", "tap"));

  game.Build([](Object& root) {
    // The button covers the middle of the screen, where the drag and the click begin, so neither
    // may reach the rig or its listener.
    kit::PlainButton("Back", [] {}).Size(400, 200).At(kCentre).AddTo(AddScreenCanvas(root, "Canvas", 0));
  });
  game.Step();
  game.Drag(kMiddle, kMiddle + Vec2(100, 0));
  game.ClickAt(kMiddle);
  EXPECT_EQ(Root(), Vec3(0));
  EXPECT_TRUE(diary.events.empty());
}

TEST_F(StrategyCamera, KeepsItsBordersAndItsHeadAboveTheHorizon) {
  // Pulls the ground far enough to overshoot the border, then waits for the glide to end, since
  // gliding must respect the border as well.
  const auto fling = [this] {
    game.Drag({1200, 200}, {50, 600});
    game.Run(2);
  };
  rig->borderType = MobileRTSCam::BorderType::Rect;
  rig->ZMax = 10;
  fling();
  EXPECT_EQ(Root(), Vec3(30, 0, 10));
  rig->borderType = MobileRTSCam::BorderType::Circle;
  fling();
  EXPECT_NEAR(glm::length(Root()), 30, 1e-3);

  const Vec3 before = Root();
  // With so slight a tilt the upper part of the screen looks above the horizon. The drag starts
  // there and has no ground to hold.
  rig->Self().localRotation = FromEuler({10, 0, 0});
  game.Drag({100, 50}, {900, 700});
  EXPECT_EQ(Root(), before) << "the sky can't be grabbed";
}

TEST_F(StrategyCamera, TheWheelZoomsTowardsTheCursor) {
  const Vec2 cursor{900, 250};
  const Vec3 ground = GroundAt(cursor);
  // A notch is worth 2 units: one takes the zoom from 40 to 38. Fifty notches either way overshoot
  // and stop at the limits 20 and 50, and even then the point under the cursor must hold.
  for (const auto& [notches, zoom] : {std::pair{1.F, 38.F}, {50, 20}, {-50, 50}}) {
    game.Wheel(cursor, notches);
    EXPECT_EQ(camera->Self().localPosition.z, -zoom);
    ExpectUnder(cursor, ground);
  }
  camera->orthographic = true;
  rig->SetCameraZoomRatio(0.5F);
  // Half way between the limits 20 and 50 is 35.
  EXPECT_EQ(camera->orthographicSize, 35);
}

TEST_F(StrategyCamera, ShiftTurnsAndTiltsWithoutPanning) {
  // There is no matching release, so Shift stays down for all four drags.
  game.screen.Push(KeyInput{Key::Shift, true});
  for (const auto& [way, tilt, turn] :
       {std::tuple{Vec2(300, -100), 35, 30}, {{0, 600}, 90, 30}, {{100, -50}, 85, 40}, {{0, -900}, 10, 40}}) {
    game.Drag(kMiddle, kMiddle + way);
    EXPECT_NEAR(Angles().x, tilt, 0.1);
    EXPECT_NEAR(Angles().y, turn, 0.1);
  }
  EXPECT_EQ(Root(), Vec3(0));
}

TEST_F(StrategyCamera, TwoFingersZoomTurnAndTilt) {
  const Vec2 centre{800, 300}, aside{100, 0};
  const Vec3 ground = GroundAt(centre);
  Fingers(Phase::Down, centre - aside, centre + aside);
  Fingers(Phase::Move, centre - 1.5F * aside, centre + 1.5F * aside);
  // The gap between the fingers grows from 200 to 300 pixels, and those 100 pixels bring the zoom
  // from 40 down to 30.
  EXPECT_FLOAT_EQ(rig->zoomCurrent, 30);
  ExpectUnder(centre, ground);

  // Taken before the turn, so that its new place on the screen shows which way the ground went.
  const Vec3 toTheRight = GroundAt(centre + aside);
  const Vec2 raised{100, -100};
  Fingers(Phase::Move, centre - raised, centre + raised);
  EXPECT_NEAR(Angles().y, 45, 0.1);
  EXPECT_LT(camera->WorldToScreen(toTheRight).y, centre.y - 20) << "the ground turns with the fingers";
  ExpectUnder(centre, ground);

  // The finger that stays starts a drag of its own.
  game.screen.Push(PointerInput{Phase::Up, centre - raised, 0});
  game.Step();
  // Measured only after the first finger is up, because the remaining finger takes hold of the
  // ground where it is now.
  const Vec3 grabbed = GroundAt(centre + raised);
  game.screen.Push(PointerInput{Phase::Move, kMiddle, 1});
  game.Step();
  ExpectUnder(kMiddle, grabbed);
  game.screen.Push(PointerInput{Phase::Up, kMiddle, 1});
  // Lets the glide of that drag run out before the next gesture begins.
  game.Run(2);

  const Vec2 down{0, 60};
  Fingers(Phase::Down, centre - aside, centre + aside);
  Fingers(Phase::Move, centre - aside + down, centre + aside + down);
  // Both fingers move 60 pixels down with the same gap and angle, so the tilt rises from 45 to 65
  // and the turn stays at 45.
  EXPECT_NEAR(Angles().x, 65, 0.1);
  EXPECT_NEAR(Angles().y, 45, 0.1);
}

}  // namespace
}  // namespace commonwood
