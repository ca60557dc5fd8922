#include "rules/Deck.h"

#include <fmt/format.h>

#include <charconv>

namespace commonwood {
namespace {

/// Branches are the commonest item and flowers the rarest; jokers and flutes come in sixes.
int Copies(int kind) { return kind < 16 ? 5 - kind / 4 : 6; }

}  // namespace

std::string CardId(int kind) { return fmt::format("Card_0{:02}", kind); }

int CardNumber(std::string_view id) {
  const std::string_view digits = id.substr(id.find('_') + 1);
  int number = -1;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

CardIds FullDeck() {
  CardIds deck;
  for (int kind = 0; kind < kCardKinds; ++kind) deck.insert(deck.end(), Copies(kind), CardId(kind));
  return deck;
}

}  // namespace commonwood
