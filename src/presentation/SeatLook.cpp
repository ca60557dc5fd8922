#include "presentation/SeatLook.h"

#include "content/Region.h"
#include "match/MainController.h"

namespace commonwood {

Color SeatColor(PlayerColor color) { return Hub().GenColor(static_cast<int>(color)); }

Picture AvatarOf(const Player& seat) {
  return Hub().loaders->colorLoader.GetAvatar(seat.avatar).Coloured(SeatColor(seat.color));
}

}  // namespace commonwood
