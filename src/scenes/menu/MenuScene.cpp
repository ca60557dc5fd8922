#include "scenes/menu/MenuScene.h"

#include "engine/ui/Canvas.h"
#include "presentation/Layers.h"
#include "scenes/Landscape.h"
#include "scenes/menu/Screens.h"

namespace commonwood {

namespace {

void AddGrove(Object& root) {
  BuildLandscape(root);
  AddGrownTree(root, {6.6F, 0.2F});
}

void BuildMenu(Object& root, MenuGuiController::ScreenIndex firstScreen) {
  AddGrove(root);
  const kit::MenuStage stage{root.AddChild("Menu").Add<MenuGuiController>(),
                             AddScreenCanvas(root, "Screens", kInterfaceCanvas),
                             AddScreenCanvas(root, "Dialogs", kDialogCanvas)};
  kit::AddOptions(stage);
  kit::AddMainMenu(stage);
  kit::AddInvitations(stage);
  kit::AddWorldSelection(stage);
  kit::AddSoloSetup(stage);
  kit::AddSavedMatches(stage);
  kit::AddOnlineSetups(stage);
  kit::AddLobbyList(stage);
  kit::AddLobbyRoom(stage);
  kit::AddConnectionMessages(stage);
  stage.gui.ShowScreen(firstScreen);
}

}  // namespace

void BuildMenuScene(Object& root) { BuildMenu(root, MenuGuiController::kMainMenu); }

void BuildSoloSetupScene(Object& root) { BuildMenu(root, MenuGuiController::kSoloSetup); }

void BuildMatchSetupScene(Object& root) { BuildMenu(root, MenuGuiController::kNetworkSetup); }

}  // namespace commonwood
