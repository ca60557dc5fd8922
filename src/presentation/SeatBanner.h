#pragma once

#include "Prelude.h"
#include "engine/ui/Image.h"

namespace commonwood {

struct Player;

/// A banner about one seat: its avatar, and its name in the DinamicText on the same object.
class SeatBanner : public Component {
 public:
  Link<Image> avatar;

 protected:
  void Fill(const Player& seat) const;
};

}  // namespace commonwood
