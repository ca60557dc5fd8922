#include "presentation/SeatLook.h"

#include "content/Region.h"
#include "match/MainController.h"

namespace commonwood {

Picture AvatarOf(const Player& seat) {
  return Hub().loaders->colorLoader.GetAvatar(seat.avatar).Coloured(Hub().GenColor(seat.color));
}

}  // namespace commonwood
