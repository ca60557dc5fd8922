#pragma once

#include <vector>

#include "Prelude.h"
#include "board/Vocabulary.h"
#include "engine/render/Picture.h"

namespace commonwood {

/// The pictures of pieces and slots by kind and colour, and the avatars. A miss is an empty picture.
struct ColorLoader {
  struct FichaColor {
    PlayerColor color = PlayerColor::none;
    Picture sprite;
  };

  struct tipoColor {
    TipoPieza ficha = TipoPieza::branch;
    std::vector<FichaColor> color;
  };

  std::vector<tipoColor> tipos;
  std::vector<tipoColor> placeHolders;
  std::vector<FichaColor> avatares;

  Picture GetData(PlayerColor color, TipoPieza pieza) const;
  Picture GetPlaceHolder(PlayerColor color, TipoPieza pieza) const;
  Picture GetAvatar(int avatar) const;
};

}  // namespace commonwood
