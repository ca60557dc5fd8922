/*
 * Drives the camera with wheel, drag, pinch and click input through the running game and checks
 * where it ends up. The helpers push pointer events, step frames and then let the movement settle
 * before a test reads the eye's position. Expected positions are taken from the overview frame and
 * from the projection of slots to the screen, so the tests hold for several window sizes. The
 * camera looks along positive z from a negative z, which is why -Eye().z serves as the distance to
 * the board.
 */
#include <gmock/gmock.h>

#include "driver/RandomTree.h"
#include "engine/render/Composition.h"
#include "engine/ui/Canvas.h"
#include "presentation/ArrowScript.h"
#include "presentation/CameraMovement.h"
#include "presentation/InputController.h"
#include "presentation/Layers.h"
#include "presentation/Overview.h"
#include "rules/AtTheTable.h"

namespace commonwood {

namespace {

using Phase = PointerInput::Phase;

constexpr Vec2 kSky{640, 120};

class CameraTest : public AtTheTable {
 protected:
  static InputController& Gestures() { return *Hub().inputController; }
  static CameraMovement& Board() { return *Gestures().cameras.at(0); }
  static Vec3 Eye() { return Board().Self().Position(); }
  static bool AtOverview() { return glm::distance(Eye(), OverviewPosition(Framing::kBoard)) < 0.01F; }
  static bool DrawsFigures() { return Camera::Main()->cullingMask & kSpiritsLayer; }

  void Wheel(float notches) {
    app.Wheel(kSky, notches);
    app.Run(3);
  }

  /// Two fingers whose gap is multiplied by `factor` in each frame.
  void Pinch(float factor) {
    // The fingers start 200 pixels apart, and the factor applies four times: 1.04 ends at about
    // 234, 1.2 at about 415 and 0.8 at about 82.
    Vec2 reach{100, 0};
    const auto fingers = [&](Phase phase) {
      // Both fingers are pushed before the step, so that one frame sees them together.
      app.screen.Push(PointerInput{phase, kSky - reach, 0});
      app.screen.Push(PointerInput{phase, kSky + reach, 1});
      app.Step();
    };
    fingers(Phase::Down);
    for (int frame = 0; frame < 4; ++frame) {
      reach *= factor;
      fingers(Phase::Move);
    }
    fingers(Phase::Up);
    app.Run(3);
  }

