/*
 * Builds the whole menu under one root: the landscape with its spirits, the controller with a
 * canvas for screens and one for dialogs, then the parts, and last the screen to start with. The
 * three entry points differ only in that screen. The stage lives just as long as the build, while
 * the controller keeps the links that the parts fill in.
 */
#include "scenes/menu/MenuScene.h"

#include "board/spirits/SpiritModel.h"
#include "content/Region.h"
#include "engine/ui/Canvas.h"
#include "match/MainController.h"
#include "presentation/Layers.h"
#include "scenes/Landscape.h"
#include "scenes/menu/Screens.h"

namespace commonwood {

namespace {

void AddSpirit(Object& parent, cardSpirit spirit, Vec2 feet, float scale) {
  Object& figure = parent.AddChild(ToString(spirit), {feet, 0});
  figure.localScale = Vec3(scale);
  AddSpiritModel(figure, Hub().loaders->spiritLoader.GetData(spirit)->prefab);
}

/// The tree stands to the right, leaving the left to the title, and the spirits have gathered under it.
Object& AddGrove(Object& root) {
  BuildLandscape(root);
  AddGrownTree(root, {7.2F, 0.2F});
  Object& spirits = root.AddChild("Spirits");
  AddSpirit(spirits, cardSpirit::dryade, {3.6F, -0.5F}, 0.85F);
  AddSpirit(spirits, cardSpirit::fauno, {0.2F, -1.7F}, 0.9F);
  AddSpirit(spirits, cardSpirit::naiade, {11.4F, -1.7F}, 0.9F);
  AddSpirit(spirits, cardSpirit::pegee, {14.8F, -2.3F}, 0.85F);
  return spirits;
}

/// A sheet in the middle of the window would leave only the spirits' feet in view, so they fade for it.
void GiveWayToSheets(Object& spirits, const Object& screens) {
  // Collected once, so this has to run after the last screen was added: a later sheet would not
  // make the spirits fade. Only the direct children of a screen are looked at.
  std::vector<Object*> sheets;
  for (const Object* screen : screens.Children()) {
    std::ranges::copy_if(screen->Children(), std::back_inserter(sheets), [](const Object* each) {
      // The floats can be compared exactly, because SideSheet sets its place from the very same
      // constant.
      return each->rect->flow && each->rect->position.x != kit::kBesideTree;
    });
  }
  kit::EachFrame([sheets](Object& self) {
    // From full view the spirits are gone in about 0.17 seconds, at 6 a second, and back in 0.25,
    // at 4.
    const float perSecond = std::ranges::any_of(sheets, &Object::IsShown) ? -6 : 4;
    self.opacity = Clamp01(self.opacity + perSecond * Time().unscaledDelta);
  })(spirits);
}

void BuildMenu(Object& root, MenuGuiController::ScreenIndex firstScreen) {
  Object& spirits = AddGrove(root);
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
  GiveWayToSheets(spirits, stage.screens);
  // Comes last, when the screens and their links are in place.
  stage.gui.ShowScreen(firstScreen);
}

}  // namespace

void BuildMenuScene(Object& root) { BuildMenu(root, MenuGuiController::kMainMenu); }

void BuildSoloSetupScene(Object& root) { BuildMenu(root, MenuGuiController::kSoloSetup); }

void BuildMatchSetupScene(Object& root) { BuildMenu(root, MenuGuiController::kNetworkSetup); }

}  // namespace commonwood
