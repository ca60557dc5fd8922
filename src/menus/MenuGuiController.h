#pragma once

#include <array>
#include <map>
#include "Prelude.h"
#include "board/Player.h"
#include "match/MatchData.h"
#include "online/BDController.h"

namespace commonwood {

class FriendSelection;
class InvitationGUI;
class MatchGUI;
class NotificationInidicator;
class Options;
class PlayerLeftPanel;
class PlayerLobby;
class SalaGUI;
class Slot;

/// Runs the menu scene: its screens, the login, the social lists, the lobby and the saved-match slots.
class MenuGuiController : public Component {
 public:
  /// Places in `canvas`. The two messages lie over whichever screen is shown.
  enum ScreenIndex {
    kMainMenu = 0,
    kLobbyList = 1,
    kLobbyRoom = 2,
    kSoloSetup = 3,
    kNetworkSetup = 4,
    kSavedMatches = 5,
    kFriendsSetup = 6,
    kWorldSelection = 7,
    kOptions = 8,
    kDisconnected = 9,
    kTimeOut = 15,
    kScreenCount
  };

  // The shell.

  std::array<Link<Object>, kScreenCount> canvas;
  /// The main menu's buttons, and the panels that the login shows in their place.
  Link<Object> menu, newPlayer, askMenu, waitingServer;
  Link<Object> serverConnection;
  Link<Object> noKey;  ///< Shown in place of serverConnection while this device can't keep its key.
  /// Shown in place of online play while the matches of the account that this device played as before
  /// can't be kept aside.
  Link<Object> oldMatches;
  Link<FriendSelection> friendSelectionPanel;
  std::string nickname;
  /// While the player chooses between two accounts on the server: the one that the platform account is
  /// linked to, which DoOverride(true) keeps, and the one this device plays as, which DoOverride(false)
  /// keeps.
  BDController::Friend storedAccount, deviceAccount;
  bool adopting = false;  ///< While the account that the sign-in holds is being taken over.
  /// The player is setting up a solo match, not an online one.
  bool solo = false;

  void ShowScreen(ScreenIndex screen);
  void ToMainMenu();
  void toWorldSelection(bool isSolo);
  void ContinueFromWorldSelection();
  void ContinueFromMatches();
  void SelectNetWorking();
  void ToConfigureFriends() { ShowScreen(kFriendsSetup); }
  void ToConfigureNetWork() { ShowScreen(kNetworkSetup); }
  void ToLobbyList();
  void ShowTimeOut();
  void ShowDisconnectMsg();
  /// Until the player is back in the main menu, a lost connection shows its message, which leads there.
  void SetToDisconnect();
  void ShowNoEmptySlot();
  void ShowFriends(Slot& slot);

  void StartGame();
  void StartTutorial();
  void ConfigureSoloMode();
  void ConfigureMatch();
  void CreateNetworkGame() { ConfigureMatch(); }
  void ToLocalGame();
  void ToSteamGame();
  void NewMatch();
  void Close();
  void Load() {}
  void SelectedMatch(int /*pos*/) {}

  // The login.

  void CheckNewPlayer();
  void ShowNewPlayer();
  void ShowMenu();
  void ShowAskMenu();
  /// Confirms `nickname`.
  void SetNickName();
  /// True keeps the account that the server has stored, false the one on this device.
  void DoOverride(bool ov);
  void Sign();
  /// The login with the Steam account, in place of CheckNewPlayer.
  Routine WaitingSteam();

  // Friends and invitations: mirrors of the server's lists.

  std::vector<BDController::Friend> friends, friendsRequest, friendsPending;
  std::vector<BDController::Invitation> invitations;
  Link<Options> options;
  Link<Object> invitationPanel, NoEmptySlotPanel, invitesContainer;
  Prefab<InvitationGUI> invitationPrefab;
  std::vector<Link<NotificationInidicator>> invitesIndicators;

  /// Asks the server for all four lists, as soon as it can be reached.
  void AskSocial();
  void AddFriend(const BDController::Friend& entry);
  void AddFriendRequest(const BDController::Friend& entry);
  void AddFriendPending(const BDController::Friend& entry);
  void AddInvitation(const BDController::Invitation& entry);
  void ClearFriends() { friends.clear(); }
  void ClearFriendsRequest() { friendsRequest.clear(); }
  void ClearFriendsPending() { friendsPending.clear(); }
  void ClearInvitations() { invitations.clear(); }
  void UpdateFriendsGUI();
  void UpdateInvitationsGUI();
  bool ExistsFriendPending(const std::string& target) const;
  const std::vector<BDController::Friend>& GetFriends() const { return friends; }
  /// Sends the text of `bodyKey`, naming this player, to other players' devices if the push client is there.
  void Notify(const std::string& title, const std::string& bodyKey,
              const std::vector<std::string>& targets) const;

  // The lobby room and the list of rooms.

  /// The humans' rows, in order of arrival.
  std::vector<Link<PlayerLobby>> players;
  Link<Object> containerPlayers, WaitingPanel, lobbyFull, OwnerLeft;
  Link<PlayerLeftPanel> playerLeft;
  Prefab<PlayerLobby> playerPrefab, botPrefab;
  std::vector<Link<SalaGUI>> lobbys;
  Link<Object> containerSala;
  Prefab<SalaGUI> salaPrefab;

  void ToLobby(bool ofTransport = false);
  void LeaveLobby();
  /// The transport has lost the host of the room.
  void ShowHostLost();
  void AddPlayer(const PlayerPtr& p, bool local);
  void UpdatePlayer(const std::string& id, bool ready);
  /// A player who has no row yet gets one.
  void UpdatePlayer(const PlayerPtr& p, bool ready);
  void PlayerLeaveLobby(const std::string& id);
  void ShowWaittingPlayers();
  void HideWaittingPlayers();
  void ShowLobbyFull();
  void AddLobby(const std::string& data, const std::string& ip);
  void RemoveLobby(SalaGUI& salaGUI);

  // The saved-match slots.

  Link<Object> containerPartidas;
  /// The rows of a filled and of an empty slot.
  Prefab<MatchGUI> matchPrefab, matchButtons;
  /// The server's matches by id, each with the other players' nicknames.
  std::map<int, std::pair<MatchData, std::vector<std::string>>> matchDatas;
  bool matchDatasReady = false;
  /// The answers that came for `matchDatas`, read or not: only when all were read is the list whole.
  int matchRowsHeard = 0;

  void CurrentMatchesLoader();
  /// Asks the server anew for the matches that it has the player in.
  void AskMatches();
  void AddMatch(int id, const MatchData& data, int i);
  void RemoveMatch(int pos);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void QuitRoom();
  void ShowLoginPanel(const Link<Object>& panel);
  Routine WaitPlatform(bool local);
  Routine WaitingConnected();
  Routine WaitForAccount();
  Routine AdoptStoredAccount();
  Routine UpdateFriends();
  PlayerLobby* RowOf(const std::string& id) const;
  MatchGUI& AddEmptySlot(int pos);

  RoutineHandle socialRefresh;
  /// The connection's state and the number of friends in the frame before.
  bool last = false;
  std::size_t f = 0;
};

/// The menu that is loaded.
MenuGuiController& Menu();

}  // namespace commonwood
