#include "menus/MenuGuiController.h"

#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/Patience.h"
#include "online/AndroidClient.h"
#include "online/SocketsController.h"
#include "online/stores/SteamClient.h"

namespace commonwood {

void MenuGuiController::CheckNewPlayer() {
  menu->SetActive(false);
  nickname = Hub().saveController->Text("playerNickname");
  StartRoutine(WaitPlatform(!nickname.empty()));
}

Routine MenuGuiController::WaitPlatform(bool local) {
  const std::string& account = Hub().platformToken;
  ShowLoginPanel(waitingServer);
  Hub().AddLog("Waiting Token");
  co_await Patiently([&] { return !account.empty(); });
  Hub().AddLog("Token done");

  if (!Server().connected()) {
    ShowLoginPanel(local ? menu : newPlayer);
    co_await WaitingConnected();
  } else if ((account.empty() || account == "none") && nickname.empty() && !Hub().friendId.empty()) {
    // The key proves an account whose nickname this device has lost: the server tells it, not the player.
    Server().CheckPlayer("none");
    co_await WaitForAccount();
  } else if (account.empty() || account == "none") {
    Hub().AddLog("no Token");
    ShowLoginPanel(local ? menu : newPlayer);
    // The connection may have come up during a match, when there was no menu to ask for an id.
    if (local && Hub().friendId.empty()) Server().SetNickname(nickname);
  } else {
    Hub().AddLog("Checking Token");
    Server().CheckPlayer(account);
    co_await WaitForAccount();
  }
}

Routine MenuGuiController::WaitingConnected() {
  co_await Until([] { return Server().connected(); });
  // Sent for an account, it would rename it: the nickname may be that of a save from another device.
  if (!nickname.empty() && Hub().friendId.empty()) Server().SetNickname(nickname);
}

/// The server's answer takes the waiting panel away. If none comes, the player goes on as without a server.
Routine MenuGuiController::WaitForAccount() {
  ShowLoginPanel(waitingServer);
  co_await Patiently([this] { return !waitingServer->IsActive(); });
  if (waitingServer->IsActive()) ShowLoginPanel(nickname.empty() ? newPlayer : menu);
}

Routine MenuGuiController::WaitingSteam() {
  co_await SteamClient::WaitRunning();
  const platform::StoreClient::User& user = SteamClient::Running()->LocalUser();
  nickname = user.name;
  Hub().saveController->Add("playerNickname", nickname);
  Hub().TakePlayerId(std::to_string(user.id));
  Hub().saveController->SaveToFile();
}

void MenuGuiController::ShowLoginPanel(const Link<Object>& panel) {
  for (const Link<Object>& each : {waitingServer, newPlayer, askMenu, menu}) each->SetActive(each == panel);
}

void MenuGuiController::ShowNewPlayer() {
  Hub().AddLog("New Player");
  ShowLoginPanel(newPlayer);
}

void MenuGuiController::ShowMenu() {
  Hub().AddLog("To Menu");
  ShowLoginPanel(menu);
  AskSocial();  // The player may have become another account, with other friends.
}

void MenuGuiController::ShowAskMenu() {
  Hub().AddLog("Show decision");
  ShowLoginPanel(askMenu);
}

void MenuGuiController::SetNickName() {
  if (nickname.empty()) return;
  LogWarning("guardando nickname: {}", nickname);
  Hub().saveController->Add("playerNickname", nickname);
  Hub().saveController->SaveToFile();
  if (Server().connected()) Server().SetNickname(nickname);
  ShowLoginPanel(menu);
}

void MenuGuiController::DoOverride(bool ov) {
  if (ov) {
    StartRoutine(AdoptStoredAccount());
  } else {
    Server().RemoveAccount(Hub().platformToken);
    ShowLoginPanel(menu);
  }
}

Routine MenuGuiController::AdoptStoredAccount() {
  Server().RemoveAccount("");
  Server().LoadData("");
  adopting = true;
  co_await WaitForAccount();
  adopting = false;
  // The answer has brought the account's id and matches, but not its nickname.
  Server().CheckPlayer(Hub().platformToken);
}

void MenuGuiController::Sign() {
  AndroidClient& client = *AndroidClient::Instance;
  client.IsSignedIn() ? client.SignOut() : client.SignIn();
}

}  // namespace commonwood
