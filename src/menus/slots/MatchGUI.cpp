#include "menus/slots/MatchGUI.h"

#include <algorithm>
#include "board/PlayerController.h"
#include "match/MainController.h"
#include "menus/MenuGuiController.h"
#include "menus/Patience.h"
#include "menus/slots/SalaPlayer.h"
#include "menus/slots/SlotDate.h"

namespace commonwood {

void MatchGUI::Load(int id, const MatchData& record, int slot) {
  idGame = id;
  data = record;
  pos = slot;
  container->SetActive(true);
  if (data.withFriends) {
    StartRoutine(WaitingData());
  } else {
    ShowSeats();
  }
}

Routine MatchGUI::WaitingData() {
  const MenuGuiController& menu = Menu();
  co_await Patiently([&] { return menu.matchDatasReady; });
  for (;;) {
    status = menu.matchDatasReady ? Status::Missing : Status::NoAnswer;
    if (menu.matchDatasReady) {
      if (menu.matchDatas.empty()) co_return Delete();
      // A match that was saved before the server had numbered it is the player's newest.
      const auto entry = idGame == -1 ? std::prev(menu.matchDatas.end()) : menu.matchDatas.find(idGame);
      if (entry != menu.matchDatas.end()) {
        std::tie(data, names) = entry->second;
        co_return ShowSeats();
      }
    }
    co_await NextFrame();
  }
}

void MatchGUI::ShowSeats() {
  std::vector<PlayerPtr> humans, bots;
  for (const PlayerPtr& seat : data.players) {
    if (seat->isBot && (data.withFriends || seat->id.starts_with(kBotPrefix))) {
      bots.push_back(seat);
    } else if (seat->id != Hub().friendId && seat->id != "0") {
      humans.push_back(seat);
    }
  }
  // The server leaves out players who have dropped out, and its names can then no longer be told apart.
  if (names.size() != humans.size()) {
    names.clear();
    for (const PlayerPtr& seat : humans) names.push_back(data.withFriends ? seat->nombre : seat->id);
  }
  for (const std::string& name : names) Instantiate(seatPrefab, *container).Load(name, false);
  for (const PlayerPtr& seat : bots) Instantiate(seatPrefab, *container).Load(seat->id, true);
  hora->text = SlotDate(LocalTime(data.date));
  status = Status::Listed;
  StartRoutine(Ajuste());
}

/// Has the rows laid out once more with all of them present, and keeps them from being seen to blink.
Routine MatchGUI::Ajuste() {
  container->opacity = 0;
  for (const bool shown : {false, true}) {
    co_await EndOfFrame();
    for (Object* row : container->Children()) row->SetActive(shown);
  }
  container->opacity = 1;
}

void MatchGUI::OnClick() {
  MainController& hub = Hub();
  hub.UpdateRegion(data.world);
  hub.slotSelected = hub.gameId = pos;
  hub.version = data.version;
  hub.matchId = data.ID;
  hub.restart = hub.saveGame = true;
  hub.activePlayer = false;
  hub.withFriends = hub.inMultiplayer = data.withFriends;
  if (!data.withFriends) hub.currentPlayer = data.currentPlayer;
  hub.currentData = data;
  hub.ToGame();
}

void MatchGUI::Delete() { Hub().RemoveGame(pos); }

void MatchGUI::StartNew(bool withFriends) const {
  Hub().slotSelected = pos;
  Hub().withFriends = withFriends;
  Menu().ContinueFromMatches();
}

}  // namespace commonwood
