#pragma once

#include <vector>

#include "Prelude.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace commonwood {

class InGameGuiController;

/// What the rest of the match scene links to.
struct Hud {
  InGameGuiController& gui;
  Object& canvas;
  /// Starts hidden; ends the tree zoom.
  Button& exitZoom;
  /// The parts that leave the screen on the trigger "Out" and return on "In".
  std::vector<Link<Animator>> toDisable;
};

/// The interface of a match. The drag arrow, the spirit panels and the seats' effects are linked in
/// afterwards.
Hud BuildHud(Object& parent);

}  // namespace commonwood
