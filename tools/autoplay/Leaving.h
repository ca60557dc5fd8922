#pragma once

#include <array>

namespace driver {
class GameDriver;
}  // namespace driver

namespace autoplay {

/// The ways out of an online match.
enum class Way { PauseMenu, MainMenu, Window };
inline constexpr auto kWays = std::array{"pause menu", "main menu", "window"};

/// Leaves the match as a player would, by that way: the pause menu's Quit, its Leave for the main menu, or
/// the window. Without the server, "Connection lost" covers the pause menu, even once it is open, and its own
/// button is the way there is to the main menu. Gives the way taken.
Way LeaveMatch(driver::GameDriver& game, Way way, float patience);

/// The game has let go of the match, taken that way.
bool HasLeft(Way way);

}  // namespace autoplay
