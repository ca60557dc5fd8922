#pragma once

#include "Prelude.h"
#include "board/Vocabulary.h"

namespace commonwood {

class Piece;
class PlaceHolder;

/// Walks the tutorial's script.
class TutorialController : public Component {
 public:
  bool showFx = false;
  cardItem item = cardItem::branch;

  void InitialState() {}
  void DisableSceneObjects() {}
  void ToPlace() {}

  void SetPiece(PlaceHolder& /*slot*/) {}
  std::vector<Link<Piece>> GetPieces() const { return {}; }
  void ToDiscard() {}
  void FinishGrow() {}
  void PlayedItems() {}
  void PlaySpirits() {}
  void SelectedSpirits() {}
};

}  // namespace commonwood
