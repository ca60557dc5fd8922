#pragma once

#include "Prelude.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace commonwood {

/// Shows one of the current region's pictures in the SpriteRenderer on its object. A collider that traces
/// that renderer follows the new picture by itself.
class SpriteChangerRenderer : public Component {
 public:
  explicit SpriteChangerRenderer(int id) : id(id) {}

  int id;
  Link<SpriteRenderer> renderer;

  void Change();
  void OnEnable() override;
};

}  // namespace commonwood
