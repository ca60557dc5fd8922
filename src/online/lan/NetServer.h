#pragma once

#include "Prelude.h"
#include "platform/net/LocalNetwork.h"

namespace commonwood {

class CustomNetworkManager;

/// Finds lobbies on the local network: a host broadcasts a text every second, and the others listen.
class NetServer : public Component {
 public:
  using LobbyHandler = std::function<void(const std::string& address, const std::string& text)>;

  /// Its settings are the discovery's too.
  Link<CustomNetworkManager> manager;
  /// Where openPort looks.
  int minPort = 47777, maxPort = 65000, defaultPort = 47777;

  /// Listens for broadcasts.
  void StartClient(LobbyHandler onLobby);
  bool IsListening() const { return ear != nullptr; }
  /// Hosts and broadcasts. False when it can't host.
  bool StartServer();
  void ConfigureServer(const std::string& text) { SetBroadcastData(text); }
  void SetBroadcastData(const std::string& text) { broadcastData = text; }
  /// Stops broadcasting or listening.
  void Stop();
  void ConnectToServer(const std::string& address);
  /// The next port that a host could listen on, or -1.
  int openPort();

  void Update() override;

 private:
  Routine Broadcast();

  LobbyHandler onLobbyenter;
  std::string broadcastData;
  std::unique_ptr<platform::LanBeacon> ear, voice;
};

}  // namespace commonwood
