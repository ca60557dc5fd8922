/*
 * Runs a river card as two objects: the card itself lies in the row and takes the pointer, while
 * `gr`, created at the scene root, is what the player sees. Clicks flip the selection and report
 * it through `selected`. `PlayFX` starts a routine that ends in `FxAction`, which destroys the
 * card, and the base class then destroys the picture.
 */
#include "board/cards/RiverTarget.h"

#include "match/MainController.h"
#include "presentation/FXLauncher.h"
#include "presentation/InGameGuiController.h"

namespace commonwood {
namespace {

constexpr float kDepthStep = -0.01F;
constexpr float kLastBlinkSeconds = 0.5F;

}  // namespace

void RiverTarget::Init(Callback onToggle, Vec3 rowPivot, const Camera& camera, const Object& origin,
                       std::string cardId) {
  selected = std::move(onToggle);
  gr = Instantiate(prefab, App().SceneRoot());
  gr->Self().localRotation = origin.Rotation();
  Deal(std::move(cardId), rowPivot, camera, gr->Self(), origin.Position());
  gr->Init(id, Self());
}

void RiverTarget::SetInteractuable(bool v) {
  // From now on the pointer's leaving would no longer bring it down.
  if (interactuable && !v) Release();
  SetSelectable(v);
}

// Place 3 gives a depth of -0.03 and canvas order 3, so no two places share either.
void RiverTarget::MoveTo(float dist, int pos) {
  position = pos;
  MoveAlongRow(dist, kDepthStep * static_cast<float>(pos), pos);
}

void RiverTarget::OnPointerEnter() {
  if (interactuable && !isSelected) gr->SetBig();
}

void RiverTarget::OnPointerExit() {
  if (interactuable && !isSelected) gr->SetNormal();
}

void RiverTarget::OnClick() {
  if (!interactuable) return;
  isSelected = !isSelected;
  // The flag flips first, so the callback sees the new state; the picture is updated afterwards
  // and shows whatever the callback leaves in the flag.
  selected(*this);
  gr->UpdateState(interactuable, isSelected);
  // The pointer may have come before the card could be picked.
  gr->SetBig();
}

void RiverTarget::EndDrag() const {
  if (isSelected) Hub().GamegUIController->EndDrag();
}

void RiverTarget::PlayFX(int turno, Action whenGone) {
  action = std::move(whenGone);
  StartRoutine(Vanish(turno));
}

Routine RiverTarget::Vanish(int turno) {
  co_await Seconds(timeToBlink);
  gr->SetBlink(true);
  // With `freq` at 0.2, a `turno` of 3 adds 0.6 seconds, so cards taken together go one after
  // another.
  co_await Seconds(timeBlinking + freq * static_cast<float>(turno) + Chance().Float(min, max));
  co_await Seconds(kLastBlinkSeconds);
  gr->SetBlink(false);
  gr->DisableAll();
  // Only the picture is hidden so far: the card must live until the effect completes, because the
  // callback uses `this`.
  Fx->PlayEffect([this] { FxAction(); });
}

void RiverTarget::FxAction() {
  if (action) action();
  DestroyItem();
}

}  // namespace commonwood
