/*
 * Derives a seat's avatar, tinted in the seat's colour, and the name to show for it.
 */
#include "presentation/SeatLook.h"

#include "content/Region.h"
#include "localization/Translate.h"
#include "match/MainController.h"

namespace commonwood {

Picture AvatarOf(const Player& seat) {
  return Hub().loaders->colorLoader.GetAvatar(seat.avatar).Coloured(Hub().GenColor(seat.color));
}

std::string ShownName(const Player& seat) {
  // Only a tutorial replaces names: bots get the fixed one, other seats "You".
  if (!Hub().tutorialController) return seat.GetNombre();
  return seat.IsBot() ? kTutorialOpponent : Translate::Text("You"_tr);
}

}  // namespace commonwood
