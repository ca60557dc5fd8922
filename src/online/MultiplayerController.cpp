/*
 * Keeps the hub's callbacks for a transport to call, and deals out bot names without repeats until
 * ResetBotNames.
 */
#include "online/MultiplayerController.h"

namespace commonwood {

void MultiplayerController::Init(Action toLobby, Action removePlayer, TextHandler addPlayer,
                                 LobbyHandler addLobby, TextHandler actionRecived, Action toLobbyList,
                                 int Max) {
  ToLobby = {std::move(toLobby)};
  RemovePlayers = {std::move(removePlayer)};
  AddPlayer = {std::move(addPlayer)};
  AddLobby = {std::move(addLobby)};
  ActionRecived = {std::move(actionRecived)};
  ToLobbyList = {std::move(toLobbyList)};
  MaxConnections = Max;
}

std::string MultiplayerController::GetBotName() {
  std::vector<std::string> unused = BotNames;
  for (const std::string& name : UsedBotNames) std::erase(unused, name);
  // The pick is made just when a name is left, and is recorded in UsedBotNames as it is returned,
  // so the next call skips it.
  return unused.empty() ? std::string() : UsedBotNames.emplace_back(Chance().Pick(unused));
}

}  // namespace commonwood
