#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Prelude.h"
#include "board/Player.h"
#include "engine/core/Event.h"
#include "match/MatchData.h"
#include "match/OnlineMatch.h"
#include "match/Outbox.h"
#include "online/BDController.h"

namespace engine {
class Text;
}

namespace commonwood {

class AudioController;
class BranchScript;
class FXController;
class Game;
class InGameGuiController;
class InputController;
class MenuGuiController;
class MultiplayerController;
class Notices;
class Piece;
class PlaceHolder;
class Placer;
class PlayerController;
class PlayerLobby;
class PushNotification;
class SalaGUI;
class SaveController;
class TutorialController;
struct NetAction;
struct Region;
struct RegionLoader;

/// The scenes, by the numbers they are loaded by.
enum SceneNumber : int {
  kStartupScene = 0,
  kMenuScene = 1,
  kMatchScene = 2,
  kTutorialScene = 3,
  kSoloSetupScene = 7,
  kMatchSetupScene = 8,
};

/// The hub, where the game's components meet. It lives for the whole run, moves between scenes and owns
/// every routine that spans a match. Each section below is defined in a file of its own.
class MainController : public Component {
 public:
  static inline Link<MainController> Instance;

  // Set by the first scene.

  std::shared_ptr<const RegionLoader> regionLoader;
  Link<AudioController> sounds;
  Link<PushNotification> notification;
  Link<Notices> notices;
  Link<Object> loading;
  Link<Object> androidClient, serverClient;  ///< Hidden until the hub is ready for them.
  Link<Text> logText;
  std::vector<Color> colors;  ///< By PlayerColor.
  Prefab<MultiplayerController> local, steam, android, iOS;
  std::string region = "Region_000";
  float timeOutConnection = 30;  ///< How long an online match may wait for its id.
  int bot = 0;                   ///< When not 0, received records are not applied.
  /// Set when no sound installation key is stored: makes one, and false when it can't. A new key proves
  /// nobody yet, so it is made only once the save no longer names a player whom this device can't prove.
  std::function<bool()> makeKey;

  // Start-up, scene flow and the registry.

  const Region* loaders = nullptr;
  Link<SaveController> saveController;
  std::string friendId;  ///< The player's id, from the server.
  /// The id that the server gives this device, empty when it doesn't know it. Where the save held another
  /// player's matches and kept turns, they are handed over (Handover), and the player is told unless they
  /// have `chosen` to take over this id's account. During an online match, it takes effect once the player
  /// has left it.
  /// False when the hand-over that it begins could not be written.
  bool TakePlayerId(const std::string& id, bool chosen = false);
  /// Nothing online may mix this player's matches with those of a player whose save this device held before:
  /// false, with a last try to keep them aside, while they are still in the save.
  bool OnlinePlayOpen();
  /// Asks the server for what the account that now plays is owed, once the menu is there for the answers.
  void AskOwed();
  std::string platformToken;  ///< The platform account's id; "none" when signing in failed.

  Link<Game> gameController;
  Link<PlayerController> playerController;
  Link<InGameGuiController> GamegUIController;
  Link<InputController> inputController;
  Link<FXController> fxController;
  Link<TutorialController> tutorialController;
  Link<MenuGuiController> gUIController;

  Event disconnected, connectedAct;  ///< One of the two is raised in every frame.
  Event disconnectedButton, connectedButton;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  void SetGame(Game& game);
  void SetPlayerController(PlayerController& seats);
  void SetGUIController(InGameGuiController& gui);
  void SetGUIController(MenuGuiController& menu);
  void SetInputController(InputController& input);

  void LoadScene(int sceneNum) { App().LoadScene(sceneNum); }
  void ConfigureSoloMode() { LoadScene(kSoloSetupScene); }
  void ConfigureMatch() { LoadScene(kMatchSetupScene); }
  void StartTutorial();
  /// Ends whatever runs and returns to the menu, which with `error` shows its time-out message.
  void BackToMainmenu(bool error);
  /// Stops the routines of the hub and of the transport.
  void ToMainMenu();
  /// Calls `leave` now or, while a turn that this device has ended is on its way, once the server has it
  /// or after a few seconds; meanwhile the match hurries on behind "Sending your turn…". A second call in
  /// that time leaves at once. The turn is kept on the device either way.
  void LetGoOfMatch(std::function<void()> leave);
  /// From the click that ends a turn that this device plays until its record has come back from the server.
  bool TurnOnItsWay() const;
  /// The socket server is connected.
  bool ServerReachable() const;
  /// Forgets the match.
  void ClearAll();

