#include "scenes/Application.h"

#include "match/MainController.h"
#include "scenes/StartupScene.h"
#include "scenes/match/MatchScene.h"
#include "scenes/menu/MenuScene.h"

namespace commonwood {

void StartCommonwood(Engine& engine, const GameOptions& options) {
  engine.AddScene(kStartupScene, [options](Object& root) { BuildStartupScene(root, options); });
  engine.AddScene(kMenuScene, BuildMenuScene);
  engine.AddScene(kMatchScene, BuildMatchScene);
  engine.AddScene(kSoloSetupScene, BuildSoloSetupScene);
  engine.AddScene(kMatchSetupScene, BuildMatchSetupScene);
  engine.LoadScene(kStartupScene);
}

}  // namespace commonwood
