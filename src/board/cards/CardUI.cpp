/*
 * Fills an interface card from its record and reports clicks to whoever asked for them; a click
 * before that is ignored.
 */
#include "board/cards/CardUI.h"

#include "content/Region.h"
#include "engine/ui/Image.h"
#include "match/MainController.h"

namespace commonwood {

void CardUI::Init(std::string cardId) {
  id = std::move(cardId);
  const CardData& record = *Hub().loaders->cardLoader.GetCard(id);
  item->picture = record.item.image;
  BG->picture = record.fondo.imageGUI;
  spirit->picture = record.spirit.image;
  spirit->Self().SetActive(static_cast<bool>(record.spirit.image));
  // This pose is what SetNormal restores, also when the card is disabled, so the card should have
  // its layout before Init.
  scale = Self().localScale;
  rot = Self().localRotation;
}

void CardUI::OnClick() {
  if (selected) selected(*this);
}

void CardUI::Update() {
  if (!debug) return;
  if (std::exchange(setBig, false)) SetBig();
  if (std::exchange(release, false)) SetNormal();
}

void CardUI::SetBig() const {
  // Starts from the recorded scale, so enlarging twice doesn't compound.
  Self().localScale = scale * scaleFactor;
  Self().localRotation = TurnZ(0);
}

void CardUI::SetNormal() const {
  Self().localScale = scale;
  Self().localRotation = rot;
}

}  // namespace commonwood
