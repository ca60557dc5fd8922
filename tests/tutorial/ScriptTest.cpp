/*
 * Checks the tutorial's script and its controller: parsing refuses a damaged script and names the
 * place, the game returns to the menu when its script is damaged, and the controller walks a graph
 * of nodes built by hand. The first two tests damage the real asset through ScriptWith, so their
 * search texts have to match it exactly.
 */
#include <filesystem>
#include <fstream>

#include "Pupil.h"
#include "platform/Assets.h"
#include "tutorial/TutorialScript.h"

namespace commonwood {
namespace {

// Changes the first occurrence alone. A text that is no longer in the asset makes find return npos
// and replace throw std::out_of_range, so an outdated entry can't pass unnoticed.
std::string ScriptWith(const std::string& original, const std::string& replacement) {
  std::string script = platform::ReadAsset(TutorialScript::kFile);
  return script.replace(script.find(original), original.size(), replacement);
}

TEST(TutorialScript, AFaultIsRefusedWithTheNameOfItsEvent) {
  const struct {
    const char *original, *replacement, *place;
  } faults[] = {
      {R"("0:none", )", "", "event 0:"},
      {R"("data": ["1"])", R"("data": ["pegee"])", "event 2:"},
      {R"("data": ["Card_001"])", R"("data": ["Card_015"])", "event 4:"},
      {R"({"event": 5, "times": [0.3]},)", "", "event 5:"},
      {R"({"wait": 0.8})", R"({"wait": 0})", "before event 8:"},
      {R"("slot/3010")", R"("hole/3010")", "before event 8:"},
      {R"("3010:red")", R"("3010:mauve")", "event 8:"},
      {R"("Terra_1")", R"("Terra")", "event 12:"},
      {R"({"event": 15, "times": [0.2]})", R"({"event": 15, "times": ["soon"]})", "event 15:"},
      {R"({"event": 24, "times": [0.3]})", R"({"event": 24})", "event 24:"},
      {R"("003:yellow")", R"("4003:yellow")", "event 21:"},
      {R"({"event": 32})", R"({"wait": 1})", "event 32:"},
  };
  for (const auto& fault : faults) {
    try {
      TutorialScript::Parse(ScriptWith(fault.original, fault.replacement));
      ADD_FAILURE() << "accepted with " << fault.replacement << " for " << fault.original;
    } catch (const platform::AssetError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(fmt::format("tutorial.json, {}", fault.place)))
          << error.what();
    }
  }
}

TEST(TutorialScript, AFaultyOneLeadsBackToTheMenu) {
  Pupil pupil;
  pupil.ToMainMenu();
  const std::filesystem::path assets = platform::AssetFolder();
  const driver::TemporaryFolder damaged;
  for (const auto& entry : std::filesystem::directory_iterator(assets)) {
    const std::filesystem::path name = entry.path().filename();
    if (name != TutorialScript::kFile) std::filesystem::create_symlink(entry.path(), damaged.Path() / name);
  }
  // The temporary stream closes at the end of this statement, so the script is complete before the
  // game is pointed at the folder.
  std::ofstream(damaged.Path() / TutorialScript::kFile) << ScriptWith(R"("Terra_1")", "7");

  platform::UseAssetFolder(damaged.Path());
  pupil.Click("Tutorial");
  pupil.Run(2);
  platform::UseAssetFolder(assets);
  EXPECT_TRUE(pupil.log.Contains("tutorial.json, event 12:"));
  EXPECT_TRUE(pupil.CanClick("Play"));
}

TEST(TutorialGraph, ActiveNodesMoveOnTogetherAndEveryWaitEndsOnce) {
  Pupil app;
  app.ToMainMenu();
  TutorialNode_EnableObject start({7}, true);
  TutorialNode_Wait tap(true, 0), second(false, 1), joined(true, 0), never(false, 0), beyond(true, 0);
  start.nextState = {&tap, &second};
  tap.nextState = second.nextState = {&joined};
  joined.nextState = {&never};
  never.nextState = {&beyond};
  auto& tutorial = App().SceneRoot().AddChild("Tutorial").Add<TutorialController>();
  tutorial.initial = &start;
  tutorial.InitialState();

  tutorial.ClickListener();
  tutorial.NextNode();
  app.Run(0.5F);
  EXPECT_EQ(tutorial.current.size(), 2U) << "a click before the wait doesn't count";
  app.Run(1);
  // The 1.5 s since NextNode end second's wait of 1, while tap never got a click that counts. That
  // one ending moves both on, and joined, to which both lead, is listed once.
  EXPECT_EQ(tutorial.current, std::vector<TutorialNode*>{&joined});

  tutorial.ClickListener();
  app.Run(1);
  // This node waits for neither a click nor a time, so it logs the error and stays current; beyond
  // isn't reached.
  EXPECT_EQ(tutorial.current, std::vector<TutorialNode*>{&never});
  EXPECT_TRUE(app.log.Contains("ERROR: el tiempo no puede ser 0"));
}

}  // namespace
}  // namespace commonwood
