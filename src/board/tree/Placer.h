#pragma once

#include <vector>

#include "Prelude.h"
#include "board/Vocabulary.h"

namespace commonwood {

class Piece;
class PlaceHolder;
struct PieceTemplate;

/// The registry of the tree's pieces, and the questions that concern all of them.
class Placer : public Component {
 public:
  static inline Link<Placer> Instance;

  /// In the order of placing; the root trunk comes first.
  std::vector<Link<Piece>> pieces;
  int trunks = 1;
  /// The scene's way of turning a fresh object into a piece.
  std::function<Piece&(const PieceTemplate&, Object& self)> buildPiece;

  void Awake() override { Instance = this; }

  void AddPiece(Piece& piece);
  /// A registered piece of the slot's kind, in the slot's place, that has yet to be grafted.
  Piece& MakePieceAt(const PlaceHolder& slot);
  void Remove(Piece& piece);
  /// Changes whenever a piece comes or goes.
  int Revision() const { return revision; }
  /// The piece placed last.
  Piece& GetPiece() const { return *pieces.back(); }
  /// Empty when the region has no such template.
  Prefab<Piece> GetPrefab(TipoPieza tipo) const;

  std::vector<Link<PlaceHolder>> GetPlaceHolders(TipoPieza tipo, bool fruit) const;
  /// The kinds that the current seat can still place somewhere.
  std::vector<TipoPieza> GetPieces() const;
  /// The kind of the next trunk piece; `trunk` once the tree has its full height.
  TipoPieza GetTrunkLevel() const;
  /// The kind of the top trunk piece.
  TipoPieza GetCurrentTrunkLevel() const;

  void DisableAll();
  void EnablePieces(TipoPieza tipo, bool zoom);
  void EnablePieces(int tipo) { EnablePieces(static_cast<TipoPieza>(tipo), false); }
  void EnableTrunk();
  void Disable();

 private:
  int revision = 0;
};

}  // namespace commonwood
