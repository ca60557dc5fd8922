// What the player's buttons do during a turn, and the panels that the rules ask for.
#include "board/spirits/LoadSpirit.h"
#include "match/MainController.h"
#include "presentation/ArrowScript.h"
#include "presentation/DinamicText.h"
#include "presentation/InGameGuiController.h"
#include "presentation/InputController.h"
#include "presentation/LabelLocator.h"
#include "presentation/SpiritPlaceHolderScript.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

void OpenSpiritPanel(Object& panel) {
  Hub().inputController->DoZoom(false);
  Hub().inputController->CancelInput();
  panel.SetActive(true);
}

}  // namespace

void InGameGuiController::DrawCard(int count) {
  cardsToDraw = count;
  Enter(State::Draw);
  Hub().DrawCardAction(count);
}

void InGameGuiController::GrowAction() {
  Hub().GrowAction();
  Enter(State::Grow);
}

void InGameGuiController::PlayAction() {
  PlayItemPanel->SetActive(true);
  Enter(State::PlayItem);
  Hub().PlayAction();
}

// Three things hold the player to an action: a confirmed choice, a spirit in use while placing,
// and a growth while the game's trunk flag is off. Going back, dragging and confirming a placement
// are all refused meanwhile.
bool InGameGuiController::IsBusy() const {
  // The naiad's use lasts through her draw, which is the player's to make.
  const bool casting = state == State::Place && LoadSpirit::inUse;
  const Link<Game>& game = Hub().gameController;
  const bool growing = state == State::Grow && game && !game->trunk;
  return committed || casting || growing;
}

// Lets one confirmation through: the first call sets committed, which makes IsBusy true, so a
// second click gets false and does nothing.
bool InGameGuiController::Commit() {
  if (IsBusy()) return false;
  committed = true;
  return true;
}

bool InGameGuiController::CanGoBack() const {
  return (state == State::Draw || state == State::Grow || state == State::PlayItem) && !IsBusy();
}

void InGameGuiController::Back() {
  if (CanGoBack()) BackToOptions();
}

// Doesn't ask CanGoBack; Back is the guarded way in. The options panel is shown last, after
// AbandonAction has hidden the panels.
void InGameGuiController::BackToOptions() {
  AbandonAction();
  Enter(State::Options);
  optionsPanel->SetActive(true);
}

void InGameGuiController::AbandonAction() {
  SetActive(panels, false);
  jokerDecision->SetActive(false);

  Game& game = *Hub().gameController;
  // Stopped before the selections are cleared, so that none of the game's routines resumes in the
  // middle of the abandoned action.
  game.StopAllRoutines();
  game.DesselectRiverCards();
  game.DesselectHandCards();
  game.DisablePlaceHolders();
  game.trunk = false;

  // Left over from a growth, these would let a click on a slot that a play only previews place a piece.
  InputController& input = *Hub().inputController;
  game.toGrow = 0;
  input.PHSelection = false;
  input.DoZoom(false);
}

// The number is cast to a cardItem unchecked, so callers must pass a valid one. Showing the place
// button also allows the drag, as CanDrag goes by whether that button is active.
void InGameGuiController::JokerChoosen(int item) {
  Hub().gameController->item = static_cast<cardItem>(item);
  jokerDecision->SetActive(false);
  ActiveToPlaceButton(true);
}

void InGameGuiController::ConfirmDraw() {
  if (Commit()) Hub().gameController->ConfirmDraw();
}

void InGameGuiController::ConfirmDiscard() {
  if (Commit()) Hub().gameController->ConfirmDiscard();
}

// Makes no commitment, unlike the confirmations around it, so this call alone doesn't close the
// way back.
void InGameGuiController::ConfirmItems() { Hub().gameController->ConfirmItems(); }

void InGameGuiController::ConfirmSpirit() {
  if (Commit()) Hub().gameController->ConfirmSpirit();
}

void InGameGuiController::ConfirmPlace() {
  if (state != State::Place || IsBusy()) return;
  Game& game = *Hub().gameController;
  InputController& input = *Hub().inputController;
  input.DoZoom(false);

  // With a spirit still active, the first confirmation only shows the reminder and sets skip. The
  // next one finds skip set and goes through to store the pieces.
  if (game.IsSpiritActive() && !skip) {
    skip = true;
    finishButton->SetActive(false);
    Recordatorio->SetActive(true);
    return;
  }
  // Cleared for the next placement, so that its reminder appears again.
  skip = false;
  game.StorePieces();
  PlaceItemsPanel->Self().SetActive(false);
  game.DisableSpirits(true);
  input.CancelInput();
}

// Leaves skip set, so the finish button that comes back confirms without a second reminder.
void InGameGuiController::DismissReminder() {
  Recordatorio->SetActive(false);
  finishButton->SetActive(true);
}

