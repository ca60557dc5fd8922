#pragma once

#include "Prelude.h"

namespace commonwood {

/// What a real-time transport offers the hub: lobbies, their members, and messages between them.
/// A transport makes its callbacks on the main thread.
class MultiplayerController : public Component {
 public:
  /// A call into the hub. One that was never given does nothing.
  template <class... Args>
  struct Callback {
    std::function<void(Args...)> target;

    void operator()(Args... args) const {
      if (target) target(args...);
    }
  };
  using TextHandler = std::function<void(const std::string&)>;
  /// `data` is "limit-bots-host" of the room-list text, and `occupied` its last field.
  using LobbyHandler =
      std::function<void(const std::string& data, const std::string& occupied, const std::string& id)>;

  /// This device created the lobby.
  bool IsOwner = false;
  int MaxConnections = 0;
  std::vector<std::string> BotNames;
  std::vector<std::string> UsedBotNames;

  Callback<> ToLobby;
  Callback<> RemovePlayers;
  Callback<const std::string&> AddPlayer;
  Callback<const std::string&, const std::string&, const std::string&> AddLobby;
  Callback<const std::string&> ActionRecived;
  Callback<> ToLobbyList;

  /// Starts the transport's own watch of the match.
  virtual void StartUpdate() {}
  virtual void Init(Action toLobby, Action removePlayer, TextHandler addPlayer, LobbyHandler addLobby,
                    TextHandler actionRecived, Action toLobbyList, int Max);
  /// Delivers the UTF-8 bytes to every member of the lobby.
  virtual void SendToAll(const std::string& msg) = 0;
  /// Creates a lobby and hosts it.
  virtual void NewMatch() = 0;
  virtual void LeaveMatch() = 0;
  /// Looks for lobbies, which arrive through AddLobby.
  virtual void Refresh() = 0;
  virtual void GameStart() = 0;
  virtual void JoinLobby(const std::string& lobbyID) = 0;
  virtual std::string GetLocalID() = 0;
  /// The local member's included.
  virtual std::vector<std::string> GetMemberIDs() = 0;
  virtual std::string GetName(const std::string& id) = 0;
  virtual void SearchRooms() {}
  virtual void SetId(const std::string& /*id*/) {}

  /// A name of BotNames that hasn't been given yet; empty when none is left.
  std::string GetBotName();
  void ResetBotNames() { UsedBotNames.clear(); }
};

}  // namespace commonwood