  /// Puts a line at the top of the on-screen log.
  void AddLog(const std::string& msg);
  Color GenColor(int color) const;
  Color GenColor(PlayerColor color) const { return GenColor(static_cast<int>(color)); }
  bool CheckInternet() const { return !platformToken.empty(); }
  void DisconnectedButtonAction() { disconnectedButton.Invoke(); }
  void ConnectedButtonAction() { connectedButton.Invoke(); }
  void SetGrabCursor() {}
  void SetNormalCursor() {}

  // The world.

  /// An id that the table doesn't hold is logged and refused.
  void UpdateRegion(const std::string& v);
  std::string GetWorld() const;

  // Relays to the menu, which do nothing while there is none.

  void AddFriendRequest(const BDController::Friend& person);
  void AddFriendPending(const BDController::Friend& person);
  void AddFriend(const BDController::Friend& person);
  void AddInvitation(const BDController::Invitation& invitation);
  void ClearFriends();
  void ClearInvitations();
  void ClearFriendsRequest();
  void ClearFriendsPending();
  void UpdateFriendsGUI();
  void UpdateInvitationsGUI();
  bool ExistsFriendPending(const std::string& target) const;
  void ShowPushNotification(const std::string& title, const std::string& body);

  // The match being set up or played, and its turns.

  bool inMultiplayer = false;      ///< A friend match, stored on the server.
  bool withFriends = false;        ///< The match being set up is a friend match.
  bool movileMultiplayer = false;  ///< The player chose network play in the menu.
  bool restart = false;            ///< The match resumes a stored record.
  bool saveGame = false;           ///< The match occupies a saved-match slot.
  int playersNum = 0;              ///< The other human seats.
  int EnemyBots = 0;
  int gameId = -1;
  int slotSelected = 0;
  MatchData currentData;  ///< The record being resumed.
  int matchId = -2;       ///< -1 while waiting for the server's id, -2 offline.
  int version = -1;       ///< Of the last record sent or applied.
  std::string roomId;     ///< The player id of the match's owner.
  std::string currentPlayer = "0";
  std::string lastPlayer;     ///< The last seat whose turn this device played or showed.
  bool activePlayer = false;  ///< The turn is this device's, so the poll asks nothing.
  bool ready = false;         ///< The match scene is set up.
  Event turnStarting;         ///< The table is at rest, and the current seat is about to act.

  void SetBots(int bots) { EnemyBots = bots; }
  void SetEnemies(int count) { playersNum = count; }
  bool ImOwner() const { return roomId == friendId; }
  /// This device deals and plays the bots.
  bool IsHost() const { return !inMultiplayer || ImOwner(); }
  /// It is the local seat's turn.
  bool IsLocal() const;
  /// The record about to be applied is this device's first view of the match.
  bool isFirst() const { return (inMultiplayer && version < 0 && !ImOwner()) || (!withFriends && restart); }

  void ToGame();
  void StartGame();
  /// Starts the turn of that seat; with `leave`, unannounced.
  void DoTurno(const std::string& id, bool leave);
  /// Ends the current seat's turn.
  void NextPlayer();
  /// The local player has made the last choice of their turn: online, it is kept on the device and sent from
  /// now on, as it will be once its end has played out.
  void TurnEnded();
  /// Between turns: a seat has emptied its reserve, or the tree has no free branch slot.
  bool MatchIsOver() const;
  /// Shows the result, and frees the match's saved slot if it has one.
  void EndMatch();

  // Relays from the interface and the board to the rules.

  bool test = false;    ///< A board-test scene without menus, sign-in or server.
  Link<Placer> placer;  ///< The tree of that scene.
  int level = -1;
  std::vector<std::vector<Link<BranchScript>>> branches;
  std::vector<float> anglesByLevel;

  void DrawCardAction(int count);
  void GrowAction();
  void PlayAction();
  void DiscardCardAction();
  void PlaceHolderSelected(PlaceHolder& piece);
  /// While a slot or piece is lifted, no other piece takes the pointer.
  void PlaceHolderOver(PlaceHolder& p, bool v);
  void PieceOver(Piece& p, bool v);
  void AddToLevel(BranchScript* branchScript, int branchLevel);

