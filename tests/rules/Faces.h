/*
 * Turns short words into the cards, ids and rooms that the rules tests pass around. A list of
 * names is split at white space and each word becomes one card, whose id is what hands and piles
 * are compared by. A room is built from plain numbers of spots.
 */
#pragma once

#include <sstream>
#include <string>

#include "rules/CardFace.h"
#include "rules/Deck.h"
#include "rules/Room.h"

namespace commonwood {

/// A card by name: "joker", "flute", or an item and its spirit's initial, as in "leaf-d".
inline CardFace Face(const std::string& name) {
  if (name == "joker") return {CardId(16), cardItem::joker};
  if (name == "flute") return {CardId(17), cardItem::flute};
  // The spirit's number is the last letter's position in "dfnp", so "bud-n" gives 2.
  const int spirit = static_cast<int>(std::string_view("dfnp").find(name.back()));
  // The search has no end of its own, so the name must begin with a placeable item.
  int row = 0;
  while (!name.starts_with(ToString(kPlaceableItems[row]))) ++row;
  const cardItem item = kPlaceableItems[row];
  // Each item owns four ids in a row: row 1 with spirit 2 gives 1 * 4 + 2 = 6.
  return {CardId(row * 4 + spirit), item, static_cast<cardSpirit>(spirit), ItemToPiece(item)};
}

inline CardFaces Faces(const std::string& names) {
  CardFaces cards;
  std::istringstream words(names);
  for (std::string name; words >> name;) cards.push_back(Face(name));
  return cards;
}

inline CardIds Ids(const CardFaces& cards) {
  CardIds ids;
  for (const CardFace& card : cards) ids.push_back(card.id);
  return ids;
}

inline Room Spots(int branch, int leaf, int bud, int flower, int blossoms = 4) {
  Room room{branch, leaf, bud, flower, blossoms, {}};
  // The kinds come last because Takes judges by the counts already set.
  for (const cardItem item : kPlaceableItems) {
    if (room.Takes(item)) room.kinds.push_back(ItemToPiece(item));
  }
  return room;
}

}  // namespace commonwood
