/*
 * Links to its object's SpriteRenderer if need be and sets the numbered picture at each enabling;
 * a number outside the table empties it.
 */
#include "content/SpriteChangerRenderer.h"

#include "content/Region.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MainController.h"

namespace commonwood {

void SpriteChangerRenderer::OnEnable() {
  if (!renderer) renderer = Self().Get<SpriteRenderer>();
  Change();
}

void SpriteChangerRenderer::Change() {
  if (renderer) renderer->picture = Hub().loaders->spriteLoader.GetData(id);
}

}  // namespace commonwood
