/*
 * Looks up pictures by kind and then by colour, with one search shared by pieces and slots.
 */
#include "content/ColorLoader.h"

#include "content/Lookup.h"

namespace commonwood {
namespace {

Picture Find(const std::vector<ColorLoader::tipoColor>& entries, PlayerColor color, TipoPieza pieza) {
  for (const auto& entry : entries) {
    if (entry.ficha != pieza) continue;
    // A kind that lacks the colour does not end the search, so a later entry of the same kind can
    // still supply it.
    if (const auto* found = FirstWith(entry.color, &ColorLoader::FichaColor::color, color))
      return found->sprite;
  }
  return {};
}

}  // namespace

Picture ColorLoader::GetData(PlayerColor color, TipoPieza pieza) const { return Find(tipos, color, pieza); }

Picture ColorLoader::GetPlaceHolder(PlayerColor color, TipoPieza pieza) const {
  return Find(placeHolders, color, pieza);
}

Picture ColorLoader::GetAvatar(int avatar) const { return EntryAt(avatares, avatar).sprite; }

}  // namespace commonwood
