/*
 * Starts the store's client, updates it and destroys it at shut-down.
 */
#include "online/stores/SteamClient.h"

namespace commonwood {

Routine SteamClient::WaitRunning() {
  while (!Running()) co_await NextFrame();
}

void SteamClient::Start() {
  instance = this;
  App().KeepAcrossScenes(Self());
  if (AppId == 0) return LogError("You need to set the AppId to your game");

  connected = service->Start(platform::kDevice, AppId);
  if (!connected) return LogWarning("Couldn't initialize Steam");
  // Moved only after a successful start, so Running() stays null until then and WaitRunning keeps
  // waiting.
  client = std::move(service);
  Log("Steam Initialized: {} / {}", client->LocalUser().name, client->LocalUser().id);
}

void SteamClient::Update() {
  if (client) client->Update();
}

void SteamClient::ShutDown() {
  client.reset();
  connected = false;
}

}  // namespace commonwood
