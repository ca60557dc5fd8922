/*
 * Lets the local player put earned pieces on the tree. toGrow is how many can still be placed now,
 * and MaxSelected is how many the play is entitled to whatever the room; SetPiece lowers both and
 * AddToGrow raises the entitlement and works out toGrow again. A trunk takes its own route:
 * GrowAction sets the flag, SetPiece starts the effect and PlaceTrunk finishes when that calls
 * back.
 */
#include "board/spirits/LoadSpirit.h"
#include "board/tree/Piece.h"
#include "board/tree/PlaceHolder.h"
#include "board/tree/TreeController.h"
#include "match/MainController.h"
#include "presentation/FXController.h"
#include "presentation/InGameGuiController.h"
#include "presentation/InputController.h"
#include "rules/Game.h"

namespace commonwood {

void Game::ActiveItemToPlace() {
  // Also with nothing to place: the selection may have promised a piece that the play didn't earn.
  Gui().SetRemainings(toGrow, true);
  if (toGrow > 0) {
    ActivePlaceHolders();
  } else {
    Gui().ActivateFinishButton(true);
  }
  Log("Pones: {} {}", toGrow, ToString(item));
}

void Game::SetPiece(PlaceHolder& piece) {
  if (toGrow <= 0) return;
  // The flag is cleared as it is read, so one placement takes the trunk route. toPlace keeps the
  // slot for PlaceTrunk, which runs after this method has returned or from within the effect call.
  if (std::exchange(trunk, false)) {
    Controls().DoZoom(false);
    Controls().CancelInput();
    toPlace = piece;
    Hub().fxController->PlayGrowFx([this] { PlaceTrunk(); }, false);
    return;
  }

  const bool taken = RemovePieceToPlayer(piece);
  tree->SetPiece(piece).fromReserve = taken;
  --MaxSelected;
  // Counted once the piece is on the tree, because that changes the free spots: with 3 to place
  // and 1 spot now free, min(2, 1) leaves 1.
  toGrow = std::min(toGrow - 1, GetPlaceHolderCount());
  Gui().SetRemainings(toGrow, false);
  LogWarning("Esto Cambiará Seguro");
  if (toGrow > 0) {
    ActivePlaceHolders();
  } else {
    EndPlacing();
  }
}

void Game::EndPlacing() {
  const bool dryadHasNoRoom = GetPlaceHolderCount() == 0 && CurrentFigures().terra == cardSpirit::dryade;
  if (dryadHasNoRoom) CurrentTerra().Interactable(false);
  Controls().CancelInput();
  DisablePlaceHolders();
  Controls().SetZoom(true);
  Gui().ActivateFinishButton(true);
}

bool Game::RemovePieceToPlayer(const PlaceHolder& piece) {
  const bool common = Gui().GetCommonColor();
  if (piece.tipo == TipoPieza::flower) Log("{}", common ? "flor" : "fruta");
  return LocalSeat().reserve.Take(piece.tipo, common);
}

void Game::GrowAction() {
  trunk = true;
  tree->GrowAction();
  toGrow = 1;
}

void Game::PlaceTrunk() {
  RemovePieceToPlayer(*toPlace);
  tree->SetPiece(*toPlace);
  --toGrow;
  Gui().SetRemainings(toGrow, true);
  DisablePlaceHolders();
  if (!Hub().tutorialController) Gui().NextAction();
}

void Game::AddToGrow(bool /*zoom*/) {
  LogError("toGrow: {}", toGrow);
  toGrow = std::max(Allow(++MaxSelected, item, CurrentRoom(), false).toPlace, 0);
  LogError("toGrow: {}", toGrow);
  if (toGrow > 0) Controls().PlaceHolderSelection();
  ActivePlaceHolders();
  Controls().DoZoom(true);
  Gui().ActivateFinishButton(toGrow == 0);
  Gui().SetRemainings(toGrow, false);
}

void Game::RemovePiece(Piece& piece) {
  // The piece goes first, so that the room AddToGrow measures includes the spot it leaves.
  tree->Remove(piece);
  AddToGrow(false);
}

void Game::ActivePlaceHolders() { tree->PlaceItem(ItemToPiece(PlayedItem())); }

void Game::DisablePlaceHolders() { tree->DisablePlaceHolders(); }

void Game::StorePieces() { tree->StorePieces(); }

const std::vector<Link<Piece>>& Game::GetPieces() const { return tree->GetPieces(); }

void Game::ShowTreeZoomHighlight(bool v) { tree->ShowTreeZoomHighlight(v); }

}  // namespace commonwood
