#include "scenes/menu/MenuScene.h"

#include "board/spirits/SpiritModel.h"
#include "content/Region.h"
#include "match/MainController.h"
#include "engine/ui/Canvas.h"
#include "presentation/Layers.h"
#include "scenes/Landscape.h"
#include "scenes/menu/Screens.h"

namespace commonwood {

namespace {

void AddSpirit(Object& root, cardSpirit spirit, Vec2 feet, float scale) {
  Object& figure = root.AddChild(ToString(spirit), {feet, 0});
  figure.localScale = Vec3(scale);
  AddSpiritModel(figure, Hub().loaders->spiritLoader.GetData(spirit)->prefab);
}

/// The tree stands to the right, leaving the left to the title, and the spirits have gathered under it.
void AddGrove(Object& root) {
  BuildLandscape(root);
  AddGrownTree(root, {7.2F, 0.2F});
  AddSpirit(root, cardSpirit::dryade, {3.6F, -0.5F}, 0.85F);
  AddSpirit(root, cardSpirit::fauno, {0.2F, -1.7F}, 0.9F);
  AddSpirit(root, cardSpirit::naiade, {11.4F, -1.7F}, 0.9F);
  AddSpirit(root, cardSpirit::pegee, {14.8F, -2.3F}, 0.85F);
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
