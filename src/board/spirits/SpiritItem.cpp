/*
 * Closes the panel after a timed wait, gives the extra piece when the cast completes, and then
 * notifies a running tutorial.
 */
#include "board/spirits/SpiritItem.h"

#include "match/MainController.h"
#include "rules/Game.h"
#include "tutorial/TutorialController.h"

namespace commonwood {

Routine SpiritItem::ConfirmSoon() {
  // The default of 4 makes this 2 seconds.
  co_await Seconds(timeToDismiss / 2);
  CloseAndCast();
}

void SpiritItem::Give() {
  Hub().gameController->NextTerra();
  Hub().gameController->AddToGrow(true);
}

void SpiritItem::OnResumed() {
  if (Hub().tutorialController) Hub().tutorialController->ToPlace();
}

}  // namespace commonwood
