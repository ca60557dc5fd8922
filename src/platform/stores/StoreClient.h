#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Device.h"

namespace platform {

/// A game store's client, as far as the game needs it: the user, their friends, lobbies and packets.
/// Destroying it shuts it down.
class StoreClient {
 public:
  /// Of a user or a lobby. 0 is none.
  using Id = std::uint64_t;

  struct User {
    Id id = 0;
    std::string name;
    bool online = false;
  };

  struct Lobby {
    Id id = 0;
    Id owner = 0;
    /// In order of arrival.
    std::vector<Id> members;
    int memberLimit = 0;

    // What the owner decides.
    std::string name;
    bool isPublic = true;
    bool joinable = true;

    /// Everything that the store publishes about the lobby, as texts.
    std::map<std::string, std::string> data;
  };

  /// Called from Update. Any may be left empty.
  struct Notices {
    std::function<void(bool success)> lobbyCreated, lobbyJoined;
    std::function<void(Id lobby, Id inviter)> invited;
    std::function<void()> lobbiesUpdated;
    /// A user's packets are lost unless this has answered true for them.
    std::function<bool(Id user)> incomingConnection;
    std::function<void(Id user)> connectionFailed;
    std::function<void(Id sender, const std::string& bytes)> packetReceived;
  };

  Notices notices;

  virtual ~StoreClient() = default;

  /// Comes before everything else, none of which may be called when this has failed.
  virtual bool Start(Device device, std::uint32_t appId) = 0;
  virtual void Update() = 0;

  virtual const User& LocalUser() const = 0;
  virtual std::vector<User> Friends() const = 0;
  /// Empty for a user whom the store doesn't know.
  virtual std::string NameOf(Id user) const = 0;

  /// A user is in one lobby at most: entering one leaves the last.
  virtual void CreatePublicLobby(int memberLimit) = 0;
  virtual void JoinLobby(Id lobby) = 0;
  virtual void LeaveLobby() = 0;
  /// Outside a lobby its id is 0, and it has no members.
  virtual Lobby CurrentLobby() const = 0;
  virtual void Invite(Id user) = 0;

  // These do nothing unless the user owns the current lobby.
  virtual void SetLobbyName(const std::string& name) = 0;
  virtual void SetLobbyJoinable(bool joinable) = 0;
  virtual void SetLobbyPublic(bool isPublic) = 0;
  virtual void SetLobbyOwner(Id member) = 0;

  virtual void RefreshLobbies() = 0;
  /// The joinable lobbies as of the last refresh, public or not.
  virtual const std::vector<Lobby>& Lobbies() const = 0;

  /// Packets on other channels are lost.
  virtual void Listen(int channel) = 0;
  /// Arrives whole and in order, or the connection is reported as failed.
  virtual void SendReliably(Id user, const std::string& bytes, int channel) = 0;

  bool InLobby() const { return CurrentLobby().id != 0; }
  bool OwnsLobby() const { return CurrentLobby().owner == LocalUser().id; }
};

}  // namespace platform
