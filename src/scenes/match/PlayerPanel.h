#pragma once

#include "Prelude.h"

namespace commonwood {

class EnemyGuiController;

inline constexpr Vec2 kPlayerPanelSize{200, 100};

/// A seat's panel, at the top of `holder`, which should be kPlayerPanelSize large. Binding the panel shows
/// the holder. It lets the pointer through, and has no Token until the scene gives it one.
EnemyGuiController& BuildPlayerPanel(Object& holder);

}  // namespace commonwood
