/*
 * Glides a picture after its card and colours its frame. Follow records the present pose and sets
 * the target; from then on Update eases that resting pose towards the card and lays the
 * enlargement over it. UpdateState derives state from the selection and the game's phase, and
 * state decides both the frame's colour and how far an enlarged card rises. SetBig and SetNormal
 * only set flags for the next Update.
 */
#include "board/cards/CardGraphic.h"

#include "engine/animation/Curve.h"
#include "match/MainController.h"
#include "presentation/InGameGuiController.h"

namespace commonwood {
namespace {

constexpr float kRiseRate = 18;
/// A card under the pointer rises less than a selected one, so that the two are never confused.
constexpr float kHoverRise = 0.45F;
constexpr float kEnlargedDepth = -0.1F;

/// The frame of a selected card, in the phases that have one.
std::optional<CardState> SelectedFrame(InGameGuiController::State phase) {
  using enum InGameGuiController::State;
  switch (phase) {
    case Draw:
    case Final:
    case Spirit: return CardState::Draw;
    case PlayItem: return CardState::Item;
    case PlaySpirit: return CardState::Spirit;
    case Discard: return CardState::Discard;
    default: return std::nullopt;
  }
}

}  // namespace

void CardGraphic::Follow(Object& card) {
  target = card;
  toTarget = true;
  pos = Self().localPosition;
  scale = Self().localScale;
  rot = Self().localRotation;
}

void CardGraphic::ShowEmblems(const Picture& itemEmblem, const Picture& spiritEmblem) const {
  if (item) item->picture = itemEmblem;
  if (!spirit) return;
  spirit->picture = spiritEmblem;
  // A card whose spirit has no picture gets the whole emblem object hidden.
  spirit->Self().SetActive(static_cast<bool>(spiritEmblem));
}

void CardGraphic::UpdateState(bool interactuable, bool selected) {
  if (interactuable && selected) {
    // A phase without a frame of its own keeps the present state, so a selectable card goes on
    // showing its selectable frame.
    state = SelectedFrame(Hub().GamegUIController->state).value_or(state);
  } else {
    state = interactuable ? CardState::Selectable : CardState::None;
  }
  UpdateFrame();
}

Color CardGraphic::FrameColor() const {
  switch (state) {
    case CardState::Selectable: return Selectable;
    case CardState::Draw: return Draw;
    case CardState::Discard: return Discard;
    case CardState::Item: return Items;
    case CardState::Spirit: return Spirits;
    case CardState::None: break;
  }
  return kClear;
}

void CardGraphic::UpdateFrame() {
  Frame->SetActive(state != CardState::None);
  Frame->Get<SpriteRenderer>()->color = FrameColor();
}

void CardGraphic::SetNormal() {
  big = false;
  // Update does nothing without this flag, so a picture that an effect had taken over could not
  // glide back to rest.
  toTarget = true;
}

float CardGraphic::WantedRise() const {
  if (!big) return 0;
  return ShowsSelected() ? 1 : kHoverRise;
}

void CardGraphic::Start() {
  if (TutorialShader && Hub().tutorialController) Frame->Get<SpriteRenderer>()->picture = TutorialShader;
}

void CardGraphic::Update() {
  if (debug) RunTestSwitches();
  if (!toTarget || !target) return;

  // The resting pose glides on beneath an enlarged card, which would otherwise hang wherever the pointer
  // had caught it.
  const float step = Approach(speed, Time().delta);
  pos = Lerp(pos, target->Position(), step);
  rot = glm::slerp(rot, target->Rotation(), step);
  rise = Lerp(rise, WantedRise(), Approach(kRiseRate, Time().delta));

  // With scaleFactor 2, a hovered card settles at rise 0.45 and growth 1.45, a selected one at
  // rise 1 and twice its size.
  const float growth = Lerp(1.F, scaleFactor, rise);
  // Worked out afresh from the resting pose in each frame; adding to the last local position would
  // pile the rise up.
  Self().localPosition = pos + Vec3(0, positionIncrement * scale.x, kEnlargedDepth) * rise;
  Self().localScale = scale * Vec3(growth, growth, 1);
  Self().localRotation = glm::slerp(rot, TurnZ(0), rise);
}

void CardGraphic::RunTestSwitches() {
  if (std::exchange(enableFrame, false)) UpdateFrame();
  if (std::exchange(setBig, false)) SetBig();
  if (std::exchange(release, false)) SetNormal();
}

}  // namespace commonwood
