#pragma once

#include "Prelude.h"
#include "platform/net/PushConnection.h"

namespace commonwood {

/// The push client: registers this device's token with the server, has the server send the game's push
/// messages, and turns an incoming one into a banner.
class FirebaseController : public Component {
 public:
  /// Empty while push messages can't work; callers then go on without theirs.
  static inline Link<FirebaseController> instance;

  platform::ConnectionSettings settings;
  std::string MyToken;
  /// The token of the player being notified, as the server's "Token" event brings it.
  std::string targetToken;
  /// One job at a time, so that a "Token" event always belongs to the current target.
  bool ocupied = false;

  /// `targets` are player ids.
  void SendNotification(const std::string& title, const std::string& msg,
                        const std::vector<std::string>& targets);
  /// Registers MyToken now, or as soon as the player has an id.
  void SendToken();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const platform::PushMessage& message);
  static void DebugLog(const std::string& line) { Log("{}", line); }

  void Start() override;
  void Update() override;

 private:
  Routine RegisterWhenKnown();
  Routine Notify(std::string title, std::string msg, std::vector<std::string> targets);

  std::optional<platform::PushConnection> connection;
  RoutineHandle tokenRoutine;
};

}  // namespace commonwood
