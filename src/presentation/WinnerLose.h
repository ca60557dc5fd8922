#pragma once

#include <string>

#include "Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace commonwood {

class PlaySound;

/// The panel that ends a match: won, lost or drawn.
class WinnerLose : public Component {
 public:
  Link<Image> image;
  Picture win, lose, draw;
  /// The headline and the line under it. "%P%" stands for the winner.
  Link<Text> text, reason;
  std::string winText, loseText, drawText;
  std::string winReason, loseReason, drawReason;
  Link<PlaySound> winSound, loseSound;

  void OnEnable() override;
};

}  // namespace commonwood
