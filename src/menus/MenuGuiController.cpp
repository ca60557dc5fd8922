/*
 * Steers the menu from screen to screen and sets the hub's mode flags before a match is set up or
 * started. `solo` remembers which way the player took into the world selection, and
 * ContinueFromWorldSelection uses it up. The online way hooks listeners to the hub for a lost
 * connection; the main menu and each offline start take them off again. Update watches the
 * connection and asks for the social lists once it is back.
 */
#include "menus/MenuGuiController.h"

#include "content/AssetBundleLoader.h"
#include "content/RegionLoader.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/setup/FriendSelection.h"
#include "online/SocketsController.h"

namespace commonwood {

namespace {

void RemoveDisconnectHooks() {
  Hub().disconnected.RemoveAllListeners();
  Hub().disconnectedButton.RemoveAllListeners();
}

/// What an abandoned or finished online match has left behind must not follow the player into one without a
/// server.
void ChooseOfflinePlay() {
  RemoveDisconnectHooks();
  Hub().withFriends = Hub().movileMultiplayer = Hub().saveGame = false;
}

}  // namespace

MenuGuiController& Menu() { return *Hub().gUIController; }

void MenuGuiController::Awake() {
  // Without a main controller this menu doesn't register itself or read the nickname.
  if (!MainController::Instance) return;
  Hub().gUIController = this;
  nickname = Hub().saveController->Text("playerNickname");
}

void MenuGuiController::OnEnable() { AssetBundleLoader::CleanAll(); }

void MenuGuiController::Start() {
  AskSocial();
  // Start has just asked for the lists, so a connection that already stands mustn't count as new
  // in the first Update.
  last = Server().connected();
}

void MenuGuiController::Update() {
  if (friends.size() != f) {
    Log("cambiando amigos de: {} a {}", f, friends.size());
    f = friends.size();
  }
  const bool connected = Server().connected();
  // Asks only in the frame in which the connection comes up, not in each one while it lasts.
  if (connected && !last) AskSocial();
  last = connected;
}

void MenuGuiController::OnApplicationFocus(bool focused) {
  if (focused) AskSocial();
}

void MenuGuiController::ShowScreen(ScreenIndex screen) {
  // Hides the two messages as well, so one that should lie over a screen has to be shown after
  // this call.
  SetActive({canvas.begin(), canvas.end()}, false);
  canvas[screen]->SetActive(true);
}

void MenuGuiController::ToMainMenu() {
  if (Hub().InLobby()) QuitRoom();
  RemoveDisconnectHooks();
  menu->SetActive(true);
  solo = false;
  Hub().ToMainMenu();
  ShowScreen(kMainMenu);
}

void MenuGuiController::toWorldSelection(bool isSolo) {
  friendSelectionPanel->invited.clear();
  solo = isSolo;
  // Solo play returns before the check on old matches, so it stays open while online play is
  // closed.
  if (isSolo) {
    ChooseOfflinePlay();
    ShowScreen(kWorldSelection);
    return;
  }
  RemoveDisconnectHooks();
  // Nothing online may mix this player's matches with those of the account that the save held before.
  if (!Hub().OnlinePlayOpen()) return oldMatches->SetActive(true);
  Hub().movileMultiplayer = Hub().saveGame = true;
  if (Server().connected()) {
    // The hooks go in before the game is set up, so that a connection lost from here on shows its
    // message.
    SetToDisconnect();
    Hub().GenerateAndroidGame();
  } else {
    (Server().HasKey() ? serverConnection : noKey)->SetActive(true);
  }
}

void MenuGuiController::SetToDisconnect() {
  // AddListener adds to what is there, so a second call without this would run each handler twice.
  RemoveDisconnectHooks();
  Hub().disconnected.AddListener(*this, [this] { ShowDisconnectMsg(); });
  Hub().disconnectedButton.AddListener(*this, [this] { ToMainMenu(); });
}

void MenuGuiController::ContinueFromWorldSelection() {
  // Reads the choice and clears it in one step, so it doesn't carry over to the next pass through
  // this screen.
  if (std::exchange(solo, false)) {
    ShowScreen(kSoloSetup);
  } else {
    SelectNetWorking();
  }
}

// Switches just these two screens, unlike ShowScreen, and leaves the others as they are.
void MenuGuiController::ContinueFromMatches() {
  canvas[kSavedMatches]->SetActive(false);
  canvas[kWorldSelection]->SetActive(true);
}

void MenuGuiController::SelectNetWorking() {
  Hub().withFriends ? ToConfigureFriends() : ToConfigureNetWork();
}

void MenuGuiController::ShowTimeOut() { canvas[kTimeOut]->SetActive(true); }

void MenuGuiController::ShowDisconnectMsg() { canvas[kDisconnected]->SetActive(true); }

void MenuGuiController::ShowFriends(Slot& slot) { friendSelectionPanel->Init(slot); }

void MenuGuiController::StartGame() {
  ChooseOfflinePlay();
  Hub().gameId = -1;
  Hub().StartGame();
}

void MenuGuiController::StartTutorial() {
  ChooseOfflinePlay();
  // Takes the first region, whatever the player chose before, and needs at least one to be listed.
  // It is set before the tutorial starts.
  Hub().UpdateRegion(Hub().regionLoader->regionsId().front());
  Hub().StartTutorial();
}

void MenuGuiController::ConfigureSoloMode() { Hub().ConfigureSoloMode(); }

void MenuGuiController::ConfigureMatch() { Hub().ConfigureMatch(); }

void MenuGuiController::ToLocalGame() {
  ChooseOfflinePlay();
  Hub().GenerateLocalGame();
}

void MenuGuiController::ToSteamGame() { Hub().GenerateSteamGame(); }

void MenuGuiController::NewMatch() { Hub().NewMatch(); }

void MenuGuiController::Close() { App().Quit(); }

}  // namespace commonwood
