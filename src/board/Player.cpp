/*
 * Takes one copy of a card out of the hand, passing over an id it lacks, and credits pieces other
 * than trunks to the reserve.
 */
#include "board/Player.h"

#include <algorithm>

namespace commonwood {

void Player::RemoveCard(const std::string& card) {
  if (const auto found = std::ranges::find(hand, card); found != hand.end()) hand.erase(found);
}

void Player::AddItem(TipoPieza tipo, PlayerColor pieceColor) {
  if (!IsTrunk(tipo)) ++reserve.Counter(tipo, pieceColor == PlayerColor::none);
}

}  // namespace commonwood
