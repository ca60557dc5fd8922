/*
 * Copies a card's item picture into the Image at each enabling; an unknown card id leaves the old
 * picture standing.
 */
#include "content/SpriteItemMaterial.h"

#include "content/Region.h"
#include "engine/ui/Image.h"
#include "match/MainController.h"

namespace commonwood {

void SpriteItemMaterial::OnEnable() {
  if (!img) img = Self().Get<Image>();
  Change();
}

void SpriteItemMaterial::Change() {
  const CardData* card = Hub().loaders->cardLoader.GetCard(id);
  if (img && card) img->picture = card->item.image;
}

}  // namespace commonwood
