/*
 * Moves the tutorial from one set of active nodes to the next, and holds the table operations that
 * the numbered events share. NextNode is the way forward for waits and events alike: it first
 * swaps the active nodes for their successors and then runs those. An event node ends up in
 * DoEvent, which hands EventRoutine the value of a running counter, so the order in which the
 * graph reaches its event nodes decides which entry of the data they use.
 */
#include "tutorial/TutorialController.h"

#include "board/Player.h"
#include "board/cards/OrderCards.h"
#include "board/cards/river.h"
#include "board/tree/FindOnTree.h"
#include "board/tree/Piece.h"
#include "board/tree/PlaceHolder.h"
#include "match/MainController.h"
#include "presentation/InGameGuiController.h"
#include "presentation/InputController.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

/// Later, a play's end is the dryad's gift, and her event moves the graph on.
constexpr int kEventsBeforeLastSpirits = 28;

}  // namespace

void TutorialController::Awake() {
  Hub().tutorialController = this;
  Data = Self().GetBelow<TutorialData>();
}

void TutorialController::InitialState() {
  current.push_back(initial);
  initial->DoState(*this);
}

void TutorialController::NextNode() {
  // NextState takes the front node out and appends its successors, so counting beforehand keeps
  // these from being moved on in the same pass: from [hide, show, event] exactly three leave.
  for (std::size_t left = current.size(); left > 0; --left) current.front()->NextState(*this);
  for (TutorialNode* node : std::vector(current)) node->DoState(*this);
}

void TutorialController::RemoveNode(TutorialNode& node) { std::erase(current, &node); }

void TutorialController::AddNode(TutorialNode& node) {
  if (std::ranges::count(current, &node) == 0) current.push_back(&node);
}

void TutorialController::DoEvent() {
  evento.Stop();
  // From here on eventNum is one past the running event, hence the eventNum - 1 in
  // DisableSceneObjects.
  evento = StartRoutine(EventRoutine(eventNum++));
}

void TutorialController::ToWaitClick() { StartRoutine(WaitClick()); }
void TutorialController::ToWaitTime(float time) { StartRoutine(WaitTime(time)); }

Routine TutorialController::WaitClick() {
  LogWarning("esperando click");
  // A click made before the wait began must not end it.
  clicked = false;
  co_await Until([this] { return clicked; });
  clicked = false;
  NextNode();
}

Routine TutorialController::WaitTime(float time) {
  co_await EndOfFrame();
  if (time == 0) co_return LogError("ERROR: el tiempo no puede ser 0");
  LogWarning("empezando el tiempo");
  co_await MoveOnAfter(time);
}

Routine TutorialController::MoveOnAfter(float seconds) {
  co_await Seconds(seconds);
  NextNode();
}

void TutorialController::EnableSceneObjects(const std::vector<int>& toEnable, bool enable) {
  for (const int index : toEnable) {
    if (index >= 0 && index < std::ssize(toEnableSceneObjects))
      toEnableSceneObjects[index]->SetActive(enable);
  }
}

void TutorialController::DisableSceneObjects() {
  LogError("HOLA: {}", eventNum);
  SetActive(Data->eventDatas.at(eventNum - 1).objs, false);
}

void TutorialController::NextPlayer() {
  MainController& hub = Hub();
  hub.currentPlayer = hub.currentPlayer == kPlayerId ? kEnemyId : kPlayerId;
  hub.GamegUIController->UpdateCurrentPlayer(hub.currentPlayer);
}

void TutorialController::GenerateInitialTree(int number) {
  for (const std::string& entry : DataOf(number)) AddPiece(entry, false);
  Hub().gameController->StorePieces();
}

void TutorialController::AddPiece(const std::string& idPieza, bool grow) {
  const TreeEntry piece = TreeEntry::Parse(idPieza);
  Hub().TryPlace(piece.id, piece.color, grow);
}

void TutorialController::QuitPiece(const std::string& idPieza, Player& player) {
  const TreeEntry piece = TreeEntry::Parse(idPieza);
  const PlaceHolder* slot = FindSlot(piece.id);
  // The kind of piece comes from the slot with that id; when there is none, a branch is counted.
  --player.reserve.Counter(slot ? slot->tipo : TipoPieza::branch, piece.color == PlayerColor::none);
}

void TutorialController::ToPlace() {
  Game& game = *Hub().gameController;
  game.river_->SetInteractuables(false);
  game.river_->ClearSelecteds();
  game.SpendSelectedCards();
  game.hand->SetInteractuables(false, true);

  Hub().GamegUIController->SetCommonColor(false);
  game.ActivePlaceHolders();
  // The dryad has just opened the slots to clicks, but it is the script that places the pieces.
  Hub().inputController->CancelInput();
  Hub().inputController->DoZoom(true);
  game.terra = game.aqua = false;
  // When event 7 or 25 has played its cards, eventNum is 8 or 26 and the graph moves on here.
  // During events 29 and 30 it is 30 or 31, and DoEvent_SpiritAction does it instead.
  if (eventNum <= kEventsBeforeLastSpirits) NextNode();
}

}  // namespace commonwood
