#pragma once

#include "Prelude.h"
#include "platform/stores/StoreClient.h"

namespace commonwood {

/// Starts the store's client, keeps it running for the whole run, and shuts it down.
class SteamClient : public Component {
 public:
  static inline Link<SteamClient> instance;

  /// 0 is not set.
  std::uint32_t AppId = 0;
  /// What is to be started.
  std::unique_ptr<platform::StoreClient> service;
  /// The same once it runs; absent after a failed start and after the shut-down.
  std::unique_ptr<platform::StoreClient> client;
  bool connected = false;

  /// The game's client, while it runs.
  static platform::StoreClient* Running() { return instance ? instance->client.get() : nullptr; }
  /// Ends once there is one.
  static Routine WaitRunning();

  void Start() override;
  void Update() override;
  void OnDestroy() override { ShutDown(); }
  void OnApplicationQuit() override { ShutDown(); }

 private:
  void ShutDown();
};

}  // namespace commonwood