  // The match record: building and saving it.

  /// Nothing outside a match.
  std::optional<MatchData> GenerateGameData() const;
  void SaveGame();
  void RemoveGame(int pos);

  // Keeping an online match in step with the server.

  OnlineMatch online;
  int lastVersion = -1;      ///< Of the last record taken from the server or a peer.
  RoutineHandle procesando;  ///< Follows that record until its turn has begun.

  /// Has the server create the match, with the live record and the human seats.
  void CreateOnlineMatch();
  /// A guest learns of the match that the owner has created.
  void JoinMatch(int id, const std::string& firstSeat);
  /// Sends the live record as the next version. What follows, a turn or the result, comes with its echo.
  void UploadRecord();
  /// The online poll.
  Routine FriendGameUpdate();
  /// The server's list of the humans who are still in the match, if it gave one.
  void ProcessParticipants(const std::optional<std::vector<std::string>>& ids);
  void ProcessDataNodeJsAction(int recordVersion, const std::string& data, const std::string& sender,
                               const std::string& owner);
  /// The server has refused that player that match, which it no longer keeps for them; `taken` is the last
  /// version that it took from them there, if it says. An older server's answer names neither match nor
  /// player (-1 and empty): then it is the match being played, if any.
  void MatchRefused(int match, const std::string& player, std::optional<int> taken = std::nullopt);
  /// Sends again the turns that this device ended and the server may not have, but that of the match being
  /// played, which its poll sends. For a connection that has just been made.
  void SendUnsentTurns();
  /// The server lists these as all the matches that the player is in: it is asked about the turns kept for
  /// any other, and its refusal settles each.
  void AskAboutTurnsOutside(const std::vector<int>& matches);
  /// Of the notices that the save holds, which an earlier run could not show.
  void TellUntold();

  // Applying a received record.

  bool Parsing = false;  ///< From the arrival of a record until the turn it starts has begun.

  /// False, with nothing changed, when any part of the record is unsound.
  bool ParseGameData(const std::string& data);
  bool ParseGameData(const MatchData& data);
  bool TryPlace(const std::string& id, PlayerColor color, bool grow);
  static PlayerColor StringToColor(const std::string& s) { return ToColor(s); }
  /// A record from a peer.
  void ProcessDataAction(int recordVersion, const std::string& data, const std::string& sender);

  // The replay of another seat's turn.

  bool inFx = false;
  int fx = 0;         ///< Pending effects. A bot's pieces lower it without a raise, so it may be negative.
  bool skip = false;  ///< The player asked to speed the moves up.
  std::string args;   ///< The seat that received the faun's branch.
  int FxRiverPos = 0;
  std::vector<std::string> riverIds;
  std::vector<int> riverPositions;

  Routine PlayFx(bool aqua, bool terra, bool grow, std::vector<std::string> riverPos, bool first);
  Routine WaitingFX();
  void AddRiverCard();
  void SkipFx();

  // The transport and the lobby.

  Link<MultiplayerController> multiplayer;
  std::vector<PlayerPtr> players;       ///< The lobby's human seats, the local one included.
  std::vector<std::string> idWaitings;  ///< Members whose details have not arrived.
  bool connected = false;               ///< The local member has its row.
  /// The lobby is a real-time transport's room, not a quick match's or a friend match's.
  bool inTransportRoom = false;
  PlayerPtr leaveplayer;
  RoutineHandle toGame;  ///< The countdown to the match.
  int friendsConnecteds = 0, friendsRefused = 0;

  void ExitNetworking();
  void GenerateLocalGame();
  Routine WaitSteamConnected();
  void CreateAndroidMultiplayer();
  void CreateiOSMultiplayer();
  void GenerateSteamGame();
  void GenerateAndroidGame();
  void GenerateIOSGame();
  void SendAction(const NetAction& act);
  void ActionRecived(const std::string& str);
  void JoinLobby(const std::string& ip);
  void LeaveMatch();
  Routine ToRefresh();

  void ToLobby();
  void ToLobbyList();
  void AddLobby(const std::string& data, const std::string& ocupied, const std::string& ip);
  void RemoveLobby(SalaGUI& room);
  void NewMatch();
  void LobbyJoinError();
  void HideWaittingPlayers();
  void ShowWaittingPlayers();
  void SelectedMatch(int /*pos*/) {}

