#pragma once

#include <vector>

#include "rules/CardFace.h"
#include "rules/PlayState.h"
#include "rules/Room.h"

namespace commonwood {

/// How many cards of the hand could take part in some play: flutes, jokers, items with a free slot, and
/// cards that share their spirit with another.
int TestEnableCount(const CardFaces& hand, const std::vector<TipoPieza>& kinds);

/// Whether an odd number of the cards show the item, which a pair among them then can't buy. A joker may
/// stand for anything.
bool Excludes(const CardFaces& selected, cardItem item);

/// A play in the making, seen whole: answers which cards may join it.
struct Playability {
  PlayState state = {};
  CardFaces selected = {};
  CardFaces unselected = {};
  int riverCards = 0;  ///< River cards that count for the item.
  Room room = {};

  /// A pair must buy a piece that neither of its cards shows.
  bool CanPutPair(const CardFace& first, const CardFace& second) const;
  /// Some kind that neither the selection nor this card shows has a free spot.
  bool CanPair(const CardFace& card) const;
  /// The hand holds a card to complete a pair with this newly selected one.
  bool HasPair(const CardFace& card) const;

  /// Whether an unselected card may be selected next.
  bool TestEnable(const CardFace& card) const;
  /// While a pair is open, only its own cards and the flute may be put back.
  bool CanDeselect(const CardFace& card) const;

  /// The pieces the selection promises, before and after the cap by free spots.
  int GetItemsToPlace() const;
  int PlaceCount() const;

 private:
  bool HasRoom() const;
  bool HasPartner(const CardFace& card) const;
  bool JoinsOpenPair(const CardFace& card) const;
};

}  // namespace commonwood
