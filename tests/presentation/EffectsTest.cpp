/*
 * Checks that effects report their completion exactly when the game may go on, because play waits
 * for that callback. Launchers are tested first with a hand-made sequence, then as parsed from
 * asset files, then inside a match. Time passes only through the driver's Run and Step, so
 * callbacks are counted between known moments. Missing files and launchers still have to complete,
 * or the match would stand still.
 */
#include <gmock/gmock.h>

#include "content/EffectSequence.h"
#include "driver/LogCapture.h"
#include "engine/render/Composition.h"
#include "platform/Assets.h"
#include "presentation/FXController.h"
#include "rules/AtTheTable.h"
#include "scenes/Effects.h"

namespace commonwood {

namespace {

class FXLauncherTest : public testing::Test {
 protected:
  /// Three steps of a second each; the second is the effect and the only one that tidies up.
  FXLauncherTest() {
    app.Build([this](Object& root) {
      launcher = root.AddChild("Launcher").Add<FXLauncher>();
      for (int i = 0; i < 3; ++i) {
        shown.emplace_back(root.AddHiddenChild("Step"));
        launcher->FXs.push_back(
            {.particles = {shown[i]}, .timeToGo = 1, .effect = i == 1, .dissableOnEnd = i == 1});
      }
    });
  }

  // One sign for each step in order: "#.#" means that the first and third objects are shown and
  // the second is hidden.
  std::string Showing() const {
    std::string steps;
    for (const auto& object : shown) steps += object->IsShown() ? '#' : '.';
    return steps;
  }

  driver::Driver app;
  Link<FXLauncher> launcher;
  std::vector<Link<Object>> shown;
};

TEST_F(FXLauncherTest, CompletesAfterTheEffectStepAndPlaysOn) {
  std::vector<std::string> atCompletion;
  launcher->PlayEffect([&] { atCompletion.push_back(Showing()); });
  EXPECT_EQ(Showing(), "#..");
  // The steps start at 0, 1 and 2 seconds. The effect step ends at 2, so nothing may have
  // completed at 1.8.
  app.Run(1.8F);
  EXPECT_TRUE(atCompletion.empty());
  app.Run(3);
  // The callback runs between the two steps: the effect's object is still shown and the third not
  // yet. Afterwards the second is hidden by its `dissableOnEnd`, while the others stay.
  EXPECT_THAT(atCompletion, testing::ElementsAre("##."));
  EXPECT_EQ(Showing(), "#.#");
}

TEST_F(FXLauncherTest, DismissingOnlyHidesButHidingTheLauncherEndsTheRun) {
  int completions = 0;
  launcher->PlayEffect([&] { ++completions; });
  launcher->DismissEffect();
  EXPECT_EQ(Showing(), "...");
  // Four seconds outlast the whole run of three, so a second completion would show up here.
  app.Run(4);
  EXPECT_EQ(completions, 1);

  launcher->PlayEffect([&] { ++completions; });
  launcher->Self().SetActive(false);
  app.Run(4);
  EXPECT_EQ(completions, 1);
}

TEST(EffectSequenceTest, RefusesWhatWouldCompleteNeverOrTwice) {
  // Completion hangs on the effect step: with none it would never come, with two it would come
  // twice. A negative or absent time and cut JSON are refused as well.
  for (const char* text : {
           R"({"steps": [{"timeToGo": 1}]})",
           R"({"steps": [{"timeToGo": 1, "effect": true}, {"timeToGo": 1, "effect": true}]})",
           R"({"steps": [{"timeToGo": -1, "effect": true}]})",
           R"({"steps": [{"effect": true}]})",
           R"({"steps": [)",
       }) {
    EXPECT_ANY_THROW(ParseSequence(text)) << text;
  }
  // The sequences in the asset folder have to pass the same checks, so a bad one fails here and
  // not in a match.
  for (const auto& file : std::filesystem::directory_iterator(platform::AssetFolder() / "effects")) {
    EXPECT_NO_THROW(ParseSequence(platform::ReadAsset(SequencePath(file.path().stem())))) << file.path();
  }
}

TEST(EffectSequenceTest, AMissingFileIsNamedAndStillCompletes) {
  driver::Driver app;
  const driver::LogCapture log;
  bool completed = false;
  AddSequence(App().SceneRoot().AddChild("Effect"), "unheard-of").PlayEffect([&] { completed = true; });
  app.Step(2);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(log.Contains("effects/unheard-of.json"));
}

TEST(ParticleTest, AnAttractorBringsABurstToItsTargetAndShowingStartsItAgain) {
  driver::Driver app;
  const Vec3 goal{5, 3, 0};
  Link<ParticleSystem> system;
  app.Build([&](Object& root) {
    root.AddChild("Camera", {0, 0, -10}).Add<Camera>();
    Object& emitter = root.AddChild("Emitter");
    system = emitter.Add<ParticleSystem>(Emission{.burst = 8, .lifetime = {1}, .speed = {4}});
    // Twice as far away, and seen at the same place.
    emitter.Add<ParticleAttractor>().target = root.AddChild("Target", {10, 6, 10});
  });
  for (int run = 0; run < 2; ++run) {
    // After 29 steps the life of one second is almost over, and after 31 it is past.
    app.Step(29);
    ASSERT_EQ(system->Positions().size(), 8U);
    for (const Vec3 position : system->Positions()) EXPECT_LT(glm::distance(position, goal), 0.1F);
    app.Step(2);
    EXPECT_TRUE(system->Positions().empty());
    // Hiding and showing has to start the burst afresh, which the second round checks.
    system->Self().SetActive(false);
    system->Self().SetActive(true);
  }
}

using MatchEffectsTest = AtTheTable;

TEST_F(MatchEffectsTest, APlayLingersOnlyWhenItWakesAFigure) {
  const auto secondsToComplete = [this](bool wakes) {
    Rules().terra = wakes;
    bool completed = false;
    const double start = Time().now;
    Hub().fxController->PlayCardFX([&] { completed = true; });
    EXPECT_TRUE(app.RunUntil([&] { return completed; }));
    return Time().now - start;
  };
  const double withFigure = secondsToComplete(true);
  // Comparing two plays cancels the time they have in common and leaves the 2.5 seconds of
  // lingering.
  EXPECT_NEAR(withFigure - secondsToComplete(false), 2.5, 0.1);
}

TEST_F(MatchEffectsTest, WithoutLaunchersEveryEffectCompletesAtOnce) {
  // None of its launchers is set. No frame is run before the count is checked, so the six
  // callbacks have to come from within the calls themselves.
  auto& bare = App().SceneRoot().AddChild("Bare").Add<FXController>();
  int completions = 0;
  const Action count = [&] { ++completions; };
  bare.PlayCardFX(count);
  bare.PlayGrowFx(count, false);
  bare.PlayGrowFx(count, true);
  bare.DrawFromRiverFx(count, 0, nullptr);
  bare.PlayerSetPieceFirst(Bot(), cardItem::leaf, count);
  bare.PlayerSetPieceSecond(Bot(), cardItem::leaf, count);
  EXPECT_EQ(completions, 6);
}

TEST(MatchSceneTest, EverySequenceFindsItsObjects) {
  // Set up before the driver, so that complaints made while the scene is built are caught too.
  const driver::LogCapture log;
  driver::GameDriver app;
  app.StartSoloMatch(3);
  app.WaitFor("DrawOption");
  EXPECT_FALSE(log.Contains("effects/"));
}

}  // namespace

}  // namespace commonwood