  /// Stops the countdown and forgets the members.
  void ResetLobby();
  bool InLobby() const;
  /// That member of the lobby is this device. A transport numbers its members in its own way.
  bool IsOwnMember(const std::string& id) const;
  void AddPlayer(const std::string& id);
  void AddPlayerToFriendLobby(const std::string& id);
  void UpdatePlayer(const std::string& id, bool isReady);
  void UpdatePlayer(const std::string& id, const std::string& nombre, int avatar, bool isReady);
  void CheckReady();
  void RemovePlayers();
  void PlayerLeaveLobby(const std::string& id);
  PlayerLobby* GetPlayer(const std::string& id) const;
  PlayerColor GenerateColor() const;
  PlayerColor GenerateColorInGame() const { return GenerateColor(); }
  void SendResponse();

 private:
  void MakeKey();
  Routine WaitGUI(bool wait, bool error);
  /// At the start, when the server can't be reached, of the turns that this device keeps for it.
  Routine TellTurnsKeptBefore();
  void InitMainMenu();
  Routine WaitingTutorial();
  void ForgetMatchScene();
  void ShowLoading(bool shown);
  /// With `unreached`, the server has not answered, and the player is told that the turn is kept.
  void FinishLeaving(bool unreached = true);

  /// What the player chose while their turn was on its way, and until when it may wait.
  std::function<void()> leaving;
  double leaveBy = 0;
  /// The match whose turn was on its way as the player chose to leave; -1 when none was.
  int leavingMatch = -1;
  /// The id that the server gave during an online match.
  std::optional<std::string> idAfterMatch;

  Routine WaitingReady();
  Routine SetUpNewMatch();
  void CountStoredSeats();
  void ResumeOffline();
  Routine DoTurn(bool leave);
  void BeginLocalTurn();
  void BeginOtherTurn(bool leave);
  Routine NextPlayerCoroutine();

  void EnablePieceColliders(bool enable, const Piece* except);

  Routine AskForMatchId(std::string data, std::vector<std::string> humans);
  void SendUpload();
  /// The turn on its way has been kept on the device, but the server can't be reached to take it.
  bool TurnLeftWithDevice() const;
  /// A record has come from the server: a turn kept for its match is either in it or too late.
  void SettleUnsentTurn(int recordVersion, const std::string& data);
  /// What an answer of the server did to the turn kept for that match.
  void Settled(int match, const Outbox::Outcome& outcome);
  /// Shown, and kept in the save until it has been.
  void Tell(const Outbox::Notice& notice);
  void Show(const Outbox::Notice& notice);
  /// A step of the hand-over to another player; true once nothing of the old player's is left in the save.
  bool AdvanceHandover();
  void Poll();
  /// The server has owed an answer too long.
  void EndSilentMatch();
  /// Starts the current seat's turn if it has fallen to this device since the last record.
  bool StartDueTurn();
  /// Takes over a match whose owner was cut off between creating it and its first upload.
  Routine FinishSetUp(MatchData record);
  Routine FollowRecord(int recordVersion, MatchData record);
  Routine FinishMatch();
  void Rejoin();

  std::optional<MatchData> ReadRecord(const std::string& data) const;
  void ApplyRecord(const MatchData& record);
  void PlacePieces(std::vector<TreeEntry> pending, bool grow);
  void TakeSeats(const std::vector<PlayerPtr>& seats);
  void ShowHand(const std::vector<std::string>& cards);
  Routine FollowPeerRecord(int recordVersion, MatchData record, std::string sender);

  Routine ShowFirstView();
  Routine ReplayTurn(bool aqua, bool terra, bool grow);
  Routine RevealPieces();
  void ReplaceRiverCards();
  void AddRemainingRiverCards();

  void CreateTransport(const Prefab<MultiplayerController>& transport);
  void ConnectTransport(int maxMembers);

  /// False for a member who needs no new row.
  bool Admit(const std::string& id);
  /// Replaces the lobby's seat of the same id, if there is one.
  void Seat(PlayerPtr seat);
  void AddOwnRow(const PlayerPtr& seat, bool isLocal);
  Routine WaitPlayers(std::string id);
  Routine WaitFriends(std::string id);
  Routine WaitConnected();
  void RowChanged(bool isReady);
  Routine Countdown();
};

inline MainController& Hub() { return *MainController::Instance; }

}  // namespace commonwood
