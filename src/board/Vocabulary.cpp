/*
 * Turns enumerators into names by using their number as an index, so each list below must keep the
 * order of its enumeration. Colours are read back by comparing with those same names.
 */
#include "board/Vocabulary.h"

#include <initializer_list>

namespace commonwood {
namespace {

template <typename Enum>
const char* NameOf(Enum value, std::initializer_list<const char*> names) {
  // A negative number becomes a huge one here, so the single comparison below catches both ends of
  // the range.
  const auto index = static_cast<size_t>(value);
  return index < names.size() ? names.begin()[index] : "";
}

}  // namespace

const char* ToString(TipoPieza kind) {
  return NameOf(kind, {"branch", "leaf", "trunk", "bud", "flower", "trunk2", "trunk3", "trunk4", "trunk5"});
}

const char* ToString(cardItem item) {
  return NameOf(item, {"branch", "bud", "flower", "leaf", "joker", "flute"});
}

const char* ToString(cardSpirit spirit) {
  return NameOf(spirit, {"dryade", "fauno", "naiade", "pegee", "none"});
}

const char* ToString(PlayerColor color) { return NameOf(color, {"red", "yellow", "blue", "purple", "none"}); }

const char* ToString(CardState state) {
  return NameOf(state, {"None", "Selectable", "Draw", "Discard", "Item", "Spirit"});
}

PlayerColor ToColor(std::string_view name) {
  // `none` needs no entry, since its name falls through to the same result.
  for (const auto color : {PlayerColor::red, PlayerColor::yellow, PlayerColor::blue, PlayerColor::purple}) {
    if (name == ToString(color)) return color;
  }
  return PlayerColor::none;
}

}  // namespace commonwood
