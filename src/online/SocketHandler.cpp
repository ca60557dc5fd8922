#include "online/SocketHandler.h"

#include "localization/Translate.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/MenuGuiController.h"
#include "online/FirebaseController.h"
#include "online/MsgSender.h"
#include "online/Payload.h"
#include "online/SocketsController.h"

// Every handler reads all that it needs before it changes anything: reading is what throws.
namespace commonwood {
namespace {

/// One value for each element of a list.
template <class Read>
auto Each(const Payload& list, Read read) {
  std::vector<std::invoke_result_t<Read, Payload>> values;
  for (const Payload& element : list.Elements()) values.push_back(read(element));
  return values;
}

std::vector<std::string> Column(const Payload& rows, const char* member) {
  return Each(rows, [member](const Payload& row) { return row[member].Text(); });
}

std::vector<BDController::Friend> Players(const Payload& rows, const char* idMember) {
  return Each(rows, [idMember](const Payload& row) {
    return BDController::Friend{row["nickname"].Text(), row[idMember].Text()};
  });
}

MatchData StoredMatch(const Payload& row) {
  std::optional<MatchData> record = MsgSender::DeserializeData(row["Data"].Record());
  if (!record) throw PayloadError("a stored match is null");
  return std::move(*record);
}

/// A token that was reported while this connection was down, or under another id, has not reached the server.
void RegisterPushToken() {
  const Link<FirebaseController>& push = FirebaseController::instance;
  if (push && !push->MyToken.empty()) push->SendToken();
}

/// An empty id says that the server doesn't know this installation; "Connected" follows, and earns a new one.
void TakePlayerId(const std::string& id) {
  const std::string previous = Hub().friendId;
  // The player who chose to take over the account that the sign-in holds is no longer asked.
  const bool chosen = Hub().gUIController && Menu().adopting;
  Hub().TakePlayerId(id, chosen);
  if (!previous.empty() && previous != id) RegisterPushToken();
}

// The account

void OnConnected(const Payload& event) {
  // Whom the key proves comes first: nothing is asked, or sent, in the name of the player that a save names
  // when the key is another's. An older server doesn't say.
  if (event.Has("id")) TakePlayerId(event["id"].Text());
  if (!Hub().friendId.empty()) {
    Hub().SendUnsentTurns();
    Hub().AskOwed();
    return RegisterPushToken();
  }
  if (Hub().gUIController && !Menu().nickname.empty()) Server().SetNickname(Menu().nickname);
}

void OnFriendId(const Payload& event) {
  TakePlayerId(event["id"].Text());
  Hub().AddLog("PlayerId: " + Hub().friendId);
  // Nothing could be written before there was an id, the nickname included.
  Hub().saveController->SaveToFile();
}

void OnPlayerChecked(const Payload& event) {
  const auto accounts = Players(event["rows"], "friend_id");
  LogError("Ready");
  LogError("{}", accounts.size());
  if (accounts.empty()) return Menu().ShowNewPlayer();
  if (accounts.size() == 1) {
    TakePlayerId(accounts.front().id);
    Menu().nickname = accounts.front().nickname;
    Hub().saveController->Add("playerNickname", Menu().nickname);
    Hub().saveController->handover.Settle(Handover::Owed::Nickname);
    return Menu().ShowMenu();
  }
  LogError("{}", event["rows"].Dump());
  for (std::size_t i = 0; i < accounts.size(); ++i) {
    LogError("{} Friend_ID: {}", i, accounts[i].id);
    LogError("{} NICK: {}", i, accounts[i].nickname);
  }
  // The server asks with this device's own id, so the row that isn't it is the one the sign-in holds.
  MenuGuiController& menu = Menu();
  const auto own = std::ranges::find(accounts, Hub().friendId, &BDController::Friend::id);
  menu.deviceAccount = own != accounts.end() ? *own : BDController::Friend{menu.nickname, Hub().friendId};
  const auto other =
      std::ranges::find_if(accounts, [&menu](const auto& row) { return row.id != menu.deviceAccount.id; });
  menu.storedAccount = other != accounts.end() ? *other : accounts.front();
  menu.ShowAskMenu();
}

void OnLoaded(const Payload& event) {
  const std::vector<Payload> accounts = event["rows"].Elements();
  if (accounts.empty()) throw PayloadError("there is no account");
  // Only as many as there are slots are read: one that can't be, beyond them, must not cost the others.
  const std::vector<Payload> stored = accounts.front()["rows"].Elements();
  std::vector<MatchData> slots;
  for (std::size_t slot = 0; slot < stored.size() && slot < static_cast<std::size_t>(SaveController::kSlots);
       ++slot)
    slots.push_back(StoredMatch(stored[slot]));
  SaveController& store = *Hub().saveController;
  store.StoreSlots(std::move(slots));
  if (!store.handover.Pending()) store.handover.Settle(Handover::Owed::Matches);
  // These are all the matches that the player has joined and not seen end: a turn kept for another can't be
  // sent any more.
  std::vector<int> matches;
  try {
    for (const Payload& match : stored) matches.push_back(match["private_id"].Integer());
    Hub().AskAboutTurnsOutside(matches);
  } catch (const PayloadError& error) {
    LogError("The matches' ids can't be read: {}", error.what());
  }
  Menu().ShowMenu();
}

// Friends and invitations

void OnFriends(const Payload& event) {
  const auto friends = Players(event["rows"], "Friend");
  Hub().ClearFriends();
  for (const auto& player : friends) Hub().AddFriend(player);
  for (const Payload& row : event["rows"].Elements()) Log("{}", row.Dump());
  Hub().UpdateFriendsGUI();
}

void OnFriendsRequest(const Payload& event) {
  const auto requests = Players(event["rows"], "Player");
  Hub().ClearFriendsRequest();
  for (const auto& player : requests) Hub().AddFriendRequest(player);
  Hub().UpdateFriendsGUI();
}

void OnFriendsPending(const Payload& event) {
  const auto pending = Players(event["rows"], "Friend");
  Hub().ClearFriendsPending();
  for (const auto& player : pending) Hub().AddFriendPending(player);
  Hub().UpdateFriendsGUI();
}

void OnInvitations(const Payload& event) {
  const auto invitations = Each(event["rows"], [](const Payload& row) {
    const int bots = row["bots"].Integer();
    if (bots < 0 || bots > kMaxSeats - 2) throw PayloadError("two friends leave room for two bots at most");
    return BDController::Invitation{row["nickname"].Text(), row["private_id"].Text(), row["world"].Text(),
                                    bots};
  });
  Hub().ClearInvitations();
  for (const auto& invitation : invitations) Hub().AddInvitation(invitation);
  for (const Payload& row : event["rows"].Elements()) LogError("{}", row.Dump());
  Hub().UpdateInvitationsGUI();
}

// Rooms

void OnNames(const Payload& event) {
  Log("Names");
  Server().names = Column(event["rows"], "nickname");
}

void OnRoomId(const Payload& event) {
  Log("roomId {}", event["id"].Text());
  Hub().ToLobby();
  Server().CreateRoom();
}

void Announce(const std::string& name, const std::string& title, const std::string& body) {
  Hub().ShowPushNotification(Translate::Text(title, name), Translate::Text(body, name));
}

void OnPlayerJoined(const Payload& event) {
  Announce(event["nombre"].Text(), "%P% accept "_tr, "%P% accept the invitation to play"_tr);
  ++Hub().friendsConnecteds;
}

void OnPlayerReject(const Payload& event) {
  Announce(event["nombre"].Text(), "%P% refuse "_tr, "%P% refuse the invitation to play"_tr);
  ++Hub().friendsRefused;
}

void OnPlayerLeft(const Payload& event) {
  if (const std::string id = event["id"].Text(); id != Hub().friendId) Hub().PlayerLeaveLobby(id);
}

void OnUpdatePlayerData(const Payload& event) {
  Hub().UpdatePlayer(event["id"].Text(), event["nombre"].Text(), event["color"].Integer(),
                     event["ready"].Flag());
}

// Matches

int MatchId(const Payload& member) {
  const int id = member.Integer();
  if (id < 0) throw PayloadError("a match id is negative");
  return id;
}

void OnNewMatch(const Payload& event) {
  Hub().matchId = MatchId(event["id"]);
  Server().SendMatchId(Hub().matchId);
}

void OnMatchId(const Payload& event) { Hub().JoinMatch(MatchId(event["matchId"]), event["current"].Text()); }

void OnCheckBots(const Payload& event) {
  const Payload rows = event["rows"];
  for (const Payload& row : rows.Elements()) LogWarning("Buscando info de {}", row.Dump());
  Hub().ProcessParticipants(rows.IsList() ? std::optional(Column(rows, "InGameId")) : std::nullopt);
}

void OnMatch(const Payload& event) {
  const Payload row = event["rows"];
  const int version = row["version"].Integer();
  const std::string data = row["Data"].Record();
  // A refusal holds no record. It names the match and the player, and the last version that it took from
  // them there, but an older server's doesn't.
  if (version < 0 && data.empty()) {
    const bool named = event.Has("id") && event.Has("player");
    const std::optional<int> taken =
        event.Has("taken") ? std::optional(event["taken"].Integer()) : std::nullopt;
    return Hub().MatchRefused(named ? MatchId(event["id"]) : -1, named ? event["player"].Text() : "", taken);
  }
  Hub().ProcessDataNodeJsAction(version, data, row["turno"].Text(), row["Owner"].Text());
}

void OnAllMatches(const Payload& event) {
  ++Menu().matchRowsHeard;
  const Payload row = event["rows"];
  MatchData record = StoredMatch(row["data"]);
  const int id = record.ID = MatchId(row["data"]["private_id"]);
  std::vector<std::string> nicknames = Column(row["names"], "nickname");
  Menu().matchDatasReady = event["last"].Flag();
  Menu().matchDatas[id] = {std::move(record), std::move(nicknames)};
  LogError("{}", id);
}

void OnAllMatchesEnd(const Payload&) {
  MenuGuiController& menu = Menu();
  menu.matchDatasReady = true;
  // These are all the matches that the player is in: a turn kept for another can't be sent any more.
  if (menu.matchRowsHeard != std::ssize(menu.matchDatas)) return;
  std::vector<int> matches;
  for (const auto& [id, match] : menu.matchDatas) matches.push_back(id);
  Hub().AskAboutTurnsOutside(matches);
}

// The rest

void OnTokenRecived(const Payload& event) { FirebaseController::instance->targetToken = event["id"].Text(); }

void OnMessage(const Payload& event) {
  if (const std::string msg = event["msg"].Text(); msg == "msg") {
    Log("Message recived : {}", msg);
  } else {
    LogWarning("Wrong format on the message");
  }
}

void OnDisconnected(const Payload&) { Log("Desconectado"); }

void OnPong(const Payload&) { Log("pong"); }

// When an event has somewhere to go

bool Always() { return true; }
bool InMenu() { return bool(Hub().gUIController); }
bool Inviting() { return InMenu() && Hub().withFriends && Hub().ImOwner() && !Hub().InLobby(); }
bool InRoom() { return Hub().withFriends && Hub().InLobby(); }
bool AwaitingId() { return Hub().matchId == -1 && (InRoom() || Hub().inMultiplayer); }
bool OwnerAwaitingId() { return AwaitingId() && Hub().inMultiplayer && Hub().ImOwner(); }
bool GuestAwaitingId() { return AwaitingId() && !Hub().ImOwner(); }
bool InMatch() { return Hub().online.listening; }
/// Records also settle the turns that this device keeps for the server.
bool MatchOrTurnKept() { return InMatch() || !Hub().saveController->outbox.Empty(); }
bool PushReady() { return bool(FirebaseController::instance); }

struct Route {
  std::string_view event;
  void (*handle)(const Payload&);
  bool (*expected)();
};

constexpr Route kRoutes[] = {
    {"Connected", OnConnected, Always},
    {"FriendId", OnFriendId, Always},
    {"disconnected", OnDisconnected, Always},
    {"Names", OnNames, Always},
    {"RoomId", OnRoomId, Inviting},
    {"Invitations", OnInvitations, InMenu},
    {"PlayerConnected", OnPlayerJoined, InRoom},
    {"PlayerReject", OnPlayerReject, InRoom},
    {"PlayerLeft", OnPlayerLeft, InRoom},
    {"UpdatePlayerData", OnUpdatePlayerData, InRoom},
    {"ReciveMatchId", OnMatchId, GuestAwaitingId},
    {"PlayerChecked", OnPlayerChecked, InMenu},
    {"Loaded", OnLoaded, InMenu},
    {"MessageIn", OnMessage, Always},
    {"Friends", OnFriends, InMenu},
    {"FriendsRequest", OnFriendsRequest, InMenu},
    {"FriendsPending", OnFriendsPending, InMenu},
    {"CheckBots", OnCheckBots, InMatch},
    {"Match", OnMatch, MatchOrTurnKept},
    {"Matches", OnAllMatches, InMenu},
    {"MatchesEnd", OnAllMatchesEnd, InMenu},
    {"NewMatch", OnNewMatch, OwnerAwaitingId},
    {"Token", OnTokenRecived, PushReady},
    {"pong", OnPong, Always},
};

}  // namespace

void SocketHandler::LoadHandler(platform::SocketIoClient& socket) {
  for (const Route& route : kRoutes)
    socket.On(std::string(route.event), std::bind_front(Handle, route.event));
}

void SocketHandler::Handle(std::string_view event, const nlohmann::ordered_json& payload) {
  const Route* route = std::ranges::find(kRoutes, event, &Route::event);
  if (route == std::end(kRoutes) || !route->expected())
    return Log("Ignored \"{}\": nothing awaits it", event);
  try {
    route->handle(Payload(payload));
  } catch (const PayloadError& error) {
    LogError("Dropped \"{}\": {}", event, error.what());
  } catch (const CodecError& error) {
    LogError("Dropped \"{}\": in its record, {}", event, error.what());
  }
}

}  // namespace commonwood
