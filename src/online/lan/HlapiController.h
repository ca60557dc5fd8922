#pragma once

#include <map>

#include "online/MultiplayerController.h"
#include "online/lan/LanMessages.h"

namespace commonwood {

class CustomNetworkManager;
class NetServer;

/// The local-network transport. One device hosts, the others join it, and the host relays every message to
/// all members. A lobby's id is its host's address.
class HlapiController : public MultiplayerController {
 public:
  enum MyMsgType : std::uint16_t { action = 48, NewConnection = 49, RemoveConnection = 50, IDincoming = 51 };

  Link<CustomNetworkManager> _Manager;

  void SendToAll(const std::string& msg) override;
  void NewMatch() override;
  void LeaveMatch() override;
  /// Hands the lobbies heard since the last time to the list.
  void Refresh() override;
  void GameStart() override {}
  void JoinLobby(const std::string& lobbyID) override;
  std::string GetLocalID() override { return std::to_string(MyID); }
  std::vector<std::string> GetMemberIDs() override;
  std::string GetName(const std::string& id) override { return "Player_" + id + "1"; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  using Id = std::uint64_t;
  static constexpr Id kUnknownId = 1000;

  Routine InitMatchListener();
  void EnableListeningBroadcast();
  void OnLobbyEnter(const std::string& address, const std::string& text);
  void ForgetLobby();

  // The host's side.
  void OnServerConnected(Id c);
  void OnServerDisconnected(Id c);
  void OnDataServer(const lan::ActionMessage& message);

  // Every member's side, the host's own client included.
  void OnIdIncoming(const lan::MyIDMessage& message);
  void OnNewConnectionEnter(const lan::NewConnection& message);
  void OnConnectionExit(const lan::NewConnection& message);
  void OnData(const lan::ActionMessage& message);
  void OnHostLost();
  void AddArrivals();

  Link<NetServer> net;
  /// This device's connection id, as the host reported it.
  Id MyID = kUnknownId;
  /// The broadcast texts heard since the last refresh, by sender.
  std::map<std::string, std::string> lobbyList;
  /// On the host: the members, in order of connection.
  std::vector<Id> connections;
  /// The members whom the host has announced to this device, and those of them who wait for MyID.
  std::vector<Id> members, arrivals;
};

}  // namespace commonwood
