/*
 * Runs one slot of a piece: shows it when its kind is wanted, lifts it under a finger and reports
 * a click to the hub. The layer of its first picture is the record of whether it is lifted, so
 * SetLayer goes before Over, which passes the state on to the parent piece. Once a slot is used,
 * Over and HighLight do nothing.
 */
#include "board/tree/PlaceHolder.h"

#include "board/PlayerController.h"
#include "board/tree/Piece.h"
#include "board/tree/Placer.h"
#include "content/Region.h"
#include "engine/input/InputState.h"
#include "match/MainController.h"
#include "presentation/InGameGuiController.h"
#include "presentation/InputController.h"

namespace commonwood {

void PlaceHolder::FindSprites() {
  const auto found = Self().GetAllBelow<SpriteRenderer>();
  sprite.assign(found.begin(), found.end());
}

void PlaceHolder::SetParent(Piece& piece) {
  parent = piece;
  FindSprites();
  // Each call subtracts the piece's order again, so a slot should be adopted just once.
  for (const auto& picture : sprite) picture->order -= piece.sprite->order;
}

void PlaceHolder::Enable(TipoPieza t, bool zoom) {
  if (used) return Disable();
  if (zoom && tipo == t) Hub().inputController->DoZoom(Self());
  // A leaf needs a parent without children; the other kinds only have to match.
  Self().SetActive(tipo == t && (tipo != TipoPieza::leaf || parent->childs.empty()));

  if (tipo == TipoPieza::flower && sprite.size() == 1) {
    const bool common = Hub().GamegUIController->GetCommonColor();
    // The common flower has no colour of its own, any other shows the player's.
    const PlayerColor color = common ? PlayerColor::none : Hub().playerController->GetPlayer().color;
    sprite.front()->picture = Hub().loaders->colorLoader.GetPlaceHolder(color, tipo);
  }
}

void PlaceHolder::Enable() {
  if (used) return;
  Self().SetActive(true);
  valid = true;
  if (btn) btn->interactable = true;
}

void PlaceHolder::SetLayer(SortingLayer n) {
  // This must leave at least one picture, since IsLifted and Over read the first.
  if (sprite.empty()) FindSprites();
  for (const auto& picture : sprite) picture->sortingLayer = n;
}

void PlaceHolder::Clicked() {
  if (alter || !MainController::Instance || used || !valid) return;
  // The lift is undone while the slot is still unused, because Over returns early afterwards and
  // the path would stay lifted.
  SetLayer(parent->defaultLayer);
  Over();
  if (!Hub().inputController->GetPHSelection()) return;

  Hub().PlaceHolderSelected(*this);
  // The trunk's slot stays until the growth effect has put its piece there.
  if (!IsTrunk(tipo)) Disable();
}

bool PlaceHolder::ValidPosition() const {
  const Vec3 at = Self().Position();
  // The bounds are exclusive, so a slot exactly on an edge doesn't count as inside.
  return at.x > minx && at.x < maxx && at.y > miny && at.y < maxy;
}

void PlaceHolder::Set() {
  Placer::Instance->MakePieceAt(*this);
  Disable();
}

bool PlaceHolder::IsLifted() const { return sprite.front()->sortingLayer == parent->overLayer; }

void PlaceHolder::Over() {
  if (used) return;
  // On a trunk the slot is lifted alone, without dimming what is around it.
  if (!IsTrunk(parent->tipo)) parent->SetOverFromChild(sprite.front()->sortingLayer, *this);
  HighLight(IsLifted());
  Hub().PlaceHolderOver(*this, IsLifted());
}

void PlaceHolder::HighLight(bool v) {
  if (!used) SetActive(highlight, v);
}

void PlaceHolder::SetAlphas(bool v) {
  // Unlike a piece, which fades to half, a dimmed slot vanishes, and neither its button nor its
  // object takes the pointer.
  for (const auto& picture : sprite) picture->color.a = v ? 0 : 1;
  if (btn) btn->SetEnabled(!v);
  Self().takesPointer = !v;
}

void PlaceHolder::OnPointerEnter() {
  if (Input().Touches().empty() || IsTrunk(tipo)) return;
  // Outside test mode a slot reacts only while one may be chosen.
  if (!Hub().test && !Hub().inputController->GetPHSelection()) return;
  SetLayer(parent->overLayer);
  Over();
  // A raised finger ends the hover even if no exit event comes.
  StartRoutine(WaitingTouch());
}

Routine PlaceHolder::WaitingTouch() {
  co_await Until([] { return Input().Touches().empty(); });
  OnPointerExit();
}

void PlaceHolder::OnPointerExit() {
  if (!used) LetGo();
}

void PlaceHolder::OnDisable() {
  // Hiding a lifted slot lowers the path with it. A dying one is left alone, as LetGo reaches into
  // the parent.
  if (!Self().IsDying()) LetGo();
}

void PlaceHolder::LetGo() {
  // After the first call the slot is no longer lifted, so exit, routine and disabling may all end
  // up here; only test mode repeats the work.
  if (IsTrunk(tipo) || !(IsLifted() || Hub().test)) return;
  SetLayer(parent->defaultLayer);
  Over();
}

}  // namespace commonwood
