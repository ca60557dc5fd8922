/*
 * Turns what the script and the counter hold, event numbers and spirit entries, into values that
 * the rest of the tutorial can switch on. The reader and the controller share this table, so an
 * entry is checked against the same event that later plays it.
 */
#include "tutorial/TutorialEvent.h"

#include <array>

#include "board/Vocabulary.h"
#include "platform/Strings.h"

namespace commonwood {

// The position in the table is the event's number. An entry too few would still build, and leave
// Initial at the end.
TutorialEvent EventOfNumber(int number) {
  using enum TutorialEvent;
  // clang-format off
  static constexpr std::array<TutorialEvent, kTutorialEvents> kEvents{
      /*  0 */ Initial, TerraAppears, AquaAppears, HandAndRiverAppear,
      /*  4 */ SelectItemCards, HighlightRiver, SelectPairs, PlayCards,
      /*  8 */ PlacePiece, PlacePiece, PlacePiece, PlacePiece, WakeSpirits, UseSpirit, EnemyTurn,
      /* 15 */ OfferRiver, SelectRiverCard, SelectRiverCard, DrawRiverCards, EnemyTurn,
      /* 20 */ Grow, EnemyTurn,
      /* 22 */ SelectItemCards, SelectItemCards, HighlightRiver, PlayCards,
      /* 26 */ PlacePiece, PlacePiece, WakeSpirits, UseSpirit, UseSpirit, PlacePiece, End};
  // clang-format on
  return number >= 0 && number < kTutorialEvents ? kEvents[number] : Missing;
}

std::optional<bool> NamesTerra(std::string_view entry) {
  const std::vector<std::string> parts = platform::Split(entry, '_');
  const std::optional<int> spirit = parts.size() > 1 ? platform::ParseNumber<int>(parts[1]) : std::nullopt;
  if (!spirit) return std::nullopt;
  // Only the number after the underscore counts: "Terra_1" is judged by its 1.
  return *spirit < static_cast<int>(cardSpirit::naiade);
}

}  // namespace commonwood
