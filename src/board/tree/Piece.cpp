/*
 * Keeps one piece's place in the tree: its id, level, colour, children and the state of its slots.
 * Graft joins a piece to a slot and closes what it blocks, and Clicked undoes that from the
 * outermost children inwards. Which slots are used follows from the children alone, so a take-back
 * clears the flags and closes the slots again for those that remain. Changes of layer are passed
 * on through Over, after the new layer has been set.
 */
#include "board/tree/Piece.h"

#include "board/PlayerController.h"
#include "board/tree/PlaceHolder.h"
#include "content/Region.h"
#include "match/MainController.h"
#include "presentation/FXLauncher.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"

namespace commonwood {

void Piece::AdoptSlots() {
  for (const auto& slot : AllSlots()) slot->SetParent(*this);
  order = sprite->order;
}

void Piece::SetParent(Piece& newParent, int pos) {
  // Each step adds one digit, and SlotDigit reads back just the last character, so `pos` must lie
  // between 0 and 9.
  id = newParent.id + std::to_string(pos);
  parent = newParent;
  if (tipo != TipoPieza::flower) color = newParent.color;
  // A branch on the trunk has level 0, and one that grows on it level 1. On any other parent the
  // count is 0.
  level = newParent.tipo == TipoPieza::branch ? newParent.level + 1 : 0;
  if (tipo == TipoPieza::branch) sprite->order = order = pos * level;
}

PlayerColor Piece::CarriedColor(PlayerColor chosen) const {
  return tipo == TipoPieza::branch || tipo == TipoPieza::flower || !parent ? chosen : parent->color;
}

void Piece::Init(const Picture& s, PlayerColor c) {
  if (!s) return;
  // Without a picture the colour stays as it was, too.
  sprite->picture = s;
  color = CarriedColor(c);
}

void Piece::Graft(PlaceHolder& slot, PlayerColor chosen) {
  // The parent must be set first, since CarriedColor reads the parent's colour for anything but a
  // branch or a flower.
  SetParent(*slot.parent, slot.parent->IndexOf(slot));
  Init(Hub().loaders->colorLoader.GetData(CarriedColor(chosen), tipo), chosen);
  parent->RemovePlaceHolder(slot, *this);
}

std::vector<Link<PlaceHolder>> Piece::AllSlots() const {
  auto slots = placeHolder;
  slots.insert(slots.end(), alterPlaceHolder.begin(), alterPlaceHolder.end());
  return slots;
}

int Piece::IndexOf(const PlaceHolder& slot) const {
  // For a slot that isn't in `placeHolder`, such as one of the alternatives, this is the size of
  // the list.
  return static_cast<int>(std::find(placeHolder.begin(), placeHolder.end(), &slot) - placeHolder.begin());
}

/// A branch leaves no room for a leaf; anything else leaves room for nothing.
void Piece::CloseSlotsAround(PlaceHolder& taken) {
  for (const auto& slot : AllSlots()) {
    if (slot == &taken || taken.tipo != TipoPieza::branch || slot->tipo == TipoPieza::leaf) {
      slot->Disable();
      slot->used = true;
    }
  }
}

void Piece::RemovePlaceHolder(PlaceHolder& p, Piece& piece) {
  CloseSlotsAround(p);
  // The child is added before Over runs, so that it is lowered along with this piece.
  childs.emplace_back(piece);
  if (!IsTrunk(tipo)) {
    MoveTo(defaultLayer);
    Over();
  }
  if (IsTrunk(p.tipo)) SetActive(toDisable, false);
}

void Piece::EnablePlaceHolder(int pos, Piece& piece) {
  std::erase(childs, &piece);
  // The slots end up as if the piece had never been there: closed only by the children that remain.
  placeHolder.at(pos)->Disable();
  // This clears only the flag. A reopened slot stays hidden until one of the Enable methods shows
  // it.
  for (const auto& slot : AllSlots()) slot->used = false;
  for (const auto& child : childs) CloseSlotsAround(*placeHolder[child->SlotDigit()]);
}

bool Piece::BearsCurrentSeatsFruit() const {
  return color == PlayerColor::none || color == Hub().playerController->GetCurrentPlayer().color;
}

std::vector<Link<PlaceHolder>> Piece::GetPlaceHolders(TipoPieza kind, bool fruit) const {
  std::vector<Link<PlaceHolder>> free;
  for (const auto& slot : placeHolder) {
    if (slot->tipo == kind && !slot->used && slot->valid) free.push_back(slot);
  }
  if (kind != TipoPieza::flower || free.empty()) return free;

  // A fruit needs a piece without colour or in the current seat's own; a flower needs one left in
  // the reserve.
  const bool may =
      fruit ? BearsCurrentSeatsFruit() : Hub().playerController->GetCurrentPlayer().reserve.flower > 0;
  if (!may) free.clear();
  return free;
}

// A kind appears once for each open slot that has it, and `valid` plays no part here.
std::vector<TipoPieza> Piece::GetPlaceHolders() const {
  std::vector<TipoPieza> kinds;
  for (const auto& slot : placeHolder) {
    if (!slot->used) kinds.push_back(slot->tipo);
  }
  return kinds;
}

void Piece::EnablePlaceHolders(TipoPieza kind, bool zoom) {
  const bool flower = kind == TipoPieza::flower;
  // With the common colour not chosen, a flower can't go on another seat's piece, so its slots are
  // hidden whatever their kind.
  if (flower && !Hub().GamegUIController->GetCommonColor() && !BearsCurrentSeatsFruit()) {
    for (const auto& slot : placeHolder) slot->Disable();
  } else {
    const bool choosing = flower && tipo == TipoPieza::bud && !alterPlaceHolder.empty() &&
                          BearsCurrentSeatsFruit() && Hub().GamegUIController->IsSelected();
    for (const auto& slot : choosing ? alterPlaceHolder : placeHolder) {
      slot->Enable(kind, zoom);
      // The slots first take the piece's layer; if that is the lifted one, LetGo below brings
      // piece and slots down together.
      slot->SetLayer(GetLayer());
    }
  }
  if (IsLifted()) LetGo();
}

// Reaches this piece and its direct children, no deeper.
void Piece::EnablePlaceHoldersRecursive(TipoPieza lastTipo) {
  EnablePlaceHolders(lastTipo, false);
  for (const auto& child : childs) child->EnablePlaceHolders(lastTipo, false);
}

void Piece::EnableTrunks() {
  for (const auto& slot : placeHolder) {
    if (IsTrunk(slot->tipo)) slot->Enable();
  }
}

void Piece::DisableAll() {
  Disable();
  MoveTo(defaultLayer);
  for (const auto& slot : placeHolder) slot->SetLayer(defaultLayer);
}

void Piece::Disable() {
  if (IsLifted()) LetGo();
  for (const auto& slot : AllSlots()) slot->Disable();
}

void Piece::Disable(const PlaceHolder& ph) {
  for (const auto& slot : AllSlots()) {
    if (slot->used || slot == &ph) continue;
    slot->Disable();
    slot->SetLayer(GetLayer());
  }
}

void Piece::Store() {
  if (canvas) canvas->Destroy();
  // A null canvas marks the piece as stored: from then on neither it nor anything that it grows on
  // can be taken back.
  canvas = nullptr;
}

bool Piece::CanBeTakenBack() const {
  // One stored piece further out is enough to hold back the whole limb.
  return interactuable && canvas && parent &&
         std::ranges::all_of(childs, [](const auto& child) { return child->CanBeTakenBack(); });
}

// The check covers all descendants before anything changes, so a limb goes as a whole or not at
// all. Each child's own call removes it from `childs` by way of EnablePlaceHolder, which is what
// ends the loop.
void Piece::Clicked() {
  if (Hub().tutorialController || !CanBeTakenBack()) return;
  while (!childs.empty()) childs.front()->Clicked();

  // Destroying comes last, as the steps before it still need this piece's parent, id, kind and
  // colour.
  Store();
  parent->EnablePlaceHolder(SlotDigit(), *this);
  if (fromReserve) Hub().playerController->GetPlayer().AddItem(tipo, color);
  Hub().gameController->RemovePiece(*this);
  Hub().GamegUIController->StopZoomOut();
  Self().Destroy();
}

void Piece::DoFx(bool skip) {
  // The picture is hidden before the piece's object is switched on, so that it can't show ahead of
  // its effect.
  sprite->Self().SetActive(false);
  Self().SetActive(true);

  const Action reveal = [this] {
    sprite->Self().SetActive(true);
    // The count drops when the picture appears, also on the path that plays no effect.
    --Hub().fx;
  };
  if (Fx && !skip) {
    const bool fruit = tipo == TipoPieza::flower && color != PlayerColor::none;
    LogError("Flower!!!!");
    (fruit && FxAlter ? FxAlter : Fx)->PlayEffect(reveal);
  } else if (skip && skipFx) {
    skipFx->PlayEffect(reveal);
  } else {
    reveal();
  }
}

}  // namespace commonwood
