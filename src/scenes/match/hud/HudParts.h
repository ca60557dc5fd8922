#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "presentation/InGameGuiController.h"
#include "presentation/PieceVariant.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Watch.h"
#include "scenes/match/PlayerPanel.h"

namespace commonwood {

/// Between the edge of the window and what stands along it.
inline constexpr float kHudMargin = 14;
/// The corner beside the own panel where the player gives orders. It lies below every slot of the tree.
inline constexpr Vec2 kDockSize{200, 152};

/// Each adds its part of the interface to a canvas and links it to the controller. The seats come first.
void BuildSeats(Object& canvas, InGameGuiController& gui, std::vector<Link<Animator>>& sliders);
void BuildDock(Object& canvas, InGameGuiController& gui);
void BuildPlaceItems(Object& dock, InGameGuiController& gui);
void BuildPrompts(Object& canvas, Object& dock, const InGameGuiController& gui);
void BuildBanners(Object& canvas, InGameGuiController& gui);
void BuildTurnDialogs(Object& canvas, InGameGuiController& gui);
void BuildMatchDialogs(Object& canvas, InGameGuiController& gui);

/// A paper sheet for the dock, with its content in a column.
kit::Widget DockSheet(kit::Widgets content);
/// A modal message under an icon, with its buttons in a row.
kit::Widget Alert(std::string name, const std::string& icon, std::string title, std::string text,
                  kit::Widgets buttons);

}  // namespace commonwood
