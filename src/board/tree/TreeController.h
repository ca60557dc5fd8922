#pragma once

#include <vector>

#include "Prelude.h"
#include "board/Vocabulary.h"

namespace commonwood {

class Piece;
class PlaceHolder;
class Placer;

/// The rules' handle on the tree: places pieces, and keeps other seats' pieces hidden until their effect.
class TreeController : public Component {
 public:
  Link<Placer> placer;
  /// The hidden pieces, oldest first.
  std::vector<Link<Piece>> toFx;
  /// How many of them an effect is already travelling to.
  int pos = 0;

  /// A chain of three common branches sprouts on each free branch slot of the newest piece.
  void GenerateInitialTree();
  /// Nothing placed so far can be taken back any more.
  void StorePieces();
  void GrowAction();
  /// The current seat places a piece, which the caller has taken from its reserve.
  Piece& SetPiece(PlaceHolder& slot);
  /// A piece from a record, the tutorial's script or a bot's play.
  void SetPiece(PlaceHolder& slot, PlayerColor color, bool grow);
  void Remove(Piece& piece);

  void DisablePlaceHolders();
  /// Shows the free slots of that kind.
  void PlaceItem(TipoPieza pieza);
  std::vector<TipoPieza> GetCurrentPiezas() const;
  std::vector<Link<PlaceHolder>> GetPlaceHolders(TipoPieza pieza, bool fruit) const;
  TipoPieza GetTrunkLevel() const;
  /// The free slots for the next trunk piece.
  std::vector<Link<PlaceHolder>> GetTrunkPrefab() const;
  const std::vector<Link<Piece>>& GetPieces() const;
  static bool IsTrunk(TipoPieza piece) { return commonwood::IsTrunk(piece); }

  /// Where the next travelling effect should land: the next hidden piece, or else the newest piece.
  Object& GetFx();
  /// Reveals the oldest hidden piece.
  void DoFx(bool skip);
  void ShowTreeZoomHighlight(bool v);

 private:
  void HideUntilRevealed(Piece& piece);
};

}  // namespace commonwood
