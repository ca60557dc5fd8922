#pragma once

#include <optional>
#include <string_view>

namespace commonwood {

inline constexpr int kTutorialEvents = 33;
inline constexpr int kFirstBranches = 12;

/// What a numbered event of the tutorial does.
enum class TutorialEvent {
  Initial,
  TerraAppears,
  AquaAppears,
  HandAndRiverAppear,
  SelectItemCards,
  HighlightRiver,
  SelectPairs,
  PlayCards,
  PlacePiece,
  WakeSpirits,
  UseSpirit,
  EnemyTurn,
  OfferRiver,
  SelectRiverCard,
  DrawRiverCards,
  Grow,
  End,
  Missing,
};

TutorialEvent EventOfNumber(int number);

/// Whether a spirit entry, such as "Terra_1", stands for the Terra figure; nothing when it can't be read.
std::optional<bool> NamesTerra(std::string_view entry);

}  // namespace commonwood
