/*
 * Finds a seat's avatar by searching a list of colour and picture pairs.
 */
#pragma once

#include <vector>

#include "Prelude.h"
#include "board/Vocabulary.h"
#include "content/Lookup.h"
#include "engine/render/Picture.h"

namespace commonwood {

/// An avatar for each seat colour.
struct AvatarLoader {
  struct tipoColor {
    PlayerColor color = PlayerColor::none;
    Picture avatar;
  };

  std::vector<tipoColor> avatares;

  // A colour without an entry gives an empty picture, not an error.
  Picture GetData(PlayerColor color) const {
    const tipoColor* entry = FirstWith(avatares, &tipoColor::color, color);
    return entry ? entry->avatar : Picture{};
  }
};

}  // namespace commonwood
