#pragma once

#include "online/MultiplayerController.h"

namespace commonwood {

/// What the phones' transports share: without a room, their match goes through the socket server.
class PhoneController : public MultiplayerController {
 public:
  /// NewMatch has been called, which works only once.
  bool processed = false;
  std::string mMyParticipantId;

  /// Polls the server for the other seats' turns.
  void StartUpdate() override { StartRoutine(PollServer()); }
  void SendToAll(const std::string& msg) override;
  void GameStart() override {}
  std::string GetLocalID() override { return mMyParticipantId; }
  void SetId(const std::string& id) override { mMyParticipantId = id; }

  /// Shows the winner if the current seat has won, and otherwise starts its turn.
  static void UpdateContinue();

 protected:
  /// False when there is no room to take the message.
  virtual bool SendThroughRoom(const std::string& /*msg*/) { return false; }

 private:
  static Routine PollServer();
};

}  // namespace commonwood
