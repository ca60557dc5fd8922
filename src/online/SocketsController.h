#pragma once

#include "Prelude.h"
#include "platform/net/SocketIoClient.h"

namespace commonwood {

class SocketHandler;

/// The game's requests to its socket server. None waits for an answer: answers come later, as events for the
/// SocketHandler. A request made without a connection is lost.
class SocketsController : public Component {
 public:
  static inline Link<SocketsController> instance;

  platform::ConnectionSettings settings;
  Link<SocketHandler> handler;
  /// Made from `settings` when the component is first shown.
  std::optional<platform::SocketIoClient> socket;

  /// The nicknames of the last "Names" answer; nothing while one is awaited.
  std::optional<std::vector<std::string>> names;

  bool connected() const { return socket && socket->Connected(); }
  /// False when a server is set but this device could keep no key to prove itself to it: it never connects.
  bool HasKey() const { return settings.url.empty() || !settings.key.empty(); }

  // The account
  void SetNickname(const std::string& nickname);
  void CheckPlayer(const std::string& id);
  void LoadData(const std::string& remotefId);
  /// The matches of the account that `account` names, or with none, of this device's own.
  void LoadData(const std::string& remotefId, const std::string& account);
  void RemoveAccount(const std::string& id);

  // Friends and invitations
  void AddFriend(const std::string& id);
  void DeleteFriend(const std::string& id);
  void GetFriends();
  void GetFriendsRequest();
  void GetFriendsPending();
  void GetInvitations();
  void CreateInvitation(const std::string& id, const std::vector<std::string>& ids, int bots,
                        const std::string& world);
  void DeleteInvitation();
  void DeleteInvitationGame(const std::string& id);

  // Rooms
  void CreateRoom();
  void GetNames();
  void SendLobbyData(int playerColor, const std::string& nombre, bool ready, const std::string& room);
  void AcceptInvitation(const std::string& id);
  void RefuseInvitation(const std::string& id);
  void PlayerLeft(const std::string& room);

  // Matches
  void CreateNewMatch(const std::string& data, const std::string& turno, int version,
                      const std::vector<std::string>& ids);
  void SendMatchId(int matchId);
  void CreateUserInMatch(const std::string& id, int match_id, const std::string& sender);
  /// `sender` is the seat whose turn comes next.
  void UpdateMatch(const std::string& data, const std::string& sender, int version, int id);
  void GetMatch(int matchId);
  void CheckBots(int matchId);
  void GetAllMatches(const std::string& id);

  // Push messages
  void SetToken(const std::string& id, const std::string& token);
  void GetToken(const std::string& id);
  void SendNotification(const std::string& token, const std::string& msg, const std::string& title);

  void Awake() override;
  void Update() override;

 private:
  void Emit(const char* event, std::initializer_list<std::pair<const char*, std::string>> members);
};

/// The socket client, which lives as long as the hub.
inline SocketsController& Server() { return *SocketsController::instance; }

}  // namespace commonwood
