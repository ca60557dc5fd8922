#pragma once

#include "Prelude.h"

namespace commonwood {

class PlaySound;

/// Shows what a play sets off: the figures that it wakes and the item that it takes from the reserve.
class PlayCardsFX : public Component {
 public:
  Link<Object> terra, aqua;
  /// Carries a LocateToPosition.
  Link<Object> item;
  Link<PlaySound> spiritSounds;

  void OnEnable() override;
};

}  // namespace commonwood
