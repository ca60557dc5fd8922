// Building the match record from the live match, and the saved-match slots.

#include "board/PlayerController.h"
#include "board/cards/RiverTarget.h"
#include "board/cards/river.h"
#include "board/tree/Piece.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/MenuGuiController.h"
#include "online/TextValues.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

// Guards the indexing in SaveGame and RemoveGame: valid slots run from 0 to kSlots - 1, and
// another number is logged and refused.
bool IsSlot(int pos) {
  if (pos >= 0 && pos < SaveController::kSlots) return true;
  LogError("There is no saved-match slot {}", pos);
  return false;
}

}  // namespace

// Gives nothing while there is no gameController, so a caller that reads the result directly must
// know that a game is there.
std::optional<MatchData> MainController::GenerateGameData() const {
  if (!gameController) return std::nullopt;
  const Game& game = *gameController;
  CardIds riverCards;
  for (const auto& card : game.river_->GetCards()) riverCards.push_back(card->GetID());
  std::vector<std::string> tree;
  for (const auto& piece : game.GetPieces()) tree.push_back(TreeEntry{piece->id, piece->color}.Text());

  MatchData record(std::move(riverCards), game.deck, game.discard, playerController->GetPlayers(),
                   game.GetSpiritAquaID(), game.GetSpiritTerraID(), std::move(tree), RecordTimeNow(),
                   inMultiplayer, version, region, currentPlayer, ready);
  // Still -1 until the server has given the match its id.
  record.ID = matchId;
  return record;
}

// Only online matches are kept. All slots are read, one is replaced and the whole list is stored
// again, so the other matches stay; without a game the slots go back unchanged.
void MainController::SaveGame() {
  if (!inMultiplayer || !IsSlot(slotSelected)) return;
  LogError("GUARDANDO LA PARTIDA");
  Log("{}", saveController->Text("Games"));
  std::vector<MatchData> slots = saveController->LoadSlots();
  LogWarning("{}", slotSelected);
  if (std::optional<MatchData> record = GenerateGameData()) slots[slotSelected] = std::move(*record);
  saveController->StoreSlots(std::move(slots));
  saveController->SaveToFile();
}

void MainController::RemoveGame(int pos) {
  if (!IsSlot(pos)) return;
  Log("borrando en {}", pos);
  std::vector<MatchData> slots = saveController->LoadSlots();
  for (std::size_t i = 0; i < slots.size(); ++i) Log("check en {} vacio :{}", i, FlagText(slots[i].empty));
  // The slot is overwritten with an empty record, not erased: after removing slot 1, the match in
  // slot 2 is still in slot 2.
  slots[pos] = MatchData();
  saveController->StoreSlots(std::move(slots));
  if (gUIController) gUIController->RemoveMatch(pos);
  saveController->SaveToFile();
}

}  // namespace commonwood
