/*
 * Keeps the lobby's member list in step between the host and its clients, and carries the game's
 * messages. A message from SendToAll travels to the host, which sends it back out to every client,
 * so the sender also receives its own in OnData. The host's callbacks maintain connections, while
 * the client handlers maintain members from what the host announces. Outside a match, broadcasts
 * gather in lobbyList until Refresh passes them on.
 */
#include "online/lan/HlapiController.h"

#include "match/MainController.h"
#include "menus/MenuGuiController.h"
#include "online/lan/CustomNetworkManager.h"
#include "online/lan/NetServer.h"
#include "platform/Strings.h"

namespace commonwood {
namespace {

constexpr float kRefreshSeconds = 10;
constexpr std::size_t kMostLobbies = 64;  // A sender's address is easily forged.

template <class Message>
CustomNetworkManager::MessageHandler Reading(HlapiController* transport,
                                             void (HlapiController::*handler)(const Message&)) {
  // The handler runs only if the body can be read; the returned false makes the manager log the
  // message as malformed.
  return [=](const std::string& body) {
    const auto content = Message::Read(body);
    if (content) std::invoke(handler, transport, Message{*content});
    return content.has_value();
  };
}

}  // namespace

// The manager must be linked by now, as its callbacks and handler tables are filled here. They
// hold a plain pointer to this object.
void HlapiController::Awake() {
  const auto own = [this](auto handler) { return std::bind_front(handler, this); };
  net = Self().GetBelow<NetServer>();
  _Manager->Configure(own(&HlapiController::OnServerConnected), own(&HlapiController::OnServerDisconnected));
  _Manager->onHostLost = own(&HlapiController::OnHostLost);
  _Manager->serverHandlers = {{action, Reading(this, &HlapiController::OnDataServer)}};
  _Manager->clientHandlers = {{action, Reading(this, &HlapiController::OnData)},
                              {NewConnection, Reading(this, &HlapiController::OnNewConnectionEnter)},
                              {RemoveConnection, Reading(this, &HlapiController::OnConnectionExit)},
                              {IDincoming, Reading(this, &HlapiController::OnIdIncoming)}};
}

void HlapiController::Start() {
  if (!IsOwner) EnableListeningBroadcast();
  StartRoutine(InitMatchListener());
}

void HlapiController::OnDestroy() {
  if (net) net->Stop();
  ForgetLobby();
  LogError("Destruyendo");
  RemovePlayers();
  // StopHost makes no callback, so OnHostLost doesn't run during destruction.
  _Manager->StopHost();
}

// Refreshes at once when listening has begun and then every ten seconds. While this device
// broadcasts as host, net isn't listening and the loop just waits frame by frame.
Routine HlapiController::InitMatchListener() {
  while (true) {
    Log("corrutina Refresh ");
    while (!net->IsListening()) co_await NextFrame();
    Refresh();
    co_await Seconds(kRefreshSeconds);
  }
}

void HlapiController::EnableListeningBroadcast() {
  net->StartClient(std::bind_front(&HlapiController::OnLobbyEnter, this));
}

void HlapiController::OnLobbyEnter(const std::string& address, const std::string& text) {
  // With 64 senders held, a new address is ignored until the next refresh, but a known one can
  // still replace its text.
  if (lobbyList.size() < kMostLobbies || lobbyList.contains(address)) lobbyList[address] = text;
}

void HlapiController::Refresh() {
  Log("Refresh");
  // The exchange empties the list, so a lobby has to be heard again to appear in the next refresh.
  for (const auto& [address, text] : std::exchange(lobbyList, {})) {
    // "Ejemplo-0" from some address becomes the fields "Ejemplo" and "0"; the address serves as
    // the lobby id that JoinLobby connects to.
    const std::vector<std::string> fields = platform::Split(text, '-');
    if (fields.size() >= 2) {
      AddLobby(fields[0], fields[1], address);
    } else {
      LogWarning("Dropped the broadcast of {}: it names no room", address);
    }
  }
}

// Resetting MyID makes AddArrivals hold new members back until a host has assigned an id again.
void HlapiController::ForgetLobby() {
  connections.clear();
  members.clear();
  arrivals.clear();
  MyID = kUnknownId;
  IsOwner = false;
}

void HlapiController::JoinLobby(const std::string& lobbyID) {
  ForgetLobby();
  net->ConnectToServer(lobbyID);
  ToLobby();
  // This has to come after ConnectToServer, which stops the listening.
  EnableListeningBroadcast();
}

void HlapiController::NewMatch() {
  ForgetLobby();
  net->ConfigureServer(fmt::format("Ejemplo-{}", connections.size()));
  // StartServer has stopped listening even when it fails, so the search for lobbies is resumed
  // here.
  if (!net->StartServer()) return EnableListeningBroadcast();
  ToLobby();
  IsOwner = true;
}

void HlapiController::LeaveMatch() {
  ForgetLobby();
  LogError("Dejando el encuentro");
  RemovePlayers();
  // The old refresh loop must end before a new one is started below, or two would run side by
  // side.
  StopAllRoutines();
  _Manager->StopHost();
  ToLobbyList();
  StartRoutine(InitMatchListener());
  Refresh();
  EnableListeningBroadcast();
}

std::vector<std::string> HlapiController::GetMemberIDs() {
  std::vector<std::string> ids;
  for (const Id id : IsOwner ? connections : members) ids.push_back(std::to_string(id));
  return ids;
}

void HlapiController::SendToAll(const std::string& msg) {
  const std::optional<std::string> body = lan::ActionMessage{msg}.Write();
  if (!body) return LogError("Can't send a message of {} bytes: it is too long", msg.size());
  _Manager->SendToHost({action, *body});
}

// The order keeps anyone from being announced twice. With connections {0, 1}, client 2 gets its
// id, then the list {0, 1}; then all three get {2}, and only then does 2 join the list.
void HlapiController::OnServerConnected(Id c) {
  Log("Conectado OnServerConnected");
  _Manager->SendTo(c, {IDincoming, lan::MyIDMessage{c}.Write()});
  _Manager->SendTo(c, {NewConnection, lan::NewConnection{connections}.Write()});
  _Manager->SendToAll({NewConnection, lan::NewConnection{{c}}.Write()});
  connections.push_back(c);
}

void HlapiController::OnServerDisconnected(Id c) {
  // The manager has already erased c, so this reaches only those who remain.
  _Manager->SendToAll({RemoveConnection, lan::NewConnection{{c}}.Write()});
  std::erase(connections, c);
}

void HlapiController::OnDataServer(const lan::ActionMessage& message) {
  // value() relies on text that was just read from a body fitting into one again; it would throw
  // otherwise.
  _Manager->SendToAll({action, message.Write().value()});
}

void HlapiController::OnIdIncoming(const lan::MyIDMessage& message) {
  MyID = message.id;
  AddArrivals();
}

void HlapiController::OnNewConnectionEnter(const lan::NewConnection& message) {
  Log("Conectado OnNewConnectionEnter");
  // Ids already known count here too: with room for 4 and 3 members held, a message with 2 ids is
  // dropped whole.
  if (members.size() + message.ids.size() > _Manager->settings.maxClients) {
    return LogWarning("Dropped a peer's message {}: it names too many members", int{NewConnection});
  }
  for (const Id id : message.ids) {
    if (std::ranges::count(members, id) > 0) continue;
    members.push_back(id);
    arrivals.push_back(id);
  }
  AddArrivals();
}

void HlapiController::AddArrivals() {
  // Until the id arrives, GetLocalID would still answer "1000", so the arrivals wait; OnIdIncoming
  // calls this again.
  if (MyID == kUnknownId) return;
  for (const Id id : std::exchange(arrivals, {})) AddPlayer(std::to_string(id));
}

void HlapiController::OnConnectionExit(const lan::NewConnection& message) {
  for (const Id id : message.ids) {
    // A member who leaves while still waiting must not be added later.
    std::erase(arrivals, id);
    if (std::erase(members, id) > 0) RemovePlayers();
  }
  LogError("SALIENDO");
}

void HlapiController::OnData(const lan::ActionMessage& message) { ActionRecived(message.data); }

void HlapiController::OnHostLost() {
  // The manager has already closed the connection before it calls this.
  ForgetLobby();
  if (MainController::Instance && Hub().gUIController) Hub().gUIController->ShowHostLost();
}

}  // namespace commonwood
