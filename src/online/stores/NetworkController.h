#pragma once

#include "online/MultiplayerController.h"
#include "online/stores/SteamClient.h"

namespace commonwood {

/// The transport over Steam's lobbies and peer-to-peer packets. It does nothing while no client runs.
class NetworkController : public MultiplayerController {
 public:
  Link<SteamClient> steam;
  /// SearchRooms has been called, so NewMatch may create a lobby.
  bool isValid = false;

  /// Keeps the lobby list fresh and IsOwner true to the lobby, until LeaveMatch.
  void SearchRooms() override;
  void Refresh() override;
  void NewMatch() override;
  void JoinLobby(const std::string& lobbyID) override;
  void LeaveMatch() override;
  /// Takes the lobby off the lists.
  void GameStart() override;
  void SendToAll(const std::string& msg) override;
  std::string GetLocalID() override;
  std::vector<std::string> GetMemberIDs() override;
  std::string GetName(const std::string& id) override;

  void Awake() override;
  void OnDestroy() override;

 private:
  using Id = platform::StoreClient::Id;

  platform::StoreClient* Client() const { return steam ? steam->client.get() : nullptr; }
  platform::StoreClient::Lobby Lobby() const;
  /// A listener that falls silent with this transport: the client outlives it.
  template <class... Args>
  std::function<void(Args...)> Listener(void (NetworkController::*handler)(Args...));

  Routine Subscribe();
  Routine ListLobbies();
  Routine WatchOwner();
  Routine WatchMembers(std::vector<Id> known);
  void QuitLobby();

  void OnLobbiesUpdated();
  void OnLobbyCreate(bool success);
  void OnLobbyJoined(bool success);
  void OnUserInvitedToLobby(Id lobby, Id inviter);
  void OnLobbyEnter();
  void OnP2PData(Id sender, const std::string& bytes);

  RoutineHandle listing, ownerWatch, memberWatch;
};

}  // namespace commonwood
