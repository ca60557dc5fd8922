// On a touch screen the piece under the finger is lifted out of the crowd, together with the path that leads
// to it, and whatever branches off that path is dimmed.

#include "board/tree/Piece.h"
#include "board/tree/PlaceHolder.h"
#include "engine/input/InputState.h"
#include "match/MainController.h"
#include "presentation/InputController.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

// The values index `highlight`, so both must keep the same order.
enum Mark { kItself, kLeft, kRight, kTip };

constexpr float kDimmed = 0.5F;

bool Touching() { return !Input().Touches().empty(); }
bool MayZoom() { return Hub().inputController->canTreeZoom && !Time().Paused(); }

}  // namespace

void Piece::MoveTo(SortingLayer layer) {
  sprite->sortingLayer = layer;
  sprite->order = order;
}

void Piece::EnableCollider(bool v) {
  if (collider) collider->SetEnabled(v);
}

void Piece::ShowSlotsLikeSelf() {
  for (const auto& slot : AllSlots()) {
    slot->SetLayer(GetLayer());
    slot->HighLight(IsLifted());
  }
}

void Piece::DimSlots(bool v) {
  for (const auto& slot : AllSlots()) {
    // The slot under the finger, if there is one, keeps its look.
    if (slot != over) slot->SetAlphas(v);
  }
}

// Spreads the layer that this piece already has: down to everything that grows on it, and up along
// the path to the root. The same call lifts and lowers, so MoveTo must come before it.
void Piece::Over() {
  Hub().PieceOver(*this, IsLifted());
  for (const auto& child : childs) child->SetOverFromParent(*this);
  if (parent) parent->SetOverFromChild(*this);
  ShowSlotsLikeSelf();
  HighLight();
}

void Piece::SetOverFromParent(const Piece& from) {
  MoveTo(from.GetLayer());
  for (const auto& child : childs) child->SetOverFromParent(*this);
  ShowSlotsLikeSelf();
  HighLight();
}

// Carries the layer towards the root. Lifted, it dims the children other than the one it came
// from, with all that grows on them; lowered, it makes them plain again.
void Piece::SetOverFromChild(const Piece& child) {
  MoveTo(child.GetLayer());
  if (parent) parent->SetOverFromChild(*this);
  for (const auto& other : childs) {
    if (other != &child) other->SetAlphas(IsLifted());
  }
  DimSlots(IsLifted());
  HighLight();
  // A trunk wears the lifted layer only while it passes it to its own parent and dims its side
  // limbs. Resetting it any earlier would stop both.
  if (IsTrunk(tipo)) MoveTo(defaultLayer);
}

void Piece::SetOverFromChild(SortingLayer layer, PlaceHolder& p) {
  // `over` must be set before the walk starts, because DimSlots spares that slot.
  over = layer == overLayer ? &p : nullptr;
  MoveTo(layer);
  // Passing the piece itself as the child matches none of its children, so all of them are dimmed.
  SetOverFromChild(*this);
}

void Piece::SetAlphas(bool v) {
  // Trunks keep their look, but the call still passes through them to their children.
  if (parent && !IsTrunk(tipo)) {
    sprite->color.a = v ? kDimmed : 1;
    // A dimmed piece also stops taking the pointer, and its take-back button is hidden.
    EnableCollider(!v);
    if (canvas) canvas->SetActive(!v);
  }
  for (const auto& child : childs) child->SetAlphas(v);
  DimSlots(v);
}

void Piece::HighLight() {
  // A piece that isn't lifted has all its marks cleared, so lowering needs no record of which were
  // on.
  if (!IsLifted() || highlight.empty()) return SetActive(highlight, false);
  if (tipo != TipoPieza::branch) return;

  const auto show = [this](Mark mark) { highlight.at(mark)->SetActive(true); };
  show(kItself);
  // A childless branch with slots marks both sides and its tip. If its first child is a leaf, only
  // the mark on the branch itself shows.
  if (childs.empty()) {
    if (!placeHolder.empty()) std::ranges::for_each(std::array{kLeft, kRight, kTip}, show);
  } else if (childs.front()->tipo == TipoPieza::branch) {
    show(kTip);
    // Slot digit 0 stands for the left side here, any higher digit for the right.
    const bool rightTaken = childs.front()->SlotDigit() > 0;
    if (!placeHolder.empty() && std::ssize(childs) == order) show(rightTaken ? kLeft : kRight);
  }
}

void Piece::EnableZoomHighLight(bool activate, bool last) {
  if (zoomIcon) zoomIcon->SetActive(activate);
  if (zoomHighLight && last) zoomHighLight->Self().SetActive(activate);
}

void Piece::DisableHighlighTrunk() {
  if (zoomHighLight) zoomHighLight->Self().SetActive(false);
}

void Piece::ZoomHighlightOver(bool v) { Hub().gameController->ShowTreeZoomHighlight(v); }

void Piece::ZoomClick() { Hub().inputController->TreeZoom(true); }

void Piece::PointerEntered() {
  if (!Touching()) return;
  // While a slot may be chosen, the finger lifts the piece; otherwise it shows the zoom highlight,
  // provided that zooming is allowed and the game isn't paused.
  if (Hub().test || Hub().inputController->GetPHSelection()) {
    if (IsTrunk(tipo)) return;
    MoveTo(overLayer);
    Over();
  } else if (MayZoom()) {
    ZoomHighlightOver(true);
  }
}

void Piece::PointerLeft() {
  // A finger that is raised leaves the piece too, when it is no longer on the screen.
  if (Touching() || IsLifted()) LetGo();
}

void Piece::PointerClicked() {
  if (MayZoom()) ZoomClick();
}

// Lets go once the last finger is up, even if no leave event arrives.
Routine Piece::WaitingTouch() {
  co_await While(Touching);
  LetGo();
}

void Piece::LetGo() {
  // Not lifted means that the finger could only have shown the zoom highlight. In test mode the
  // piece is lowered in either case.
  if (!Hub().test && !IsLifted()) {
    if (Hub().inputController->canTreeZoom) ZoomHighlightOver(false);
  } else if (!IsTrunk(tipo)) {
    MoveTo(defaultLayer);
    Over();
  }
}

}  // namespace commonwood
