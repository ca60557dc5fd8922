#pragma once

#include <vector>

#include "Prelude.h"
#include "board/Vocabulary.h"

namespace engine {
class ParticleAttractor;
}

namespace commonwood {

class FXLauncher;
struct Player;

/// Aims and plays the effects that the rules wait on. Where a launcher is missing, the completion runs at
/// once, inside the call.
class FXController : public Component {
 public:
  Link<FXLauncher> playCardFx;
  /// One for each position in the river.
  std::vector<Link<FXLauncher>> drawFromRiverFx;
  Link<FXLauncher> playGrowFx, playGrowFxBot;
  Link<FXLauncher> playerHL;
  Link<FXLauncher> pieceTravel;
  Link<ParticleAttractor> atractorPiece;

  void PlayCardFX(Action completion);
  void PlayGrowFx(Action completion, bool bot);
  /// `target` is the river card, which may be destroyed right afterwards.
  void DrawFromRiverFx(Action completion, int position, Link<Object> target);
  /// Lights up the item on the seat's panel.
  void PlayerSetPieceFirst(Player& p, cardItem item, Action quitItem);
  /// The item flies from the seat's panel to the tree.
  void PlayerSetPieceSecond(Player& p, cardItem item, Action placeItem);

  void Awake() override;

 private:
  Vec3 Project(Link<Object> anchor) const;
  void MoveToPanel(FXLauncher& launcher, Player& p, cardItem item) const;
};

}  // namespace commonwood
