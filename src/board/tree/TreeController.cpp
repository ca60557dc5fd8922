/*
 * Carries out the moves on the tree: the Placer makes and registers a piece, and this code picks
 * its colour, hides it if its effect is still to come, and grafts it. A new top trunk piece also
 * gets its first branches here. Hidden pieces wait in `toFx`, where GetFx hands out landing places
 * and DoFx reveals the pieces in the same order.
 */
#include "board/tree/TreeController.h"

#include "board/PlayerController.h"
#include "board/tree/Piece.h"
#include "board/tree/PlaceHolder.h"
#include "board/tree/Placer.h"
#include "match/MainController.h"
#include "presentation/InGameGuiController.h"
#include "presentation/InputController.h"
#include "tutorial/TutorialController.h"

namespace commonwood {
namespace {

constexpr int kChainLength = 3;

// Only branches and flowers can be common. In a local match the GUI's setting decides; otherwise
// the piece is common when the seat's own count is 0, and for a flower that count is its fruits.
PlayerColor CurrentSeatsChoice(TipoPieza kind) {
  const Player& seat = Hub().playerController->GetCurrentPlayer();
  if (kind != TipoPieza::branch && kind != TipoPieza::flower) return seat.color;
  const int ownLeft = kind == TipoPieza::branch ? seat.reserve.branches : seat.reserve.fruits;
  const bool common = Hub().IsLocal() ? Hub().GamegUIController->GetCommonColor() : ownLeft == 0;
  return common ? PlayerColor::none : seat.color;
}

}  // namespace

void TreeController::HideUntilRevealed(Piece& piece) {
  piece.Self().SetActive(false);
  toFx.emplace_back(piece);
}

void TreeController::GenerateInitialTree() {
  for (Link<PlaceHolder> slot : placer->GetPiece().GetPlaceHolders(TipoPieza::branch, false)) {
    for (int made = 0; made < kChainLength; ++made) {
      // MakePieceAt has made the last branch the newest piece, so the chain goes on from that
      // branch. A trunk piece with two free branch slots thus gets six branches.
      if (made > 0) slot = Chance().Pick(placer->GetPiece().GetPlaceHolders(TipoPieza::branch, false));
      placer->MakePieceAt(*slot).Graft(*slot, PlayerColor::none);
    }
  }
  StorePieces();
}

void TreeController::StorePieces() {
  for (const auto& piece : placer->pieces) piece->Store();
}

void TreeController::GrowAction() { placer->EnablePieces(GetTrunkLevel(), true); }

Piece& TreeController::SetPiece(PlaceHolder& slot) {
  // Asked before the piece is made, because registering it raises the trunk count and changes the
  // answer.
  const bool nextTrunk = slot.tipo == GetTrunkLevel();
  Piece& piece = placer->MakePieceAt(slot);
  if (!Hub().IsLocal()) {
    Log("somos distintos {}", ToString(slot.tipo));
    if (IsTrunk(slot.tipo)) {
      for (const auto& other : placer->pieces) other->DisableHighlighTrunk();
    } else {
      Log("no es un tronco");
      HideUntilRevealed(piece);
    }
  }
  piece.Graft(slot, CurrentSeatsChoice(slot.tipo));

  if (nextTrunk) {
    if (Hub().IsLocal()) Hub().inputController->DoZoom(false);
    // Needs the trunk piece to be the newest one and already grafted. It also stores every piece,
    // the new trunk included.
    GenerateInitialTree();
  }
  return piece;
}

void TreeController::SetPiece(PlaceHolder& slot, PlayerColor color, bool grow) {
  // These checks come before MakePieceAt, which would already have registered a piece that could
  // not be grafted.
  if (!placer->GetPrefab(slot.tipo)) return Log("no existe la pieza");
  if (!slot.parent) return Log("no existe el padre");
  if (slot.parent->placeHolder.empty()) return Log("no existe la lista de placeholders");

  const MainController& hub = Hub();
  const bool withEffects = !hub.tutorialController || hub.tutorialController->showFx;
  Piece& piece = placer->MakePieceAt(slot);
  if (withEffects && !hub.IsLocal() && !hub.isFirst() && !hub.restart && !grow) HideUntilRevealed(piece);
  piece.Graft(slot, color);
}

void TreeController::Remove(Piece& piece) { placer->Remove(piece); }

void TreeController::DisablePlaceHolders() { placer->DisableAll(); }

void TreeController::PlaceItem(TipoPieza pieza) { placer->EnablePieces(pieza, false); }

std::vector<TipoPieza> TreeController::GetCurrentPiezas() const { return placer->GetPieces(); }

std::vector<Link<PlaceHolder>> TreeController::GetPlaceHolders(TipoPieza pieza, bool fruit) const {
  return placer->GetPlaceHolders(pieza, fruit);
}

TipoPieza TreeController::GetTrunkLevel() const { return placer->GetTrunkLevel(); }

std::vector<Link<PlaceHolder>> TreeController::GetTrunkPrefab() const {
  return GetPlaceHolders(GetTrunkLevel(), false);
}

const std::vector<Link<Piece>>& TreeController::GetPieces() const { return placer->pieces; }

Object& TreeController::GetFx() {
  // Each call moves on to the next hidden piece, so effects that travel at the same time get
  // different targets.
  return pos < std::ssize(toFx) ? toFx[pos++]->Self() : placer->GetPiece().Self();
}

void TreeController::DoFx(bool skip) {
  if (toFx.empty()) return;
  const Link<Piece> oldest = toFx.front();
  toFx.erase(toFx.begin());
  // Removing the front shifts the rest down by one. With three hidden and two handed out, `pos`
  // goes from 2 to 1 and still points at the third piece. The floor of 0 covers a reveal that no
  // GetFx came before.
  pos = std::max(pos - 1, 0);
  oldest->DoFx(skip);
}

void TreeController::ShowTreeZoomHighlight(bool v) {
  const TipoPieza top = placer->GetCurrentTrunkLevel();
  for (const auto& piece : placer->pieces) {
    // On a bare root both tests match the same piece, which then counts as the top.
    if (piece->tipo == TipoPieza::trunk || piece->tipo == top)
      piece->EnableZoomHighLight(v, piece->tipo == top);
  }
}

}  // namespace commonwood