// Without a spirit error the count panel shows, whatever numError says. With one, numError chooses
// between the panel for both errors and that for the spirit alone.
void InGameGuiController::ShowError(bool spiritError, bool numError) {
  errorPanels[!spiritError ? kCountError : numError ? kBothErrors : kSpiritError]->SetActive(true);
}

// Closes all three panels, so it needn't know which one ShowError opened. Only while an item is
// being played does it also move on.
void InGameGuiController::DismissError() {
  SetActive({errorPanels[kSpiritError], errorPanels[kCountError], errorPanels[kBothErrors]}, false);
  if (state == State::PlayItem) NextAction();
}

void InGameGuiController::SkipFX() { Hub().SkipFx(); }

bool InGameGuiController::CanDrag() const { return toPlaceButton->IsActive() && !IsBusy(); }

void InGameGuiController::BeginDrag() {
  if (state != State::PlayItem || !CanDrag()) return;
  Hub().inputController->dragging = false;
  arrow->StartArrow();
}

void InGameGuiController::EndDrag() {
  Log("Finalizando");
  InputController& input = *Hub().inputController;
  // CanDrag has to be asked before the place button is hidden, because it tests that very button.
  // It also rules out IsBusy, so the Commit inside ConfirmSpirit succeeds.
  if (state == State::PlayItem && input.tree && CanDrag()) {
    Log("Spirits");
    SetActive({toPlaceButton, PlaySpiritPanel}, false);
    ConfirmSpirit();
    input.dragging = false;
  }
  // Ends the arrow even when the drop doesn't count.
  arrow->EndArrow();
}

// Switching on also starts the delayed zoom out, replacing a pending one so that the half second
// counts from the latest call. Switching off leaves a pending zoom running. During a tutorial the
// button stays as it is, but the zoom still happens.
void InGameGuiController::ActivateFinishButton(bool v) {
  Log("{}", v ? "Activando finishButton" : "No se activa el finishButton");
  if (v) {
    StopZoomOut();
    zoomOut = StartRoutine(DoZoomOut());
  }
  if (!Hub().tutorialController) finishButton->SetActive(v);
}

Routine InGameGuiController::DoZoomOut() {
  co_await Seconds(0.5F);
  Hub().inputController->DoZoom(false);
}

void InGameGuiController::StopZoomOut() { zoomOut.Stop(); }

void InGameGuiController::ShowDiscardPanel(bool /*v*/) { discardPanel->SetActive(true); }
void InGameGuiController::ShowJokerDecision() { jokerDecision->SetActive(true); }
// True switches the objects in backs on, and false switches them off.
void InGameGuiController::DisableBacks(bool v) { SetActive(backs, v); }
void InGameGuiController::ActiveDrawButton(bool v) { drawButton->SetActive(v); }
void InGameGuiController::ActiveDiscardButton(bool v) { discardButton->SetActive(v); }
void InGameGuiController::ActiveToSpiritButton(bool v) { SetActive({toSpiritButton}, v); }

void InGameGuiController::ActiveToPlaceButton(bool v) {
  Log("Me cambian");
  toPlaceButton->SetActive(v);
}

// The count travels as text and DinamicText parses it back: with a label set, 0 hides the chooser
// and disables the placeholders, while 3 shows and locates it.
void InGameGuiController::SetRemainings(int n, bool reset) {
  PlaceItemsPanel->SetText(std::to_string(n), reset);
}
bool InGameGuiController::GetCommonColor() const { return PlaceItemsPanel->GetCommonColor(); }
bool InGameGuiController::IsSelected() const { return PlaceItemsPanel->IsSelected(); }
void InGameGuiController::SetCommonColor(bool common) { PlaceItemsPanel->SetCommonColor(common); }
void InGameGuiController::SetColor(bool common) { PlaceItemsPanel->label->SetColor(common); }

void InGameGuiController::BranchSpirit() { OpenSpiritPanel(*SpiritBranch); }
void InGameGuiController::ItemSpirit() { OpenSpiritPanel(*SpiritItem); }
void InGameGuiController::RiverSpirit() { OpenSpiritPanel(*SpiritRiver); }
void InGameGuiController::SourceSpirit() { OpenSpiritPanel(*SpiritSource); }
// Closes all four panels, so callers needn't know which spirit was being used.
void InGameGuiController::StopSpirit() {
  SetActive({SpiritBranch, SpiritItem, SpiritRiver, SpiritSource}, false);
}

void InGameGuiController::ShowSpiritPanel(const std::string& txt, Action nextAction) {
  spirit->SetText(txt, std::move(nextAction));
}

}  // namespace commonwood
