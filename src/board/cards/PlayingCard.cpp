#include "board/cards/PlayingCard.h"

#include "board/cards/FanLayout.h"
#include "content/Region.h"
#include "match/MainController.h"

namespace commonwood {

const CardData& PlayingCard::Record() const { return *Hub().loaders->cardLoader.GetCard(id); }

cardItem PlayingCard::GetItem() const { return Record().item.id; }

cardSpirit PlayingCard::GetSpirit() const { return Record().spirit.id; }

TipoPieza PlayingCard::GetRequired() const { return Record().item.tipo; }

void PlayingCard::Deal(std::string cardId, Vec3 fanPivot, const Camera& camera, Object& graphic, Vec3 start) {
  id = std::move(cardId);
  pivot = fanPivot;
  canvas->Self().layer = camera.cullingMask;
  graphic.localPosition = start;
  graphic.localScale = Self().WorldScale();
  SetSelectable(false);
}

void PlayingCard::SetSelectable(bool v) {
  // The pointer leaves a selected card enlarged, so it has to come down when it loses the selection.
  if (isSelected && !v) Graphic()->SetNormal();
  interactuable = v;
  isSelected = isSelected && v;
  Graphic()->UpdateState(interactuable, isSelected);
}

void PlayingCard::TranslateTo(float degrees) {
  TurnInFan(Self(), pivot, degrees);
  angle = degrees;
}

void PlayingCard::MoveAlongRow(float x, float z, int order) {
  Self().localPosition.x = x;
  Self().localPosition.z = z;
  canvas->order = order;
}

// The surface stretches up with a raised card but keeps its foot, so it never slips from under the pointer.
void PlayingCard::LateUpdate() {
  if (!Graphic()) return;
  const float lift = Graphic()->Lift();
  canvas->Box(kSize + Vec2(0, lift), {0, lift / 2});
}

void PlayingCard::OnDestroy() {
  if (Graphic()) Graphic()->Self().Destroy();
}

}  // namespace commonwood
