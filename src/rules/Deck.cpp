#include "rules/Deck.h"

#include <fmt/format.h>

#include "platform/Strings.h"

namespace commonwood {
namespace {

/// Branches are the commonest item and flowers the rarest; jokers and flutes come in sixes.
int Copies(int kind) { return kind < 16 ? 5 - kind / 4 : 6; }

}  // namespace

std::string CardId(int kind) { return fmt::format("Card_0{:02}", kind); }

int CardNumber(std::string_view id) {
  return platform::ParseNumber<int>(id.substr(id.find('_') + 1)).value_or(-1);
}

CardIds FullDeck() {
  CardIds deck;
  for (int kind = 0; kind < kCardKinds; ++kind) deck.insert(deck.end(), Copies(kind), CardId(kind));
  return deck;
}

}  // namespace commonwood
