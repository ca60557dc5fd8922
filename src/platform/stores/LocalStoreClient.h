#pragma once

#include <memory>
#include <set>

#include "platform/stores/Inbox.h"
#include "platform/stores/StoreClient.h"

namespace platform {

/// The client of a store that lives in this process. Clients that share a Store meet each other.
class LocalStoreClient final : public StoreClient {
 public:
  class Store {
    friend class LocalStoreClient;

    /// Of everyone who has ever been online. All of them are friends.
    std::map<Id, std::string> names;
    std::map<Id, LocalStoreClient*> online;
    std::map<Id, Lobby> lobbies;
    Id lastLobby = 0;
  };

  /// It won't start for the id 0, nor for a user who is online already.
  LocalStoreClient(std::shared_ptr<Store> store, Id id, std::string name);
  LocalStoreClient(const LocalStoreClient&) = delete;
  LocalStoreClient& operator=(const LocalStoreClient&) = delete;
  ~LocalStoreClient() override;

  bool Start(Device device, std::uint32_t appId) override;
  void Update() override { inbox.Deliver(); }

  const User& LocalUser() const override { return self; }
  std::vector<User> Friends() const override;
  std::string NameOf(Id user) const override;

  void CreatePublicLobby(int memberLimit) override;
  void JoinLobby(Id lobby) override;
  void LeaveLobby() override;
  Lobby CurrentLobby() const override { return current ? *current : Lobby{}; }
  void Invite(Id user) override;

  void SetLobbyName(const std::string& name) override;
  void SetLobbyJoinable(bool joinable) override;
  void SetLobbyPublic(bool isPublic) override;
  void SetLobbyOwner(Id member) override;

  void RefreshLobbies() override;
  const std::vector<Lobby>& Lobbies() const override { return listed; }

  void Listen(int channel) override { channels.insert(channel); }
  void SendReliably(Id user, const std::string& bytes, int channel) override;

 private:
  /// Raises the notice in the next Update, if it has a listener by then.
  template <class Notice, class... Args>
  void Notify(const Notice& notice, Args... args);
  LocalStoreClient* ClientOf(Id user) const;
  void Enter(Lobby& lobby);
  void Receive(Id sender, const std::string& bytes, int channel);

  std::shared_ptr<Store> store;
  User self;
  Lobby* current = nullptr;  // A lobby lasts as long as it has members.
  std::vector<Lobby> listed;
  std::set<int> channels;
  std::set<Id> accepted;
  Inbox inbox;
};

}  // namespace platform
