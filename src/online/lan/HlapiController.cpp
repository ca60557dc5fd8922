#include "online/lan/HlapiController.h"

#include "match/MainController.h"
#include "menus/MenuGuiController.h"
#include "online/TextValues.h"
#include "online/lan/CustomNetworkManager.h"
#include "online/lan/NetServer.h"

namespace commonwood {
namespace {

using platform::DecodeBlock;
using platform::DecodeIds;
using platform::EncodeIds;

constexpr float kRefreshSeconds = 10;
constexpr std::size_t kMostLobbies = 64;  // A sender's address is easily forged.

}  // namespace

void HlapiController::Awake() {
  const auto own = [this](auto handler) { return std::bind_front(handler, this); };
  net = Self().GetBelow<NetServer>();
  _Manager->Configure(own(&HlapiController::OnServerConnected), own(&HlapiController::OnServerDisconnected));
  _Manager->onHostLost = own(&HlapiController::OnHostLost);
  _Manager->serverHandlers = {{action, own(&HlapiController::OnDataServer)}};
  _Manager->clientHandlers = {{action, own(&HlapiController::OnData)},
                              {NewConnection, own(&HlapiController::OnNewConnectionEnter)},
                              {RemoveConnection, own(&HlapiController::OnConnectionExit)},
                              {IDincoming, own(&HlapiController::OnIdIncoming)}};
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
  _Manager->StopHost();
}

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
  if (lobbyList.size() < kMostLobbies || lobbyList.contains(address)) lobbyList[address] = text;
}

void HlapiController::Refresh() {
  Log("Refresh");
  for (const auto& [address, text] : std::exchange(lobbyList, {})) {
    const std::vector<std::string> fields = Split(text, '-');
    if (fields.size() >= 2) {
      AddLobby(fields[0], fields[1], address);
    } else {
      LogWarning("Dropped the broadcast of {}: it names no room", address);
    }
  }
}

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
  EnableListeningBroadcast();
}

void HlapiController::NewMatch() {
  ForgetLobby();
  net->ConfigureServer(fmt::format("Ejemplo-{}", connections.size()));
  if (!net->StartServer()) return EnableListeningBroadcast();
  ToLobby();
  IsOwner = true;
}

void HlapiController::LeaveMatch() {
  ForgetLobby();
  LogError("Dejando el encuentro");
  RemovePlayers();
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
  const std::optional<std::string> body = platform::EncodeBlock(msg);
  if (!body) return LogError("Can't send a message of {} bytes: it is too long", msg.size());
  _Manager->SendToHost({action, *body});
}

void HlapiController::OnServerConnected(Id c) {
  Log("Conectado OnServerConnected");
  _Manager->SendTo(c, {IDincoming, platform::EncodeId(c)});
  _Manager->SendTo(c, {NewConnection, EncodeIds(connections)});
  _Manager->SendToAll({NewConnection, EncodeIds({c})});
  connections.push_back(c);
}

void HlapiController::OnServerDisconnected(Id c) {
  _Manager->SendToAll({RemoveConnection, EncodeIds({c})});
  std::erase(connections, c);
}

bool HlapiController::OnDataServer(const std::string& body) {
  if (!DecodeBlock(body)) return false;
  _Manager->SendToAll({action, body});
  return true;
}

bool HlapiController::OnIdIncoming(const std::string& body) {
  const std::optional<Id> id = platform::DecodeId(body);
  if (!id) return false;
  MyID = *id;
  AddArrivals();
  return true;
}

bool HlapiController::OnNewConnectionEnter(const std::string& body) {
  Log("Conectado OnNewConnectionEnter");
  const auto ids = DecodeIds(body);
  if (!ids || members.size() + ids->size() > _Manager->settings.maxClients) return false;
  for (const Id id : *ids) {
    if (std::ranges::count(members, id) > 0) continue;
    members.push_back(id);
    arrivals.push_back(id);
  }
  AddArrivals();
  return true;
}

void HlapiController::AddArrivals() {
  if (MyID == kUnknownId) return;
  for (const Id id : std::exchange(arrivals, {})) AddPlayer(std::to_string(id));
}

bool HlapiController::OnConnectionExit(const std::string& body) {
  const auto ids = DecodeIds(body);
  if (!ids) return false;
  for (const Id id : *ids) {
    std::erase(arrivals, id);
    if (std::erase(members, id) > 0) RemovePlayers();
  }
  LogError("SALIENDO");
  return true;
}

bool HlapiController::OnData(const std::string& body) {
  const std::optional<std::string> text = DecodeBlock(body);
  if (text) ActionRecived(*text);
  return text.has_value();
}

void HlapiController::OnHostLost() {
  ForgetLobby();
  if (MainController::Instance && Hub().gUIController) Hub().gUIController->ShowHostLost();
}

}  // namespace commonwood
