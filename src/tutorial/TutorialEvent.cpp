#include "tutorial/TutorialEvent.h"

#include <array>
#include <charconv>

#include "board/Vocabulary.h"

namespace commonwood {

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

std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::optional<bool> NamesTerra(std::string_view entry) {
  const std::size_t underscore = entry.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  entry.remove_prefix(underscore + 1);
  const std::optional<int> spirit = WholeNumber(entry.substr(0, entry.find('_')));
  if (!spirit) return std::nullopt;
  return *spirit < static_cast<int>(cardSpirit::naiade);
}

}  // namespace commonwood
