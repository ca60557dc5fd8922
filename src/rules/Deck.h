#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace commonwood {

using CardIds = std::vector<std::string>;

constexpr int kCardKinds = 18;
constexpr int kDeckSize = 68;
constexpr int kStartingHand = 3;
constexpr int kHandLimit = 6;
constexpr int kRiverSize = 4;

/// "Card_000" to "Card_017".
std::string CardId(int kind);

/// The number in a card's id, by which bots rank cards; -1 when there is none.
int CardNumber(std::string_view id);

/// All the cards of a match, kind after kind.
CardIds FullDeck();

}  // namespace commonwood
