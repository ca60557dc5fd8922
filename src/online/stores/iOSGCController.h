#pragma once

#include <stdexcept>

#include "online/stores/PhoneController.h"

namespace commonwood {

/// The transport on iOS, which has no rooms: it only uploads match records and polls the server.
class iOSGCController : public PhoneController {
 public:
  void NewMatch() override { processed = true; }
  void LeaveMatch() override {}
  void Refresh() override { throw std::logic_error("Listing lobbies is not implemented on iOS"); }
  void JoinLobby(const std::string& /*lobbyID*/) override {
    throw std::logic_error("Joining a lobby is not implemented on iOS");
  }
  std::vector<std::string> GetMemberIDs() override { return {}; }
  std::string GetName(const std::string& /*id*/) override { return {}; }
};

}  // namespace commonwood
