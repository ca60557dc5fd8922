/*
 * Sets up the tutorial on top of an ordinary match scene. Stage builds the match, takes the
 * controls from the player, adds a callout for each explanation and finally hands the script to
 * the TutorialController. A callout's answer goes to ClickListener, so the controller hears of
 * each click in the same way.
 */
#include "scenes/tutorial/TutorialScene.h"

#include "board/tree/FindOnTree.h"
#include "board/tree/PlaceHolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "localization/localizeUIText.h"
#include "match/MainController.h"
#include "platform/Assets.h"
#include "presentation/InGameGuiController.h"
#include "presentation/Layers.h"
#include "presentation/SeatLook.h"
#include "scenes/kit/Kit.h"
#include "scenes/match/MatchScene.h"
#include "scenes/tutorial/Callouts.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialDisable.h"
#include "tutorial/TutorialScript.h"

namespace commonwood {
namespace {

using namespace kit;

/// The interface is there to be looked at: the script makes the moves that its buttons would.
void Disarm(const MatchScene& match, TutorialController& tutorial) {
  match.canvas.takesPointer = false;
  for (const Link<Object>& back : match.gui.backs) back->Add<TutorialDisable>();
  match.gui.PlayItemPanel->SetActive(true);
  // Replaces the button's action, so that a click on it counts as a step of the tutorial.
  match.gui.victoryPanel->Find("VictoryButton")->Get<Button>()->onClick = [&tutorial] {
    tutorial.ClickListener();
  };
}

Widget EnemyPanel() {
  return Pill({Label("%P% is playing"_tr).Ink(kPaper).Tune<localizeUIText>([](localizeUIText& text) {
           text.name = kTutorialOpponent;
         })})
      .At(kTop, {0, 14})
      .Appearing({0, -16})
      .Hidden();
}

/// A piece that the script places for the player gets the same flourish as one the player places.
void Flourish(const Subject& clicked) {
  if (clicked.kind != Subject::Kind::slot) return;
  Object& burst = *App().SceneRoot().Find("Placed");
  // Switching off first makes the effect start afresh even if the last one is still active. The
  // move comes in between, so that it starts at the new slot.
  burst.SetActive(false);
  burst.SetPosition(FindSlot(clicked.which)->Self().Position());
  burst.SetActive(true);
}

void Stage(Object& root, const TutorialScript& script) {
  const MatchScene match = BuildMatchScene(root);
  const InGameGuiController& gui = match.gui;
  auto& tutorial = root.AddChild("Tutorial").Add<TutorialController>();
  Disarm(match, tutorial);

  Object& canvas = AddScreenCanvas(root, "Explanations", kTutorialCanvas);
  tutorial.enemyPanel = EnemyPanel().AddTo(canvas);
  // In the order of TutorialScript::kProps.
  tutorial.toEnableSceneObjects = {gui.optionsPanel, gui.toPlaceButton, gui.drawButton, gui.finishButton,
                                   gui.victoryPanel};
  // Callouts are appended after the five props: those take indices 0 to 4 and the first
  // explanation gets 5. The order of the script's explanations is kept.
  for (const Explanation& explanation : script.explanations) {
    // Copies the subject because the script is a temporary that is gone once the scene is built,
    // while the answer is called later. The flourish comes before the controller hears of the
    // click.
    const auto answer = [&tutorial, subject = explanation.subjects.front()] {
      Flourish(subject);
      tutorial.ClickListener();
    };
    tutorial.toEnableSceneObjects.emplace_back(AddCallout(canvas, explanation, answer));
  }
  // Comes last, when the list of objects is complete.
  script.HandTo(tutorial);
}

}  // namespace

void BuildTutorialScene(Object& root) {
  try {
    // Load finishes before Stage builds anything, so a script that can't be loaded leaves the root
    // untouched. An asset error from the building itself ends up in the same handler, which logs
    // it and returns to the main menu.
    Stage(root, TutorialScript::Load());
  } catch (const platform::AssetError& error) {
    LogError("{}", error.what());
    Hub().BackToMainmenu(false);
  }
}

}  // namespace commonwood
