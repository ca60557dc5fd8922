/*
 * Moves the game to another region: the name and its loaders change first, then the background
 * sound is started and the live skins are changed.
 */
#include "content/RegionLoader.h"
#include "content/SpriteChangerImage.h"
#include "content/SpriteChangerRenderer.h"
#include "match/MainController.h"
#include "menus/AudioController.h"

namespace commonwood {
namespace {

/// Hidden skins take the new world when they are next shown.
template <class Skin>
void ChangeShown() {
  for (Skin* skin : App().Root().GetAllBelow<Skin>()) {
    if (skin->IsLive()) skin->Change();
  }
}

}  // namespace

void MainController::UpdateRegion(const std::string& v) {
  // Naming the current region again doesn't restart the sound.
  if (v == region) return;
  // Looked up before anything changes, so an unknown name leaves everything as it was.
  const Region* next = regionLoader->GetRegion(v);
  if (!next) {
    LogError("There is no region \"{}\"; staying in {}", v, region);
    return;
  }
  region = v;
  loaders = next;
  if (sounds) sounds->PlayBackGroundSound();
  ChangeShown<SpriteChangerImage>();
  ChangeShown<SpriteChangerRenderer>();
}

std::string MainController::GetWorld() const { return WorldName(region); }

}  // namespace commonwood
