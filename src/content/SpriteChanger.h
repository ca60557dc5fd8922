#pragma once

#include "Prelude.h"
#include "engine/render/Picture.h"

namespace commonwood {

/// Takes the look of the renderer on its object from the current world's packages, each time it is enabled.
class SpriteChanger : public Component {
 public:
  enum class BundleType { cards, cardsTextures, particles };
  enum class AssetType { sprite, material };
  /// A raw image is an Image here, and a mesh a SpriteRenderer.
  enum class TargetType { image, rawImage, spriteRenderer, meshRenderer, particles };

  SpriteChanger(BundleType bundleType, AssetType assetType, TargetType targetType, std::string id)
      : bundleType(bundleType), assetType(assetType), targetType(targetType), id(std::move(id)) {}

  BundleType bundleType;
  AssetType assetType;
  TargetType targetType;
  /// The asset's name inside the package.
  std::string id;

  /// The package, such as "world1/cards".
  std::string GeneratePath() const;
  /// An asset that isn't there leaves the look as it is.
  void Change();

  void OnEnable() override { Change(); }

 private:
  Picture* Target() const;
};

}  // namespace commonwood
