/*
 * Swaps the picture of a component on its own object for an asset from the current world's
 * packages: Target finds the Picture to overwrite, and Change leaves it alone when the asset is
 * absent.
 */
#include "content/SpriteChanger.h"

#include "content/AssetBundleLoader.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "match/MainController.h"

namespace commonwood {

namespace {

template <class Renderer>
Picture* PictureOf(const Object& object) {
  Renderer* renderer = object.Get<Renderer>();
  return renderer ? &renderer->picture : nullptr;
}

}  // namespace

std::string SpriteChanger::GeneratePath() const {
  // Indexed by BundleType, so the order must match: cardsTextures is 1 and gives "cardstextures".
  static constexpr const char* kPackages[] = {"cards", "cardstextures", "particles"};
  return Hub().GetWorld() + '/' + kPackages[static_cast<int>(bundleType)];
}

void SpriteChanger::Change() {
  Picture* target = Target();
  if (!target) return;
  if (Picture asset = AssetBundleLoader::LoadAsset(GeneratePath(), id)) *target = std::move(asset);
}

Picture* SpriteChanger::Target() const {
  const bool material = assetType == AssetType::material;
  switch (targetType) {
    case TargetType::image:
    case TargetType::rawImage: return PictureOf<Image>(Self());
    case TargetType::spriteRenderer: return PictureOf<SpriteRenderer>(Self());
    // Mesh and particle targets take a material only; with a sprite they give null, and Change
    // does nothing.
    case TargetType::meshRenderer: return material ? PictureOf<SpriteRenderer>(Self()) : nullptr;
    case TargetType::particles: return material ? PictureOf<ParticleSystem>(Self()) : nullptr;
  }
  return nullptr;
}

}  // namespace commonwood
