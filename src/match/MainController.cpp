#include "match/MainController.h"

#include "board/PlayerController.h"
#include "content/RegionLoader.h"
#include "engine/ui/Text.h"
#include "match/SaveController.h"
#include "match/SaveData.h"
#include "menus/AudioController.h"
#include "menus/MenuGuiController.h"
#include "menus/Notices.h"
#include "online/MultiplayerController.h"
#include "online/SocketsController.h"
#include "platform/Assets.h"
#include "presentation/InGameGuiController.h"
#include "presentation/InputController.h"
#include "rules/Game.h"
#include "tutorial/TutorialController.h"

namespace commonwood {
namespace {

constexpr int kTargetFrameRate = 300;
constexpr float kTitleTime = 2;
/// The on-screen log forgets its oldest lines beyond this many bytes.
constexpr size_t kLogLimit = 16'000;
/// How long a player who leaves waits at most for the server to take their turn, in real seconds.
constexpr double kLeavingWait = 10;
/// How much faster the end of a turn plays out behind "Sending your turn…".
constexpr float kHurry = 4;

}  // namespace

void MainController::Awake() {
  if (Instance && Instance != this) {
    Self().SetActive(false);
    Self().Destroy();
    return;
  }
  Log("{}", App().dataFolder.string());
  Log("{}", platform::AssetFolder().string());
  App().targetFrameRate = kTargetFrameRate;
  loaders = regionLoader->GetRegion(region);
  Instance = this;
  App().onCloseRequest = [hub = Link(this)] {
    if (!hub) return App().Quit();
    hub->LetGoOfMatch([] { App().Quit(); });
  };

  saveController = Self().Get<SaveController>();
  if (!saveController) saveController = Self().Add<SaveController>();
  saveController->Init();
  friendId = saveController->Text("playerID");
  Handover& handover = saveController->handover;
  // Matches and kept turns beside no player's id are nobody's that a key can prove: they go aside, as for a
  // lost key.
  if (friendId.empty() && !handover.Pending() && handover.Holds()) handover.Begin("", /*told=*/false);
  if (saveController->SetAsideAtStart()) {
    handover.OweAccount();
    saveController->outbox.Owe({Outbox::News::SetAside, Outbox::kNoMatch});
  }
  // A hand-over that the last run left unfinished goes on.
  if (handover.UnderWay()) AdvanceHandover();
  if (makeKey) MakeKey();
  if (test) return;

  SetActive({androidClient, serverClient}, true);
  App().KeepAcrossScenes(Self());
}

void MainController::MakeKey() {
  // A new key proves nobody yet; a first start has no player to lose. The save says that it no longer plays
  // as the player whom it names before a key that proves another exists: a kill, or a disk too full for the
  // save, never leaves a new key beside a save that still names the old player.
  if (!friendId.empty()) {
    const SaveData before = saveController->gameData;
    const std::string previous = friendId;
    if (!TakePlayerId("")) {
      LogError(
          "The save can't say that its player is no longer proved: no new key is made, and online play is "
          "off");
      saveController->gameData = before;
      friendId = previous;
      return;
    }
  }
  makeKey();
}

bool MainController::AdvanceHandover() {
  const Handover::Outcome outcome = saveController->handover.Advance();
  for (const int match : outcome.turnsKeptAside) {
    if (notices) notices->TurnSettled(match);
  }
  if (outcome.tell) Show({Outbox::News::HandedOver, Outbox::kNoMatch});
  if (outcome.done) AskOwed();
  return outcome.done;
}

bool MainController::OnlinePlayOpen() { return !saveController->handover.Pending() || AdvanceHandover(); }

void MainController::AskOwed() {
  const Handover& handover = saveController->handover;
  if (handover.Pending() || !gUIController || !ServerReachable() || friendId.empty()) return;
  // The answers settle what is owed, so a game that ends before they come asks again at its next start.
  if (handover.Owes(Handover::Owed::Matches)) Server().LoadData(friendId, "");
  // Asked without a platform account, the question changes nothing on the server.
  if (handover.Owes(Handover::Owed::Nickname)) Server().CheckPlayer("none");
}

bool MainController::TakePlayerId(const std::string& id, bool chosen) {
  // The match and its kept turn stay with the player who plays them, and go aside with the rest after it.
  if (inMultiplayer) {
    LogWarning("This device plays as {} once it has left match {}", id.empty() ? "a new player" : id,
               matchId);
    idAfterMatch = id;
    return true;
  }
  idAfterMatch.reset();
  const std::string previous = std::exchange(friendId, id);
  saveController->Add("playerID", id);
  Handover& handover = saveController->handover;
  const bool begun = previous.empty() || previous == id || handover.Begin(previous, chosen);
  if (begun && handover.UnderWay()) AdvanceHandover();
  return begun;
}

void MainController::Start() {
  if (sounds) sounds->PlayBackGroundSound();
  TellUntold();
  if (saveController->Text("Games").empty()) saveController->StoreSlots({});
  if (!test) StartRoutine(WaitGUI(true, false));
}

void MainController::Update() {
  (ServerReachable() ? connectedAct : disconnected).Invoke();
  // Checked here rather than in a routine, which leaving the match, or starting it over, would stop.
  if (leaving && (!TurnOnItsWay() || TurnLeftWithDevice() || Time().unscaledNow >= leaveBy)) FinishLeaving();
}

void MainController::OnApplicationFocus(bool focused) {
  if (!focused) OnApplicationQuit();
}

void MainController::OnApplicationQuit() {
  if (saveController) saveController->SaveToFile();
}

void MainController::SetGame(Game& game) { gameController = game; }
void MainController::SetPlayerController(PlayerController& seats) { playerController = seats; }
void MainController::SetGUIController(InGameGuiController& gui) { GamegUIController = gui; }
void MainController::SetGUIController(MenuGuiController& menu) { gUIController = menu; }
void MainController::SetInputController(InputController& input) { inputController = input; }

Routine MainController::WaitGUI(bool wait, bool error) {
  if (wait) co_await Seconds(kTitleTime);
  LoadScene(kMenuScene);
  LogWarning("waiting");
  co_await Until([this] { return bool(gUIController); });
  LogWarning("ready");
  ShowLoading(false);
  InitMainMenu();
  if (error) gUIController->ShowTimeOut();
  if (wait) co_await TellTurnsKeptBefore();
}

void MainController::InitMainMenu() {
  // The player has left the match that kept the id from taking effect.
  if (idAfterMatch) TakePlayerId(*idAfterMatch);
  gUIController->CheckNewPlayer();
  AskOwed();
  UpdateInvitationsGUI();
}

void MainController::StartTutorial() {
  ForgetMatchScene();
  LoadScene(kTutorialScene);
  StartRoutine(WaitingTutorial());
}

Routine MainController::WaitingTutorial() {
  ready = false;
  co_await Until(
      [this] { return playerController && GamegUIController && gameController && tutorialController; });
  tutorialController->InitialState();
  ready = true;
}

void MainController::BackToMainmenu(bool error) {
  ShowLoading(true);
  ClearAll();
  StopAllRoutines();
  StartRoutine(WaitGUI(false, error));
}

void MainController::LetGoOfMatch(std::function<void()> leave) {
  const bool waiting = bool(leaving);
  leaving = std::move(leave);
  if (!waiting) leavingMatch = TurnOnItsWay() ? matchId : -1;
  // The turn is kept on the device from the click that ended it, so nothing needs to wait for it here.
  // A second leave goes at once. While the server can be reached, the turn is on its way there.
  if (waiting) return FinishLeaving(/*unreached=*/!ServerReachable());
  if (!TurnOnItsWay() || TurnLeftWithDevice()) return FinishLeaving();

  leaveBy = Time().unscaledNow + kLeavingWait;
  Log("Sending the turn of match {} before leaving it", matchId);
  // After the pause menu has gone, which sets the pace back as it goes.
  if (GamegUIController) GamegUIController->ShowSending();
  Time().timeScale = kHurry;
}

bool MainController::ServerReachable() const { return SocketsController::instance && Server().connected(); }

bool MainController::TurnLeftWithDevice() const {
  return (online.ended || online.unconfirmed) && !ServerReachable();
}

void MainController::FinishLeaving(bool unreached) {
  // Whatever ended the wait: the server's answer, the player's patience, or the match's own silence timeout,
  // which forgets the match first. The save tells whether the turn is kept.
  const int match = std::exchange(leavingMatch, -1);
  const bool kept = match >= 0 && saveController->outbox.Holds(match);
  if (kept) LogWarning("Left match {} before the server had its turn", match);
  // The record goes with the next connection or the next opening of the match.
  if (kept && unreached && notices) notices->TurnKept(match);
  Time().timeScale = 1;
  std::exchange(leaving, {})();
  // Left for the menu, before the end of the turn had played out: it goes now.
  if (kept && ServerReachable()) SendUnsentTurns();
}

void MainController::ToMainMenu() {
  if (multiplayer) multiplayer->StopAllRoutines();
  StopAllRoutines();
}

void MainController::ForgetMatchScene() {
  // The scene lasts to the end of the frame. Hidden, it no longer calls on what is forgotten here.
  if (gameController) App().SceneRoot().SetActive(false);
  gameController = nullptr;
  GamegUIController = nullptr;
  playerController = nullptr;
  inputController = nullptr;
  fxController = nullptr;
  // A match left during an effect or a replay must not keep the next one waiting.
  fx = FxRiverPos = 0;
  inFx = Parsing = skip = false;
  online = {};
  // The server can end a match under the open pause menu.
  Time().timeScale = 1;
}

void MainController::ClearAll() {
  ForgetMatchScene();
  saveGame = inMultiplayer = restart = connected = ready = activePlayer = false;
  EnemyBots = playersNum = 0;
  currentPlayer.clear();
  lastPlayer.clear();
  players.clear();
  currentData = {};
}

void MainController::ShowLoading(bool shown) {
  if (loading) loading->SetActive(shown);
}

void MainController::AddLog(const std::string& msg) {
  if (!logText) return;
  std::string& text = logText->text;
  text.insert(0, msg + '\n');
  if (const size_t cut = text.find('\n', kLogLimit); cut != std::string::npos) text.resize(cut + 1);
}

Color MainController::GenColor(int color) const {
  return color >= 0 && color < std::ssize(colors) ? colors[color] : kWhite;
}

}  // namespace commonwood
