#pragma once

#include "online/stores/SteamClient.h"

namespace commonwood {

/// Operations for a developer to bind to a button.
class TestScript : public Component {
 public:
  /// Invites every Steam friend to the current lobby.
  static void Invitar() {
    platform::StoreClient* steam = SteamClient::Running();
    if (!steam) return LogError("Steam is not running");
    for (const platform::StoreClient::User& each : steam->Friends()) {
      Log("{}", each.name);
      steam->Invite(each.id);
    }
  }

  static void Test() { LogError("Test"); }
};

}  // namespace commonwood
