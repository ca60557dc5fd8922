#pragma once

#include "Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace commonwood {

/// Shows one of the current region's pictures in the Image on or below its object.
class SpriteChangerImage : public Component {
 public:
  explicit SpriteChangerImage(int id) : id(id) {}

  int id;
  Link<Image> img;

  void Change();
  void OnEnable() override;
};

}  // namespace commonwood