  // Sets up a bot's turn with an empty hand, waits until the tree may be zoomed, and clicks the
  // tree. A failed ASSERT ends only this helper, not the test that called it.
  void ZoomIntoTreeOnBotsTurn() {
    Gui().optionsPanel->SetActive(false);
    Bot().hand.clear();
    Gestures().CancelInput();
    Hub().DoTurno(Bot().id, false);
    ASSERT_TRUE(app.RunUntil([] { return Gestures().canTreeZoom; }));
    app.ClickAt(Camera::Main()->WorldToScreen({0, 2, 0}));
    app.Run(2.5F);
    ASSERT_NEAR(Eye().z, Board().minZoom / 2, 0.01F);
  }
};

TEST_F(CameraTest, TheWheelZoomsAndADragPansWithinTheLandscape) {
  // At the overview a drag must not move the board.
  app.Drag(kSky, kSky + Vec2(200, 0));
  EXPECT_TRUE(AtOverview());

  Wheel(1);
  EXPECT_TRUE(Gestures().InZoom());
  EXPECT_FALSE(DrawsFigures());
  app.Drag(kSky, kSky + Vec2(30, 0));
  const float released = Eye().x;
  EXPECT_LT(released, 0) << "the board follows the pointer";
  app.Run(2);
  EXPECT_LT(Eye().x, released) << "and glides on";

  app.Drag(kSky, kSky + Vec2(600, 0));
  app.Run(2);
  // The drag was longer than the landscape allows, so the left edge of the view has to stop at the
  // left edge of the overview. The depth -Eye().z puts the measured point on the plane z = 0.
  EXPECT_NEAR(Camera::Main()->ScreenToWorld({0, 0}, -Eye().z).x, Overview(Framing::kBoard).min.x, 0.01F);

  Gestures().DoZoom(true);
  app.Run(3);
  EXPECT_NEAR(Eye().x, 0, 0.01F) << "placing starts with the whole crown in view";

  Wheel(-1);
  EXPECT_TRUE(AtOverview());
  EXPECT_FALSE(Gestures().InZoom());
  EXPECT_TRUE(DrawsFigures());
}

TEST_F(CameraTest, OnlyADecidedPinchZoomsAndNoneWhilePaused) {
  // A gap that grows by about 17 percent in all is taken for unsteady fingers, not for a pinch.
  Pinch(1.04F);
  EXPECT_TRUE(AtOverview());
  Time().timeScale = 0;
  Pinch(1.2F);
  Time().timeScale = 1;
  // Time runs again here to show that the pinch made during the pause was dropped and not merely
  // put off.
  app.Run(1);
  EXPECT_TRUE(AtOverview());
  Pinch(1.2F);
  EXPECT_TRUE(Gestures().InZoom());
  Pinch(0.8F);
  EXPECT_TRUE(AtOverview());
}

TEST_F(CameraTest, TheCloseViewHoldsEverySlotAsTheTreeGrowsInAnyWindow) {
  Gestures().DoZoom(true);
  for (const Vec2 window : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2436, 1125)}) {
    app.screen.size = window;
    Grow(TipoPieza::branch, 25);
    app.Run(3);
    // The margins are in canvas units and become pixels through the scale. At a scale of 1, a
    // window of 1280 by 720 leaves x from 212 to 1068 and y from 44 to 520.
    const Rect clear{Vec2(212, 44) * Canvas::Scale(), window - Vec2(212, 200) * Canvas::Scale()};
    for (const auto& slot : Rules().tree->GetPlaceHolders(TipoPieza::branch, false)) {
      const Vec2 at = ScreenPointOf(slot->Self());
      EXPECT_TRUE(clear.Contains(at)) << at.x << ", " << at.y << " in " << window.x;
    }
  }
}

TEST_F(CameraTest, AFewNotchesReachACloseUpFromWhichEveryFreeSlotIsAPanAway) {
  using enum TipoPieza;
  const Vec2 window = app.screen.size;
  const Rect clear{Vec2(212, 44), window - Vec2(212, 200)};
  // Drags start at least 30 pixels inside the clear area.
  const Rect grip = clear.Grown(-30);
  // Two opposite corners are enough, since both view and overview are upright rectangles. The 0.01
  // allows for rounding.
  const auto viewWithinOverview = [] {
    const Camera& camera = *Camera::Main();
    const Rect overview = Overview(Framing::kBoard).Grown(0.01F);
    return overview.Contains(camera.ScreenToWorld({0, 0}, -Eye().z)) &&
           overview.Contains(camera.ScreenToWorld(ScreenSize(), -Eye().z));
  };
  // A fixed seed grows the same trees in each run, so a failure can be repeated.
  Random dice(7);
  for (const std::size_t pieces : {0, 60, 250}) {
    driver::GrowAtRandom(*Rules().tree, pieces, dice);
    Gestures().SetZoom(false);
    Wheel(-3);
    ASSERT_TRUE(AtOverview());
    for (int notch = 0; notch < 3; ++notch) Wheel(1);
    // Both values are negative, so the quotient is positive; 3 means that the eye is at a third of
    // the distance of maxZoom.
    EXPECT_GE(Board().maxZoom / Eye().z, 3) << "with " << pieces << " pieces";
    EXPECT_TRUE(viewWithinOverview());

    // The slots furthest out are the hardest to reach.
    std::vector<Link<PlaceHolder>> free;
    for (const TipoPieza kind : {branch, leaf, bud, flower}) {
      std::ranges::copy(Rules().tree->GetPlaceHolders(kind, false), std::back_inserter(free));
    }
    ASSERT_FALSE(free.empty());
    const auto along = [](int axis) {
      return [axis](const auto& slot) { return slot->Self().Position()[axis]; };
    };
    for (const auto& slot :
         {*std::ranges::min_element(free, {}, along(0)), *std::ranges::max_element(free, {}, along(0)),
          *std::ranges::min_element(free, {}, along(1)), *std::ranges::max_element(free, {}, along(1))}) {
      // Drags the slot towards the middle, at most 12 times. A slot off the screen is replaced by
      // the nearest point of `grip`: in a window 1280 wide, x = 1500 becomes 1038, and the drag to
      // 640 moves the board 398 pixels.
      for (int pan = 0; pan < 12 && !clear.Contains(ScreenPointOf(slot->Self())); ++pan) {
        app.Drag(glm::clamp(ScreenPointOf(slot->Self()), grip.min, grip.max), window / 2.F, 30);
        app.Run(1);
        EXPECT_TRUE(viewWithinOverview());
      }
      EXPECT_TRUE(clear.Contains(ScreenPointOf(slot->Self())))
          << slot->Self().Position().x << ", " << slot->Self().Position().y;
    }
  }
}

