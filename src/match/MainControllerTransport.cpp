// The hub's side of the real-time transports.

#include "match/MainController.h"
#include "online/MsgSender.h"
#include "online/MultiplayerController.h"
#include "online/stores/SteamClient.h"

namespace commonwood {

// A transport in a match leaves it before being destroyed. The pointer is then cleared because
// other methods take null to mean that there is no transport.
void MainController::ExitNetworking() {
  if (multiplayer) {
    if (inMultiplayer) multiplayer->LeaveMatch();
    multiplayer->Self().Destroy();
  }
  multiplayer = nullptr;
}

// Dropping the old transport first means that the hub holds one at most.
void MainController::CreateTransport(const Prefab<MultiplayerController>& transport) {
  ExitNetworking();
  multiplayer = Instantiate(transport, Self());
}

// Needs a transport from CreateTransport, as `multiplayer` isn't checked here. The callbacks hold
// a plain `this`, so the hub must outlive their use.
void MainController::ConnectTransport(int maxMembers) {
  using Hub = MainController;
  multiplayer->Init(std::bind_front(&Hub::ToLobby, this), std::bind_front(&Hub::RemovePlayers, this),
                    std::bind_front(&Hub::AddPlayer, this), std::bind_front(&Hub::AddLobby, this),
                    std::bind_front(&Hub::ActionRecived, this), std::bind_front(&Hub::ToLobbyList, this),
                    maxMembers);
}

void MainController::GenerateLocalGame() {
  CreateTransport(local);
  ConnectTransport(2);
  ToLobbyList();
}

Routine MainController::WaitSteamConnected() {
  co_await SteamClient::WaitRunning();
  CreateTransport(steam);
  ConnectTransport(4);
}

void MainController::CreateAndroidMultiplayer() { CreateTransport(android); }

void MainController::CreateiOSMultiplayer() { CreateTransport(iOS); }

// WaitSteamConnected may still be waiting, with no transport made yet; the call then does nothing.
void MainController::GenerateSteamGame() {
  if (multiplayer) ToLobbyList();
}

void MainController::GenerateAndroidGame() { ToLobbyList(); }

void MainController::GenerateIOSGame() { ToLobbyList(); }

void MainController::SendAction(const NetAction& act) {
  if (multiplayer) multiplayer->SendToAll(MsgSender::Serialize(act));
}

void MainController::ActionRecived(const std::string& str) {
  if (!multiplayer) return;
  try {
    // A null message is skipped. DoAction runs inside the try as well, so a CodecError that it
    // throws is also logged and dropped, while other exceptions pass through.
    if (const std::unique_ptr<NetAction> message = MsgSender::Deserialize(str)) {
      Log("{}", KindOf(*message));
      message->DoAction();
    }
  } catch (const CodecError& error) {
    LogError("Dropped a peer's message: {}", error.what());
  }
}

void MainController::JoinLobby(const std::string& ip) {
  if (multiplayer) multiplayer->JoinLobby(ip);
}

void MainController::LeaveMatch() {
  if (multiplayer) multiplayer->LeaveMatch();
}

Routine MainController::ToRefresh() {
  co_await Seconds(3);
  // Checked after the wait, since the transport can go away during those three seconds.
  if (multiplayer) multiplayer->Refresh();
}

}  // namespace commonwood
