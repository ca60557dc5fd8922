/*
 * Plays a game store for the clients that share a Store, which find one another through its maps.
 * Changes to lobbies take effect in the Store at once, whereas notices, packets and the refreshed
 * list wait in an Inbox for the receiving client's Update. Start has to succeed first, since it is
 * what makes a client reachable by its id.
 */
#include "platform/stores/LocalStoreClient.h"

#include <algorithm>

namespace platform {

LocalStoreClient::LocalStoreClient(std::shared_ptr<Store> store, Id id, std::string name)
    : store(std::move(store)), self{.id = id, .name = std::move(name)} {}

LocalStoreClient::~LocalStoreClient() {
  LeaveLobby();
  // A client that was refused because its id was online must not erase the other client's entry.
  if (self.online) store->online.erase(self.id);
}

template <class Notice, class... Args>
void LocalStoreClient::Notify(const Notice& notice, Args... args) {
  // The notice is held by reference and checked on delivery, so it has to belong to the client
  // whose inbox this is; the arguments are copied.
  inbox.Post([&notice, args...] {
    if (notice) notice(args...);
  });
}

bool LocalStoreClient::Start(Device /*device*/, std::uint32_t /*appId*/) {
  // emplace leaves an existing entry alone and reports false, so the first client with an id keeps
  // it.
  if (self.id == 0 || !store->online.emplace(self.id, this).second) return false;
  store->names[self.id] = self.name;
  self.online = true;
  return true;
}

LocalStoreClient* LocalStoreClient::ClientOf(Id user) const {
  const auto found = store->online.find(user);
  return found == store->online.end() ? nullptr : found->second;
}

std::vector<StoreClient::User> LocalStoreClient::Friends() const {
  std::vector<User> friends;
  for (const auto& [id, name] : store->names) {
    if (id != self.id) friends.push_back({id, name, store->online.contains(id)});
  }
  return friends;
}

std::string LocalStoreClient::NameOf(Id user) const {
  const auto found = store->names.find(user);
  return found == store->names.end() ? std::string() : found->second;
}

void LocalStoreClient::Enter(Lobby& lobby) {
  LeaveLobby();
  lobby.members.push_back(self.id);
  current = &lobby;
}

void LocalStoreClient::CreatePublicLobby(int memberLimit) {
  const bool possible = memberLimit > 0;
  if (possible) {
    // Counting up before use makes the first id 1, as 0 means none. A map's elements stay put when
    // others come and go, so `current` can point at one.
    Lobby& lobby = store->lobbies[++store->lastLobby];
    lobby.id = store->lastLobby;
    lobby.owner = self.id;
    lobby.memberLimit = memberLimit;
    Enter(lobby);
  }
  Notify(notices.lobbyCreated, possible);
}

void LocalStoreClient::JoinLobby(Id lobby) {
  if (const auto found = store->lobbies.find(lobby); found != store->lobbies.end()) {
    Lobby& wanted = found->second;
    // Entering the current lobby again would leave it first, and a sole member would thereby erase
    // the very lobby that `wanted` refers to.
    if (&wanted != current && wanted.joinable && std::ssize(wanted.members) < wanted.memberLimit)
      Enter(wanted);
  }
  // Judged by where the client is now: rejoining its own lobby counts as success, and a refused
  // join leaves it in its former one.
  Notify(notices.lobbyJoined, current && current->id == lobby);
}

void LocalStoreClient::LeaveLobby() {
  Lobby* left = std::exchange(current, nullptr);
  if (!left) return;
  std::erase(left->members, self.id);
  if (left->members.empty()) {
    // The id is copied because the original is destroyed along with the erased lobby.
    store->lobbies.erase(Id{left->id});
  } else if (left->owner == self.id) {
    // The latest arrival among those who remain takes over.
    left->owner = left->members.back();
  }
}

void LocalStoreClient::Invite(Id user) {
  LocalStoreClient* guest = ClientOf(user);
  if (guest && current) guest->Notify(guest->notices.invited, current->id, self.id);
}

void LocalStoreClient::SetLobbyName(const std::string& name) {
  if (OwnsLobby()) current->name = current->data["name"] = name;
}

void LocalStoreClient::SetLobbyJoinable(bool joinable) {
  if (OwnsLobby()) current->joinable = joinable;
}

void LocalStoreClient::SetLobbyPublic(bool isPublic) {
  if (OwnsLobby()) current->isPublic = isPublic;
}

void LocalStoreClient::SetLobbyOwner(Id member) {
  if (OwnsLobby() && std::ranges::count(current->members, member) > 0) current->owner = member;
}

void LocalStoreClient::RefreshLobbies() {
  // The copy is made in Update, just ahead of the notice posted below, so Lobbies() keeps the old
  // list until then.
  inbox.Post([this] {
    listed.clear();
    for (const auto& [id, lobby] : store->lobbies) {
      if (lobby.joinable) listed.push_back(lobby);
    }
  });
  Notify(notices.lobbiesUpdated);
}

void LocalStoreClient::SendReliably(Id user, const std::string& bytes, int channel) {
  LocalStoreClient* target = ClientOf(user);
  if (!target) return Notify(notices.connectionFailed, user);
  // The target's pointer can't outlive it here, since the packet waits in the target's own inbox.
  target->inbox.Post(std::bind_front(&LocalStoreClient::Receive, target, self.id, bytes, channel));
}

void LocalStoreClient::Receive(Id sender, const std::string& bytes, int channel) {
  // The listener is asked with each packet until it first says yes; with no listener the sender is
  // refused.
  if (accepted.contains(sender) || (notices.incomingConnection && notices.incomingConnection(sender))) {
    accepted.insert(sender);
    if (channels.contains(channel) && notices.packetReceived) notices.packetReceived(sender, bytes);
  } else if (LocalStoreClient* refused = ClientOf(sender)) {
    refused->Notify(refused->notices.connectionFailed, self.id);
  }
}

}  // namespace platform
