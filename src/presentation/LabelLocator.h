#pragma once

#include <vector>

#include "Prelude.h"
#include "presentation/PieceVariant.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace commonwood {

struct Player;

/// Shows which piece the next click puts on the tree, and lets the player choose where the reserve holds
/// two variants: common or own branch, fruit or common flower.
class LabelLocator : public Component {
 public:
  /// The marker, and where it stands for each PieceVariant and while there is a choice.
  Link<Object> label, decisionPosition;
  std::vector<Link<Object>> positions;
  /// The picture and name of each PieceVariant.
  std::vector<Link<Object>> cards;

  Link<Object> decision, LeftSelected, RightSelected;
  Link<Button> Left, Right;

  /// While there is a choice: the left one is taken. That is the common branch, but the fruit.
  bool Common = false;
  /// Neither fruit nor flower has been chosen yet.
  bool inDecision = false;
  /// The choice on offer is between fruit and flower.
  bool fruit = false;

  void OnEnable() override { Common = false; }
  void OnDisable() override;

  /// With `reset`, a choice that was made is asked again.
  void Locate(bool reset);
  bool CommonColor() const { return fruit != Common; }
  void SetCommonColor(bool v) { Common = v; }
  bool IsSelected() const { return inDecision; }
  /// Takes the right choice, or the left.
  void SetColor(bool v);
  void InitForFlowerFruit();

 private:
  void LocateBranch(const Player& seat, bool reset);
  void LocateFlower(const Player& seat, bool reset);
  void ShowOnly(PieceVariant variant, PlayerColor color);
  void Offer(PieceVariant left, PieceVariant right, PlayerColor color);
  void MoveMarker(Object& position) const;
  void MarkChoice(bool left);
};

}  // namespace commonwood
