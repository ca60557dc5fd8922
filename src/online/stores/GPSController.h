#pragma once

#include "online/stores/PhoneController.h"
#include "platform/stores/GamesRooms.h"

namespace commonwood {

/// The transport over Google Play Games' real-time rooms, which match strangers and have no list.
class GPSController : public PhoneController, private platform::GamesRooms::Listener {
 public:
  std::unique_ptr<platform::GamesRooms> rooms;

  /// Looks for MaxConnections opponents who want as many bots as this player does.
  void NewMatch() override;
  void LeaveMatch() override { rooms->LeaveRoom(); }
  void Refresh() override {}
  void JoinLobby(const std::string& /*lobbyID*/) override {}
  std::vector<std::string> GetMemberIDs() override;
  std::string GetName(const std::string& id) override;

  void Update() override { rooms->Update(); }

 private:
  bool SendThroughRoom(const std::string& msg) override;
  Routine AddMembers();

  void OnRoomSetupProgress(int percent) override;
  void OnRoomConnected(bool success) override;
  void OnLeftRoom() override;
  void OnParticipantLeft() override;
  void OnPeersConnected(const std::vector<std::string>& ids) override;
  void OnPeersDisconnected() override;
  void OnMessageReceived(const std::string& bytes) override;

  bool showingWaitingRoom = false;
};

}  // namespace commonwood
