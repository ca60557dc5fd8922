/*
 * Writes a seat's name and avatar to its banner, skipping whichever of the two widgets is absent.
 */
#include "presentation/SeatBanner.h"

#include "presentation/DinamicText.h"
#include "presentation/SeatLook.h"

namespace commonwood {

void SeatBanner::Fill(const Player& seat) const {
  if (auto* name = Self().Get<DinamicText>()) name->SetText(seat.GetNombre(), true);
  if (avatar) avatar->picture = AvatarOf(seat);
}

}  // namespace commonwood
