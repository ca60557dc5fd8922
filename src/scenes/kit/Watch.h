#pragma once

#include <functional>

#include "scenes/kit/Widget.h"

// Steps for Widget::With that poll the game's state, so that nothing has to announce its changes.
namespace commonwood::kit {

/// Runs when the widget is shown, and late in every frame while it is.
Widget::Step EachFrame(Widget::Step step);
Widget::Step ShownWhen(std::function<bool()> condition);
/// Of the first button on or below the widget.
Widget::Step UsableWhen(std::function<bool()> condition);
/// The key of the first label on or below the widget.
Widget::Step Saying(std::function<std::string()> key);

}  // namespace commonwood::kit
