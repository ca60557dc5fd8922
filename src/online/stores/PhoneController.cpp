/*
 * Sends a match's messages through the room if there is one, and otherwise passes match records to
 * the socket server. PollServer asks that server for news every few seconds, and UpdateContinue
 * carries the match on.
 */
#include "online/stores/PhoneController.h"

#include "board/PlayerController.h"
#include "match/MainController.h"
#include "online/MsgSender.h"
#include "online/SocketsController.h"
#include "presentation/InGameGuiController.h"

namespace commonwood {
namespace {

constexpr float kPollSeconds = 3;

/// The server keeps match records, and has no use for any other kind of message.
void SendToServer(const NetAction* message) {
  Log("adios");
  // The cast gives null for any other kind of message, which is then dropped.
  const auto* record = dynamic_cast<const GameDataAction*>(message);
  if (!record) return;
  Log("hola");
  Hub().version = record->version;
  Server().UpdateMatch(record->data, record->sender, record->version, Hub().matchId);
}

}  // namespace

void PhoneController::SendToAll(const std::string& msg) {
  Hub().AddLog(msg);
  try {
    // Decoded even when the room takes it, so that an unreadable message goes nowhere.
    const std::unique_ptr<NetAction> message = MsgSender::Deserialize(msg);
    if (!SendThroughRoom(msg)) SendToServer(message.get());
  } catch (const CodecError& error) {
    LogError("An unreadable message was not sent: {}", error.what());
  }
}

Routine PhoneController::PollServer() {
  const MainController& hub = Hub();
  while (true) {
    co_await Seconds(kPollSeconds);
    // While activePlayer is set the server isn't asked; otherwise restart chooses between fetching
    // the match and checking the bots.
    if (hub.activePlayer) {
      Log("No se actualiza");
    } else if (hub.restart) {
      Server().GetMatch(hub.matchId);
    } else {
      Server().CheckBots(hub.matchId);
      Log("Buscando si se actualiza");
    }
  }
}

void PhoneController::UpdateContinue() {
  MainController& hub = Hub();
  if (hub.playerController->GetPlayerByID(hub.currentPlayer).IsWinner()) {
    hub.GamegUIController->ShowVictory();
  } else {
    hub.DoTurno(hub.currentPlayer, false);
  }
}

}  // namespace commonwood
