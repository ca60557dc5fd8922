#pragma once

#include "Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace commonwood {

/// Shows the item emblem of a card in the Image on its object.
class SpriteItemMaterial : public Component {
 public:
  explicit SpriteItemMaterial(std::string id) : id(std::move(id)) {}

  /// A card id.
  std::string id;
  Link<Image> img;

  void Change();
  void OnEnable() override;
};

}  // namespace commonwood
