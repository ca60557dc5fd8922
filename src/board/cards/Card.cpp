/*
 * Turns pointer events on a hand card into selection, enlargement and drags, and leaves the
 * drawing to a separate picture. Init creates that picture, so it must run before the pointer
 * methods, which use gr unchecked. A click flips the selection, tells the hand and then refreshes
 * the frame.
 */
#include "board/cards/Card.h"

#include "match/MainController.h"
#include "menus/PlaySound.h"
#include "presentation/InGameGuiController.h"

namespace commonwood {

void Card::Init(Callback onToggle, Vec3 fanPivot, const Camera& camera, Vec3 start, std::string cardId) {
  selected = std::move(onToggle);
  gr = Instantiate(prefab, App().SceneRoot());
  Deal(std::move(cardId), fanPivot, camera, gr->Self(), start);
  // cardId has been moved away by now, so the picture is filled from the card's own id.
  gr->Init(id, Self());
}

void Card::SetInteractuable(bool v, bool final) {
  SetSelectable(v);
  if (final) gr->SetNormal();
  if (!v) LogError("{}", id);
}

void Card::MoveTo(float dist, int pos) { MoveAlongRow(dist, zDistance * static_cast<float>(pos), pos); }

void Card::UpdateOrderInLayer(int i) const {
  if (gr) gr->UpdateOrderInLayer(i);
}

void Card::Release() const {
  if (!Time().Paused()) gr->SetNormal();
}

void Card::OnPointerEnter() {
  if (!Time().Paused() && !isSelected) gr->SetBig();
}

void Card::OnPointerExit() {
  if (Time().Paused()) return;
  over = false;
  if (!isSelected) gr->SetNormal();
}

void Card::OnClick() {
  if (Time().Paused()) return;
  if (!interactuable) {
    SoundBad->Play();
    return;
  }
  if (!over) return;
  isSelected = !isSelected;
  selected(*this);
  // Comes after the callback, so the frame reflects whatever interactuable the callback left
  // behind.
  gr->UpdateState(interactuable, isSelected);
  // It may have been put to rest since the pointer came.
  gr->SetBig();
  SoundGood->Play();
}

void Card::BeginDrag() {
  if (Time().Paused() || !isSelected || !Hub().GamegUIController->CanDrag()) return;
  dragging = true;
  Hub().GamegUIController->BeginDrag();
}

void Card::EndDrag() {
  // Testing the flag also clears it, so an accepted drag is ended at most once.
  if (!Time().Paused() && std::exchange(dragging, false)) Hub().GamegUIController->EndDrag();
}

}  // namespace commonwood
