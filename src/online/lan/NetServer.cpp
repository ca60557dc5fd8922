/*
 * Switches local discovery between listening through ear and broadcasting through voice. Each
 * change of role passes through Stop first, so at most one of the two exists.
 */
#include "online/lan/NetServer.h"

#include "online/lan/CustomNetworkManager.h"

namespace commonwood {
namespace {

constexpr float kBroadcastSeconds = 1;

}  // namespace

void NetServer::StartClient(LobbyHandler onLobby) {
  Stop();
  onLobbyenter = std::move(onLobby);
  ear = platform::LanBeacon::ForListening(manager->settings);
}

bool NetServer::StartServer() {
  Stop();
  if (!manager->StartHost()) return false;
  voice = platform::LanBeacon::ForSending(manager->settings);
  StartRoutine(Broadcast());
  return true;
}

Routine NetServer::Broadcast() {
  // Sends at once and then every second. The text is read anew each round, so a changed one goes
  // out with the next broadcast.
  for (; voice; co_await Seconds(kBroadcastSeconds)) voice->Send(broadcastData);
}

void NetServer::Stop() {
  StopAllRoutines();
  ear = nullptr;
  voice = nullptr;
}

void NetServer::ConnectToServer(const std::string& address) {
  Stop();
  manager->StartClient(address);
}

int NetServer::openPort() {
  platform::LanSettings trial = manager->settings;
  for (int port = minPort; port <= maxPort; ++port) {
    trial.port = static_cast<std::uint16_t>(port);
    // The trial listener closes again within this condition. With the initial values 47777 is
    // skipped, so 47778 is returned if it can be opened, and the next call starts at 47779.
    if (port == defaultPort || !platform::LanListener::Open(trial)) continue;
    minPort = port + 1;
    return port;
  }
  return -1;
}

void NetServer::Update() {
  if (!ear) return;
  for (const auto& [address, text] : ear->Poll()) onLobbyenter(address, text);
}

}  // namespace commonwood
