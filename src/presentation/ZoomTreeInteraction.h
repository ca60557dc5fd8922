#pragma once

#include "Prelude.h"
#include "engine/input/Listeners.h"

namespace commonwood {

class Piece;

/// On a collider: makes it a tap target for the tree zoom.
class ZoomTreeInteraction : public Component, public PointerListener {
 public:
  Link<Piece> parent;

  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerClick() override;
};

}  // namespace commonwood
