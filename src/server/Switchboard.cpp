/*
 * Finds the connections an event is meant for and queues it for each; nothing goes out until
 * Deliver, which Service::Commit calls once the database has committed. A player is resolved in
 * two steps, to key hashes in the database and from those to peers in memory. Peers are held as
 * bare pointers, so each must be removed before it is destroyed.
 */
#include "server/Switchboard.h"

#include <algorithm>

#include "server/Secrets.h"

namespace server {
namespace {

// Worked out afresh by Add and Remove, so a peer's key hash and forPush must not change between
// them.
std::string AddressOf(const Peer& peer) { return peer.forPush ? PushToken(peer.keyHash) : peer.keyHash; }

std::vector<Peer*> At(const std::unordered_multimap<std::string, Peer*>& peers, const std::string& address) {
  std::vector<Peer*> found;
  for (auto [entry, last] = peers.equal_range(address); entry != last; ++entry)
    found.push_back(entry->second);
  return found;
}

}  // namespace

Frame Encode(std::string_view event, const Json& payload) {
  return std::make_shared<const std::string>(platform::wire::EncodeEvent(event, payload));
}

void Switchboard::Add(Peer& peer) {
  (peer.forPush ? byPushToken : byKeyHash).emplace(AddressOf(peer), &peer);
}

void Switchboard::Remove(Peer& peer) {
  auto& peers = peer.forPush ? byPushToken : byKeyHash;
  const auto [first, last] = peers.equal_range(AddressOf(peer));
  const auto entry = std::find_if(first, last, [&](const auto& other) { return other.second == &peer; });
  if (entry != last) peers.erase(entry);
  // Otherwise Deliver would follow a pointer to a peer that may be gone.
  std::erase_if(held, [&](const auto& event) { return event.first == &peer; });
}

// Push connections are counted apart from the others: eight of one kind add nothing to the count
// of the other.
size_t Switchboard::CountConnections(const Peer& ofSameInstallation) const {
  return (ofSameInstallation.forPush ? byPushToken : byKeyHash).count(AddressOf(ofSameInstallation));
}

bool Switchboard::IsOnline(const std::string& player) { return !PeersOf(player).empty(); }

bool Switchboard::IsBehind(const std::string& player) {
  return std::ranges::any_of(PeersOf(player), &Peer::IsBehind);
}

void Switchboard::Send(const std::vector<std::string>& players, const Frame& frame) {
  for (const std::string& player : players) {
    for (Peer* peer : PeersOf(player)) Send(*peer, frame);
  }
}

void Switchboard::Push(const std::string& token, const Frame& frame) {
  for (Peer* peer : At(byPushToken, token)) Send(*peer, frame);
}

void Switchboard::Deliver() {
  for (auto& [peer, frame] : held) peer->Send(std::move(frame));
  held.clear();
}

// Looks among key hashes only, so a player with nothing but a push connection counts as offline.
std::vector<Peer*> Switchboard::PeersOf(const std::string& player) {
  std::vector<Peer*> peers;
  for (const std::string& key :
       database.Texts("SELECT key_hash FROM installations WHERE player = ?", {player})) {
    for (Peer* peer : At(byKeyHash, key)) peers.push_back(peer);
  }
  return peers;
}

}  // namespace server
