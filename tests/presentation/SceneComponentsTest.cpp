/*
 * Checks single scene components without a match: tweens, screen fitting, clouds, branches, the
 * pointer follower and fades. Each test hangs its component on a new object under the scene root,
 * moves time on and compares positions, angles or colours with worked values. Step advances by
 * frames and Run by seconds, with 30 frames to a second.
 */
#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "engine/render/Camera.h"
#include "presentation/BranchScript.h"
#include "presentation/CameraResolution.h"
#include "presentation/CloudMove.h"
#include "presentation/FadeCamera.h"
#include "presentation/FollowMouse.h"
#include "presentation/SimpleCurveAnimatorPosition.h"
#include "presentation/screen/AjusteCamara.h"
#include "presentation/screen/GUIScaler.h"

namespace commonwood {

namespace {

class SceneComponentsTest : public testing::Test {
 protected:
  static Object& NewObject(Vec3 position = Vec3(0)) { return App().SceneRoot().AddChild("Object", position); }

  driver::Driver app;
};

TEST_F(SceneComponentsTest, ATweenRunsThereOnceAndBackAgain) {
  Object& object = NewObject({1, 1, 1});
  auto& tween = object.Add<SimpleCurveAnimatorPosition>();
  tween.time = 1;
  tween.target = {3, 1, 1};
  // With this curve the path is not linear: half way through the time the object has done 0.5 *
  // 0.5 = 0.25 of the way from 1 to 3, which is x = 1.5.
  tween.curve = [](float t) { return t * t; };
  app.Step();

  tween.startPositionAnimation(false);
  app.Step(14);
  EXPECT_NEAR(object.Position().x, 1.5F, 0.01F);
  app.Run(1);
  EXPECT_FLOAT_EQ(object.Position().x, 3);
  EXPECT_TRUE(tween.IsActive());

  // The tween stands at its end, so starting it forwards again must not carry it to the new
  // target.
  tween.target = {9, 9, 9};
  tween.startPositionAnimation(false);
  app.Run(1.2F);
  EXPECT_FLOAT_EQ(object.Position().x, 3) << "it has arrived already";

  tween.startPositionAnimation(true);
  app.Run(1.2F);
  EXPECT_FLOAT_EQ(object.Position().x, 1);
  // Coming back switches the component off, whereas arriving at the target leaves it on.
  EXPECT_FALSE(tween.IsActive());
}

TEST(ScreenShapeTest, ClassesFollowTheRoundedRatio) {
  using enum Ratio;
  // A ratio doesn't simply go to the nearest shape. 2160 by 1440 gives 1.5 and counts as
  // aspect4_3, while 2560 by 1600 gives 1.6 and counts as aspect18_9, as does the upright screen
  // with 0.5625.
  const std::vector<std::pair<Vec2, Ratio>> screens{
      {{1024, 768}, aspect4_3},      {{2160, 1440}, aspect4_3},  {{1920, 1080}, aspect16_9},
      {{2560, 1600}, aspect18_9},    {{2160, 1080}, aspect18_9}, {{1080, 1920}, aspect18_9},
      {{2436, 1125}, aspect_Iphone},
  };
  for (const auto& [size, shape] : screens)
    EXPECT_EQ(ShapeOf(size.x / size.y), shape) << size.x << "x" << size.y;
}

TEST_F(SceneComponentsTest, FittingFollowsTheWindow) {
  Object& rig = NewObject();
  rig.Add<AjusteCamara>().ajustes = {{Ratio::aspect4_3, {1, 2, 3}}};
  auto& camera = rig.Add<Camera>();
  rig.Add<CameraResolution>().fixedHorizontalFOV = 90;
  Object& element = App().SceneRoot().AddElement("Element", Stretched());
  auto& scaler = element.Add<GUIScaler>();

  // The ratio 1.6 gives aspect18_9, for which ajustes holds nothing, so the rig must keep its
  // place.
  app.screen.size = {1600, 1000};
  app.Step();
  EXPECT_EQ(rig.Position(), Vec3(0)) << "there is no entry for this shape";
  EXPECT_NEAR(element.localScale.x, 1.111F, 0.001F);

  app.screen.size = {1024, 768};
  app.Step();
  EXPECT_EQ(rig.Position(), Vec3(1, 2, 3));
  // A horizontal view of 90 degrees reaches 45 degrees to each side, so a point 5 ahead and 5 to
  // the right lies exactly on the right edge, at 1.
  EXPECT_NEAR(camera.WorldToViewport(rig.Position() + Vec3(5, 0, 5)).x, 1, 0.001F);
  EXPECT_NEAR(element.localScale.x, 0.75F, 0.001F);
  scaler.reverse = true;
  app.Step();
  // Reversing gives the inverse scale, 1 / 0.75 = 1.333.
  EXPECT_NEAR(element.localScale.x, 1.333F, 0.001F);
}

TEST_F(SceneComponentsTest, ACloudDriftsInAndReturnsOnceWellPastTheEdge) {
  const Camera& camera = NewObject({0, 0, -10}).Add<Camera>();
  Object& cloud = NewObject({-20, 0, 0});
  cloud.Add<CloudMove>().origen = NewObject({-30, 0, 0});
  float farthest = 0;
  ASSERT_TRUE(app.RunUntil([&] {
    farthest = std::max(farthest, camera.WorldToViewport(cloud.Position()).x);
    // The cloud starts at -20, so it can only get below -29 by being set back to origen. By then
    // farthest holds the last place it reached, 1.7 screen widths from the left edge.
    return cloud.Position().x < -29;
  }));
  EXPECT_NEAR(farthest, 1.7F, 0.01F);
}

TEST_F(SceneComponentsTest, AFollowerStaysUnderThePointerAndSinksAsItLeavesItsStart) {
  const Camera& camera = NewObject({0, 0, -10}).Add<Camera>();
  Object& follower = NewObject();
  const Vec2 start{640, 360};
  // The pointer has to be in place before the component is added, because the depth is measured
  // from where the pointer was at that moment.
  app.HoverAt(start);
  follower.Add<FollowMouse>();
  app.Step(2);
  EXPECT_NEAR(follower.Position().z, -7.37F, 0.001F);

  // The offset (0.8, 0.6) has length 1, so away is the distance in pixels. Depth grows evenly from
  // -7.37 to 2 over 450 pixels: half way, at 225, it is (-7.37 + 2) / 2 = -2.685, and beyond 450
  // it stays at 2.
  for (const auto& [away, depth] : {std::pair{225.F, -2.685F}, {450.F, 2.F}, {600.F, 2.F}}) {
    app.HoverAt(start + Vec2(0, away * 0.6F) + Vec2(away * 0.8F, 0));
    app.Step();
    EXPECT_NEAR(follower.Position().z, depth, 0.01F) << away;
    const Vec3 seen = camera.WorldToScreen(follower.Position());
    EXPECT_NEAR(seen.x, start.x + away * 0.8F, 1) << away;
    EXPECT_NEAR(seen.y, start.y + away * 0.6F, 1) << away;
  }
}

TEST_F(SceneComponentsTest, BranchesAtTheEdgesTurnOutwardsAndNeverStopSwaying) {
  auto& script = NewObject().Add<BranchScript>();
  script.botPosition = NewObject({-17, 5, 0});
  script.topPosition = NewObject({17, 5, 0});
  script.maxAngle = 5;
  app.Run(60);
  EXPECT_NEAR(ToEuler(script.botPosition->localRotation).z, 180, 5);

  float lowest = 0, highest = 0;
  for (int second = 0; second < 60; ++second) {
    app.Run(1);
    // Brings the angle into the range from -180 to 180, so that a sway to 359 degrees counts as -1
    // and not as a large positive angle.
    const float angle = std::remainder(ToEuler(script.topPosition->localRotation).z, 360.F);
    lowest = std::min(lowest, angle);
    highest = std::max(highest, angle);
  }
  EXPECT_LT(lowest, -1);
  EXPECT_GT(highest, 1);
}

TEST_F(SceneComponentsTest, AFadeTakesItsTimeAndOneWithoutTimeStays) {
  // Called before there is a FadeCamera, to show that Start can do without one.
  FadeCamera::Start(kBlack, 1);
  const auto& fade = NewObject().Add<FadeCamera>();
  FadeCamera::Start(kBlack, 1);
  // Fifteen of the 30 frames bring a fade of one second to half its opacity.
  app.Step(15);
  EXPECT_NEAR(fade.currentColor.a, 0.5F, 0.01F);
  FadeCamera::Start(kClear, 0);
  app.Run(1);
  EXPECT_EQ(fade.currentColor, kClear);
}

}  // namespace

}  // namespace commonwood
