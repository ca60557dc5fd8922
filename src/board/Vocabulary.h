#pragma once

#include <string_view>

// The words the whole game speaks. The numbers travel in saves and match records, so they are fixed.
namespace commonwood {

/// A kind of tree piece, and of the slot that takes it.
enum class TipoPieza { branch, leaf, trunk, bud, flower, trunk2, trunk3, trunk4, trunk5 };

/// The item printed on a card. Its order differs from TipoPieza's: convert by name, never by number.
enum class cardItem { branch, bud, flower, leaf, joker, flute };

/// The spirit printed on a card: two of the Terra kind, then two of the Aqua kind.
enum class cardSpirit { dryade, fauno, naiade, pegee, none };

/// The colour of a seat or a piece; `none` marks a common piece.
enum class PlayerColor { red, yellow, blue, purple, none };

/// The frame shown on a hand or river card.
enum class CardState { None, Selectable, Draw, Discard, Item, Spirit };

constexpr bool IsTrunk(TipoPieza kind) { return kind == TipoPieza::trunk || kind >= TipoPieza::trunk2; }

/// The enumerator's name as written above; empty for a number outside the enumeration.
const char* ToString(TipoPieza kind);
const char* ToString(cardItem item);
const char* ToString(cardSpirit spirit);
const char* ToString(PlayerColor color);
const char* ToString(CardState state);

/// The colour of that name; any other text is `none`.
PlayerColor ToColor(std::string_view name);

}  // namespace commonwood
