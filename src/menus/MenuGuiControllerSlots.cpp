/*
 * Fills the saved matches screen with one row for each slot, full or empty, and asks the server
 * for the player's matches. A row's index in the container is its slot position, which RemoveMatch
 * relies on.
 */
#include "menus/MenuGuiController.h"

#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/slots/MatchGUI.h"
#include "online/SocketsController.h"

namespace commonwood {

void MenuGuiController::CurrentMatchesLoader() {
  containerPartidas->DestroyChildren();
  invitationPanel->SetActive(false);
  ShowScreen(kSavedMatches);
  Hub().gUIController = this;

  AskMatches();

  // `pos` counts both kinds of slot: full, empty, full become 0, 1 and 2.
  for (int pos = 0; const MatchData& slot : Hub().saveController->LoadSlots()) {
    if (slot.empty) {
      AddEmptySlot(pos++);
    } else {
      AddMatch(slot.ID, slot, pos++);
    }
  }
}

void MenuGuiController::AskMatches() {
  matchDatas.clear();
  matchDatasReady = false;
  matchRowsHeard = 0;
  Server().GetAllMatches(Hub().friendId);
}

void MenuGuiController::AddMatch(int id, const MatchData& data, int i) {
  Instantiate(matchPrefab, *containerPartidas).Load(id, data, i);
}

MatchGUI& MenuGuiController::AddEmptySlot(int pos) {
  MatchGUI& row = Instantiate(matchButtons, *containerPartidas);
  row.pos = pos;
  return row;
}

void MenuGuiController::RemoveMatch(int pos) {
  const std::vector<Object*> rows = containerPartidas->Children();
  // A negative position turns into a huge index, and the range check below rejects it.
  const auto index = static_cast<std::size_t>(pos);
  if (index >= rows.size()) return;
  rows[index]->Destroy();
  AddEmptySlot(pos).Self().SetSiblingIndex(index);
}

}  // namespace commonwood
