#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Prelude.h"
#include "board/Player.h"

namespace engine {
class Animator;
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace commonwood {

class FXLauncher;

/// A seat's panel, the local player's included. Once bound it keeps itself up to date.
class EnemyGuiController : public Component {
 public:
  /// The bool of the panel's own animator that holds it open, and that of the own panel's Token.
  static constexpr const char* kOpen = "Click";
  static constexpr const char* kBlink = "Blink";

  PlayerPtr playerRef;

  Link<Image> avatar;
  Link<Text> P_Name;
  Link<Text> branches, commonBranches, leafs, buds, fruits, flower, trunk, hand;
  Link<Object> trunkToken;
  /// Marks the seat whose turn it is.
  Link<Graphic> Token;
  /// Tinted with the seat's colour.
  Link<Graphic> branchColor;
  /// Drawn with the seat's colour.
  std::vector<Link<Image>> ownPieces;

  /// Where effects start and end: branch, leaf, bud and flower, and the hand.
  std::vector<Link<Object>> positions;
  Link<Object> HandPosition;
  /// By PieceVariant.
  std::vector<Link<Animator>> animators;
  std::string InitAnim = "Init", StopAnim = "Stop";
  /// Played when the seat draws cards, and when it grows the trunk.
  Link<FXLauncher> FX, FXTrunk;
  /// The panel whose open or closed state this one takes when its seat isn't the current one.
  Link<EnemyGuiController> reference;

  void SetPlayerRef(PlayerPtr pRef);
  bool Shows(const std::string& id) const { return playerRef && playerRef->id == id; }
  /// For a seat that the match doesn't have.
  void Disable(bool parent);
  void SetCurrent(const std::string& currentPlayer);
  void SetCurrent(bool v);
  /// Folds the panel, and brings it back to how it was.
  void Hide();
  void Show();

  /// Nothing for a joker or flute.
  Object* GetItemPosition(cardItem item) const;
  Object* GetAvatarPosition() const;
  void PlayAnimation(TipoPieza tipo, PlayerColor color);
  void StopAnimation(TipoPieza tipo, PlayerColor color);
  void PlayDrawFX();

 private:
  Routine NameHook();
  Routine BranchesHook() { return ReserveHook(branches, &PlayerReserve::branches); }
  Routine CommonBranchesHook() { return ReserveHook(commonBranches, &PlayerReserve::commonBranches); }
  Routine LeafsHook() { return ReserveHook(leafs, &PlayerReserve::leafs); }
  Routine BudsHook() { return ReserveHook(buds, &PlayerReserve::buds); }
  Routine FruitsHook() { return ReserveHook(fruits, &PlayerReserve::fruits); }
  Routine FlowerHook() { return ReserveHook(flower, &PlayerReserve::flower); }
  Routine TrunkHook();
  Routine HandHook();
  Routine ReserveHook(Link<Text> text, int PlayerReserve::*counter);
  Routine StayOpen();

  void Mark(bool current);
  bool IsOwnPanel() const;

  bool last = true;
  RoutineHandle c;
};

}  // namespace commonwood
