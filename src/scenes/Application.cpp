#include "scenes/Application.h"

#include "content/RegionLoader.h"
#include "match/MainController.h"
#include "platform/Assets.h"
#include "scenes/StartupScene.h"
#include "scenes/match/MatchScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/tutorial/TutorialScene.h"

namespace commonwood {

void StartCommonwood(Engine& engine, const GameOptions& options) {
  const auto content = std::make_shared<RegionLoader>(RegionLoader::Load());
  if (!content->errors.empty()) throw platform::AssetError(content->errors.front());

  engine.AddScene(kStartupScene, [=](Object& root) { BuildStartupScene(root, options, content); });
  engine.AddScene(kMenuScene, BuildMenuScene);
  engine.AddScene(kMatchScene, BuildMatchScene);
  engine.AddScene(kTutorialScene, BuildTutorialScene);
  engine.AddScene(kSoloSetupScene, BuildSoloSetupScene);
  engine.AddScene(kMatchSetupScene, BuildMatchSetupScene);
  engine.LoadScene(kStartupScene);
}

}  // namespace commonwood
