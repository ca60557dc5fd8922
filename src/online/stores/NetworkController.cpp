/*
 * Runs a match's lobby and its packets through the store's client, which may start late or be
 * gone, so Client() is tested before most uses. Awake subscribes the handlers, and SearchRooms
 * starts the routines that refresh the list and follow the ownership. Creating and joining a lobby
 * both lead to OnLobbyEnter, which adds the rows and starts WatchMembers to keep them in step.
 * Messages go to the lobby's members one by one, and arrive through OnP2PData.
 */
#include "online/stores/NetworkController.h"

#include <algorithm>

#include "match/MainController.h"
#include "menus/MenuGuiController.h"
#include "menus/lobby/RoomListing.h"
#include "platform/Strings.h"

namespace commonwood {
namespace {

using platform::StoreClient;

constexpr int kChannel = 0;
constexpr float kFirstRefreshSeconds = 2, kRefreshSeconds = 5;

bool Holds(const std::vector<StoreClient::Id>& members, StoreClient::Id id) {
  return std::ranges::find(members, id) != members.end();
}

void OnConnectionFailed(StoreClient::Id user) { Log("{} fail", user); }

/// It is a packet that is checked, since a new member may connect before it shows in the lobby.
bool OnIncomingConnection(StoreClient::Id /*user*/) { return true; }

}  // namespace

StoreClient::Lobby NetworkController::Lobby() const {
  return Client() ? Client()->CurrentLobby() : StoreClient::Lobby{};
}

template <class... Args>
std::function<void(Args...)> NetworkController::Listener(void (NetworkController::*handler)(Args...)) {
  // The handler is reached through a Link rather than a bare this, so a notice that comes after
  // the transport is gone is dropped.
  return [transport = Link(this), handler](Args... args) {
    if (transport) std::invoke(handler, *transport, args...);
  };
}

void NetworkController::Awake() { StartRoutine(Subscribe()); }

/// The others must not be left waiting for a member who hears nothing any more.
void NetworkController::OnDestroy() { QuitLobby(); }

Routine NetworkController::Subscribe() {
  while (!Client()) co_await NextFrame();
  Client()->Listen(kChannel);
  StoreClient::Notices& notices = Client()->notices;
  notices.connectionFailed = OnConnectionFailed;
  notices.incomingConnection = OnIncomingConnection;
  notices.packetReceived = Listener(&NetworkController::OnP2PData);
  notices.lobbyCreated = Listener(&NetworkController::OnLobbyCreate);
  notices.lobbyJoined = Listener(&NetworkController::OnLobbyJoined);
  notices.invited = Listener(&NetworkController::OnUserInvitedToLobby);
}

// The list of lobbies.

void NetworkController::SearchRooms() {
  isValid = true;
  // The handles keep a repeated call from starting a second copy of either routine.
  if (!listing) listing = StartRoutine(ListLobbies());
  if (!ownerWatch) ownerWatch = StartRoutine(WatchOwner());
}

Routine NetworkController::ListLobbies() {
  while (!Client()) co_await NextFrame();
  Client()->notices.lobbiesUpdated = Listener(&NetworkController::OnLobbiesUpdated);
  co_await Seconds(kFirstRefreshSeconds);
  // The wait is the loop's step, so the first refresh comes after 2 seconds and each later one at
  // least 5 seconds after the one before. Inside a lobby the refreshing pauses.
  for (;; co_await Seconds(kRefreshSeconds)) {
    while (!Client() || Client()->InLobby()) co_await NextFrame();
    Log("Actualizando lista de salas");
    Log("{}", Client()->Lobbies().size());
    Refresh();
  }
}

void NetworkController::Refresh() {
  if (Client()) Client()->RefreshLobbies();
}

void NetworkController::OnLobbiesUpdated() {
  for (const StoreClient::Lobby& lobby : Client()->Lobbies()) {
    // OnLobbyCreate names a lobby nickname first, then bots. "Ana-2" with a limit of 4 becomes the
    // row "4-2-Ana"; a name without a dash gives a single part and is skipped.
    const std::vector<std::string> name = platform::Split(lobby.name, '-');
    if (!lobby.isPublic || name.size() < 2) continue;
    AddLobby(fmt::format("{}-{}-{}", lobby.memberLimit, name[1], name[0]),
             std::to_string(lobby.members.size()), std::to_string(lobby.id));
  }
}

// Entering a lobby.

void NetworkController::NewMatch() {
  if (!isValid || !Client()) return;
  Log("creando sala");
  // MaxConnections counts the opponents, so one more place is needed for this player.
  Client()->CreatePublicLobby(MaxConnections + 1);
}

void NetworkController::OnLobbyCreate(bool success) {
  if (!success || !Client()->InLobby()) return;
  Log("sala creada");
  StoreClient& client = *Client();
  const std::string& nickname = Hub().gUIController ? Menu().nickname : client.LocalUser().name;
  // A dash within the nickname would shift the parts that OnLobbiesUpdated splits the name into,
  // hence the escaping.
  client.SetLobbyName(fmt::format("{}-{}", EscapeDashes(nickname), Hub().EnemyBots));
  client.SetLobbyJoinable(true);
  client.SetLobbyOwner(client.LocalUser().id);
  for (const auto& [key, value] : Lobby().data) Log("DATA ----> key: {} value: {}", key, value);
  Log("DATA ----> key: players value: {}", MaxConnections);
  OnLobbyEnter();
}

void NetworkController::JoinLobby(const std::string& lobbyID) {
  const std::optional<Id> lobby = platform::ParseNumber<Id>(lobbyID);
  if (!lobby) return LogError("\"{}\" is no lobby's id", lobbyID);
  if (Client()) Client()->JoinLobby(*lobby);
}

void NetworkController::OnUserInvitedToLobby(Id lobby, Id /*inviter*/) {
  // Entering once more would wipe the rows of those who are ready.
  if (lobby != Lobby().id) Client()->JoinLobby(lobby);
}

void NetworkController::OnLobbyJoined(bool success) {
  if (!success) {
    Hub().LobbyJoinError();
    Refresh();
  } else if (Client()->InLobby()) {
    OnLobbyEnter();
  }
}

void NetworkController::OnLobbyEnter() {
  Log("entrando al Lobby");
  Hub().ShowWaittingPlayers();
  ToLobby();

  Log("Estoy en el lobby");
  const std::vector<Id> members = Lobby().members;
  for (const Id member : members) AddPlayer(std::to_string(member));
  Log("{} vs {}", members.size(), MaxConnections + 1);
  // The watcher of an earlier lobby has to stop, or two of them would add and remove rows. The new
  // one starts from the same snapshot that was just added, so a change since then still shows up
  // as a difference.
  memberWatch.Stop();
  memberWatch = StartRoutine(WatchMembers(members));
}

// In the lobby.

/// Compares ids rather than counts: within one frame several may come, or one may take another's place.
Routine NetworkController::WatchMembers(std::vector<Id> known) {
  while (true) {
    co_await Until([&] { return Lobby().members != known; });
    // Waiting for the end of the frame gathers all of its changes into one comparison.
    co_await EndOfFrame();
    // A client that shuts down makes Lobby() empty, which also ends the wait above.
    if (!Client()) co_return;
    // If {11, 12} becomes {11, 13}, the count stays 2, yet 12 is handled as gone and 13 is added.
    const std::vector<Id> before = std::exchange(known, Lobby().members);
    for (const Id member : before) {
      if (Holds(known, member)) continue;
      RemovePlayers();
      // A free place reopens the lobby, but not once a match has its gameController.
      if (!Hub().gameController) Client()->SetLobbyJoinable(true);
    }
    for (const Id member : known) {
      if (!Holds(before, member)) AddPlayer(std::to_string(member));
    }
    if (std::ssize(known) == MaxConnections + 1) Client()->SetLobbyJoinable(false);
  }
}

Routine NetworkController::WatchOwner() {
  // Asked anew each frame, because QuitLobby on another device can hand the lobby to this player.
  for (;; co_await NextFrame()) IsOwner = Client() && Client()->OwnsLobby();
}

void NetworkController::GameStart() {
  if (Client()) Client()->SetLobbyPublic(false);
}

void NetworkController::SendToAll(const std::string& msg) {
  LogWarning("Sending");
  // No member is skipped, not even the sender. Without a client Lobby() has no members, so the
  // pointer is not touched.
  for (const Id member : Lobby().members) Client()->SendReliably(member, msg, kChannel);
}

void NetworkController::OnP2PData(Id sender, const std::string& bytes) {
  LogWarning("Recived");
  // Anyone who knows the player's id can send a packet.
  if (!Holds(Lobby().members, sender))
    return LogError("Dropped a packet from {}, who is not in the lobby", sender);
  ActionRecived(bytes);
}

std::string NetworkController::GetLocalID() {
  return Client() ? std::to_string(Client()->LocalUser().id) : std::string();
}

std::vector<std::string> NetworkController::GetMemberIDs() {
  std::vector<std::string> ids;
  for (const Id member : Lobby().members) ids.push_back(std::to_string(member));
  return ids;
}

std::string NetworkController::GetName(const std::string& id) {
  const std::optional<Id> user = platform::ParseNumber<Id>(id);
  return user && Client() ? Client()->NameOf(*user) : std::string();
}

// Leaving.

void NetworkController::LeaveMatch() {
  Log("BAD");
  // Stopped before the lobby is left, so that WatchMembers doesn't take the emptied lobby for
  // members leaving.
  StopAllRoutines();
  QuitLobby();
  ToLobbyList();
}

void NetworkController::QuitLobby() {
  if (!Client()) return;
  const StoreClient::Lobby lobby = Lobby();
  const auto heir = std::ranges::find_if(lobby.members, [&](Id member) { return member != lobby.owner; });
  // The handover must come before LeaveLobby, while this player still owns the lobby. With owner 7
  // and members {7, 9, 12} the heir is 9; an owner who is alone has no heir and just leaves.
  if (Client()->OwnsLobby() && heir != lobby.members.end()) Client()->SetLobbyOwner(*heir);
  Client()->LeaveLobby();
  IsOwner = false;
}

}  // namespace commonwood
