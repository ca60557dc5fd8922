/*
 * Looks for its Image while it has none, then shows picture number id, or an empty one when out of
 * range.
 */
#include "content/SpriteChangerImage.h"

#include "content/Region.h"
#include "engine/ui/Image.h"
#include "match/MainController.h"

namespace commonwood {

void SpriteChangerImage::OnEnable() {
  if (!img) img = Self().GetBelow<Image>();
  Change();
}

void SpriteChangerImage::Change() {
  if (img) img->picture = Hub().loaders->spriteLoader.GetData(id);
}

}  // namespace commonwood
