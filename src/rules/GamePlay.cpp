/*
 * Turns the confirmed card selection into pieces to place. ConfirmSpirit freezes the selection and
 * starts an effect, whose callback ToPlace works out the allowance and spends the cards.
 * UpdateWithLastRiver corrects that allowance when the river's count of matching cards differs
 * from riverNum, which ToPlace noted.
 */
#include "board/cards/OrderCards.h"
#include "board/cards/river.h"
#include "board/spirits/LoadSpirit.h"
#include "match/MainController.h"
#include "presentation/FXController.h"
#include "presentation/InGameGuiController.h"
#include "presentation/InputController.h"
#include "rules/Game.h"
#include "tutorial/TutorialController.h"

namespace commonwood {

void Game::ConfirmSpirit() {
  // The cards in flight are the cards played: the selection ends here.
  StopAllRoutines();
  inSelection = false;
  hand->DisableItems();

  // Fixed here because the selection may have left item unset; the steps below and ToPlace read
  // it.
  item = PlayedItem();
  const Earnings earnings = Earn(SelectedFaces(), item, CurrentFigures());
  terra = earnings.terra;
  aqua = earnings.aqua;
  if (ItemChosen()) MarkRiver(item);
  Hub().fxController->PlayCardFX([this] { ToPlace(); });
}

void Game::ToPlace() {
  StopAllRoutines();
  const CardFaces played = SelectedFaces();
  const Figures figures = CurrentFigures();
  const Earnings earnings = Earn(played, item, figures);
  // The counts and faces have to be read before the river and the hand are cleared below. With 2
  // river cards and 1 piece earned, MaxSelected becomes 3.
  riverNum = river_->GetSelectedCount();
  MaxSelected = riverNum + earnings.pieces;
  Log("to place1: {} {}", riverNum, ToString(item));
  Log("Seleccionadas: {}", fmt::join(IdsOf(hand->selecteds), " "));
  for (const CardFace& card : played) {
    if (card.CountsFor(item)) Log("Añadimos: {}", ToString(card.item));
  }
  Log("to place2: {} {}", MaxSelected, ToString(item));

  river_->SetInteractuables(false);
  river_->ClearSelecteds();
  SpendSelectedCards();

  Log("{}", LocalSeat().reserve.fruits > 0 && item == cardItem::flower);
  const Allowance allowance =
      Allow(MaxSelected, item, CurrentRoom(), earnings.terra && figures.terra == cardSpirit::dryade);
  toGrow = allowance.toPlace;
  Controls().PlaceHolderSelection();
  if (Hub().tutorialController) {
    Gui().SetRemainings(toGrow, true);
    Hub().tutorialController->PlaySpirits();
  } else {
    ActiveItemToPlace();
  }

  if (earnings.terra) CurrentTerra().Interactable(true);
  if (earnings.aqua) CurrentAqua().Interactable(true);
  if (allowance.numError || allowance.spiritError) {
    Gui().ShowError(allowance.spiritError, allowance.numError);
  } else {
    Gui().NextAction();
  }
}

void Game::UpdateWithLastRiver() {
  // A flute played alone has no item, and no river card counts for it.
  const int counting =
      ItemChosen() ? CountCards(RiverFaces(), [this](const CardFace& card) { return card.CountsFor(item); })
                   : 0;
  if (counting == riverNum) {
    Log("Se queda igual");
    return;
  }
  if (counting > riverNum) {
    Log("Añado");
    AddToGrow(false);
    return;
  }

  // toGrow may already be lower because the tree lacks room. With MaxSelected 4 and toGrow 2,
  // losing one leaves 3 and nothing more changes; with 2 and 2, toGrow falls to 1.
  if (--MaxSelected >= toGrow) return;
  Log("Quito");
  toGrow = std::max(MaxSelected, 0);
  Gui().SetRemainings(toGrow, false);
  if (toGrow > 0) return;
  Controls().CancelInput();
  Controls().SetZoom(false);
  DisablePlaceHolders();
  // If a trunk was still waiting, the turn moves on by itself; otherwise the finish button is
  // offered.
  if (std::exchange(trunk, false)) {
    Gui().NextAction();
  } else {
    Gui().ActivateFinishButton(true);
  }
}

}  // namespace commonwood
