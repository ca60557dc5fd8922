#pragma once

#include "Prelude.h"
#include "board/Vocabulary.h"
#include "tutorial/TutorialData.h"
#include "tutorial/TutorialNode.h"

namespace commonwood {

class Piece;
class PlaceHolder;
struct Player;

/// Walks the tutorial's graph, whose events play a little match on the real rules, board and interface.
/// For as long as it is registered with the hub, those take their tutorial paths.
class TutorialController : public Component {
 public:
  static constexpr const char* kPlayerId = "playerTutorial";
  static constexpr const char* kEnemyId = "enemyTutorial";

  /// The graph, and its first node.
  std::vector<std::unique_ptr<TutorialNode>> nodes;
  TutorialNode* initial = nullptr;
  /// What the graph shows and hides, by index.
  std::vector<Link<Object>> toEnableSceneObjects;
  /// Shown while the opponent places pieces, and while the player is asked to grow the trunk.
  Link<Object> enemyPanel, GrowDiamond;

  /// The active nodes.
  std::vector<TutorialNode*> current;
  /// The number of the next event.
  int eventNum = 0;
  bool clicked = false;
  RoutineHandle evento;
  Link<TutorialData> Data;
  /// The opponent's pieces are hidden until they are revealed.
  bool showFx = false;
  /// For the chooser of pieces, when there are no rules to ask.
  cardItem item = cardItem::branch;
  /// The pieces left to place in the play under way, and whether a joker has been resolved in it.
  int contador = 0;
  bool first = false;

  void Awake() override;

  // The graph.
  void InitialState();
  /// Every active node moves on, whichever of them has finished.
  void NextNode();
  void RemoveNode(TutorialNode& node);
  void AddNode(TutorialNode& node);
  void DoEvent();
  void ToWaitClick();
  void ToWaitTime(float time);
  void ClickListener() { clicked = true; }
  void EnableSceneObjects(const std::vector<int>& toEnable, bool enable);
  /// Hides the objects of the event that runs now.
  void DisableSceneObjects();

  // The table.
  void NextPlayer();
  void GenerateInitialTree(int number);
  void AddPiece(const std::string& idPieza, bool grow);
  void QuitPiece(const std::string& idPieza, Player& player);
  /// The played cards have landed, or the dryad has given her piece.
  void ToPlace();

  // The rules report these only on paths that the script never takes.
  void SetPiece(PlaceHolder& /*slot*/) {}
  std::vector<Link<Piece>> GetPieces() const { return {}; }
  void ToDiscard() {}
  void FinishGrow() {}
  void PlayedItems() {}
  void PlaySpirits() {}
  void SelectedSpirits() {}

 private:
  Routine WaitClick();
  Routine WaitTime(float time);

  // The events. Each is given its number.
  Routine EventRoutine(int n);
  Routine DoEvent(int n);
  Routine DoEvent_Initial(int n);
  Routine DoEvent_FaunoAppears(int n);
  Routine DoEvent_PeegeeAppears(int n);
  Routine DoEvent_HandAndRiverAppears(int n);
  Routine DoEvent_EnableAndWaitItemCard(int n);
  Routine DoEvent_HighlightRiver(int n);
  Routine DoEvent_EnableAndWaitSpiritsCard(int n);
  Routine DoEvent_PlayCard();
  Routine DoEvent_PlacePiece(int n);
  Routine DoEvent_SpiritPowerActivation(int n);
  Routine DoEvent_SpiritAction(int n);
  Routine DoEvent_EnemyTurn(int n);
  Routine DoEvent_EnableRiver(int n);
  Routine DoEvent_SelectRiverCard(int n);
  Routine DoEvent_DrawRiverCard(int n);
  Routine DoEvent_Grow(int n);
  Routine DoEvent_End();

  std::vector<std::string>& DataOf(int n) const { return Data->eventDatas.at(n).data; }
  float TimeOf(int n, int index = 0) const { return Data->eventDatas.at(n).times.at(index); }
  Routine MoveOnAfter(float seconds);
};

}  // namespace commonwood
