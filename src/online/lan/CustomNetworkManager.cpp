/*
 * Runs both ends of local play from Update, once a call: the host's end reads its clients and then
 * accepts a newcomer, and after that this device's own client reads from the host. Incoming
 * messages go through Dispatch to the handler table of the end that received them. StopHost is the
 * common reset, so starting in either role first drops every earlier connection.
 */
#include "online/lan/CustomNetworkManager.h"

namespace commonwood {
namespace {

using platform::LanMessage;

void Dispatch(const CustomNetworkManager::Handlers& handlers, const LanMessage& message) {
  const auto handler = handlers.find(message.number);
  if (handler == handlers.end())
    return LogWarning("Dropped a peer's message {}: it is unknown", message.number);
  if (!handler->second(message.body))
    LogWarning("Dropped a peer's message {}: it is malformed", message.number);
}

}  // namespace

void CustomNetworkManager::Configure(ConnectionHandler onConnect, ConnectionHandler onDisconnect) {
  _OnServerConnect = std::move(onConnect);
  _OnServerDisconnect = std::move(onDisconnect);
}

bool CustomNetworkManager::StartHost() {
  StopHost();
  // The old listener is gone by now, so hosting again doesn't compete with itself for the port.
  listener = platform::LanListener::Open(settings);
  if (listener) client = platform::LanLink::Connect("127.0.0.1", settings);
  return listener != nullptr;
}

void CustomNetworkManager::StartClient(const std::string& address) {
  StopHost();
  client = platform::LanLink::Connect(address, settings);
}

void CustomNetworkManager::StopHost() {
  client = nullptr;
  clients.clear();
  listener = nullptr;
}

void CustomNetworkManager::SendToHost(const LanMessage& message) {
  if (!client) return LogWarning("Can't send message {}: there is no host", message.number);
  client->Send(message);
}

void CustomNetworkManager::SendTo(ConnectionId id, const LanMessage& message) {
  // The id must belong to a connected client, as at() throws for an unknown one.
  clients.at(id)->Send(message);
}

void CustomNetworkManager::SendToAll(const LanMessage& message) {
  for (const auto& [id, link] : clients) link->Send(message);
}

void CustomNetworkManager::Update() {
  if (listener) {
    // Serving first frees the places and ids of clients who have gone, so a newcomer can have them
    // in the same update.
    Serve();
    AcceptClients();
  }
  if (client) Listen();
}

void CustomNetworkManager::AcceptClients() {
  std::unique_ptr<platform::LanLink> link = listener->Accept();
  if (!link) return;
  if (clients.size() >= settings.maxClients) return LogWarning("Turned a client away: the room is full");
  // The lowest free id is taken: with 0, 1 and 3 in use, the newcomer becomes 2. Ids thus stay
  // below maxClients, but are reused.
  ConnectionId id = 0;
  while (clients.contains(id)) ++id;
  // The link must be stored before the callback, which may already send to this id.
  clients[id] = std::move(link);
  if (_OnServerConnect) _OnServerConnect(id);
}

void CustomNetworkManager::Serve() {
  // Erasing inside the loop would invalidate its iterator, so closed links are collected first.
  std::vector<ConnectionId> gone;
  for (const auto& [id, link] : clients) {
    for (const LanMessage& message : link->Poll()) Dispatch(serverHandlers, message);
    if (link->IsClosed()) gone.push_back(id);
  }
  for (const ConnectionId id : gone) {
    // Once erased, the client is no longer reached by a SendToAll from the callback.
    clients.erase(id);
    if (_OnServerDisconnect) _OnServerDisconnect(id);
  }
}

void CustomNetworkManager::Listen() {
  // This copy keeps the link alive if a handler calls StopHost in the middle of the loop.
  const std::shared_ptr<platform::LanLink> link = client;
  for (const LanMessage& message : link->Poll()) {
    Dispatch(clientHandlers, message);
    if (client != link) return;  // The message made this device leave.
  }
  if (!link->IsClosed()) return;
  StopHost();
  if (onHostLost) onHostLost();
}

}  // namespace commonwood