TEST_F(CameraTest, TheTreeZoomIsForOtherSeatsTurnsAndEndsWithThem) {
  Gestures().EnableTreeButton();
  // It is the player's own turn here, so the request must change nothing even with the button
  // enabled.
  Gestures().TreeZoom(true);
  app.Run(1);
  EXPECT_TRUE(AtOverview());

  ZoomIntoTreeOnBotsTurn();
  EXPECT_TRUE(app.CanClick("ExitZoomButton"));
  // The draw option marks the player's next turn, which has to end the zoom without a click on the
  // exit button.
  app.WaitFor("DrawOption");
  app.Run(1);
  EXPECT_TRUE(AtOverview());
  EXPECT_FALSE(app.Sees("ExitZoomButton"));
  EXPECT_FALSE(Gestures().GetPHSelection());
  EXPECT_FALSE(Gestures().canTreeZoom);
}

TEST_F(CameraTest, TheTreeZoomFindsAYoungTreeInATallWindow) {
  app.screen.size = {1024, 768};
  app.Step();
  ZoomIntoTreeOnBotsTurn();
  const Vec2 trunkTop = ScreenPointOf(Rules().tree->GetTrunkPrefab().at(0)->Self());
  EXPECT_NEAR(trunkTop.x, 512, 1);
  EXPECT_LT(trunkTop.y, 768 / 2);
}

TEST_F(CameraTest, ADraggedCardDrawsAnArrowAndIsPlayedOnlyOnTheTree) {
  Rig("joker", "");
  app.Click("PlayOption");
  TapHand("joker");
  app.Click("JokerBranch");
  app.Run(1);
  const Vec2 card = ScreenPointOf(Rules().hand->cards.front()->Self());
  const ArrowScript& arrow = *Gui().arrow;

  const Vec2 besideTheTree{60, 330};
  app.screen.Push(PointerInput{Phase::Down, card});
  for (int frame = 1; frame <= 90; ++frame)
    app.HoverAt(Lerp(card, besideTheTree, static_cast<float>(frame) / 10));
  EXPECT_LT(glm::distance(ScreenPointOf(*arrow.target), besideTheTree), 1);
  // The number of segments follows from the length of the arrow, give or take 2.5 for its ends and
  // rounding.
  EXPECT_NEAR(arrow.Segments.size(), glm::distance(arrow.start, arrow.End) / arrow.segmentLenght, 2.5);
  app.screen.Push(PointerInput{Phase::Up, besideTheTree});
  app.Run(5);
  EXPECT_EQ(Gui().state, State::PlayItem);
  EXPECT_TRUE(arrow.Self().Children().empty());
  EXPECT_FALSE(app.Sees("ArrowHead"));

  // `card` was measured before the first drag, so this one also needs the card to be back in its
  // place.
  app.Drag(card, {640, 350});
  Await(State::Place);
}

}  // namespace

}  // namespace commonwood
