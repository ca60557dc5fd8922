#pragma once

#include <map>

#include "Prelude.h"
#include "platform/net/LocalNetwork.h"

namespace commonwood {

/// The connections of local-network play: this device's client and, when it hosts, everybody's other end.
/// The host's own client connects like any other.
class CustomNetworkManager : public Component {
 public:
  using ConnectionId = std::uint64_t;
  using ConnectionHandler = std::function<void(ConnectionId)>;
  /// Takes a message's body; false when that is malformed.
  using MessageHandler = std::function<bool(const std::string&)>;
  using Handlers = std::map<std::uint16_t, MessageHandler>;

  platform::LanSettings settings;
  /// By message number. Anything else is logged and dropped.
  Handlers serverHandlers, clientHandlers;
  /// The client has lost its host, or never reached it.
  Action onHostLost;

  void Configure(ConnectionHandler onConnect, ConnectionHandler onDisconnect);

  /// False when the port can't be had.
  bool StartHost();
  void StartClient(const std::string& address);
  /// Ends the client's connection too. Makes no callback.
  void StopHost();

  void SendToHost(const platform::LanMessage& message);
  void SendTo(ConnectionId id, const platform::LanMessage& message);
  void SendToAll(const platform::LanMessage& message);

  void Update() override;

 private:
  void AcceptClients();
  void Serve();
  void Listen();

  ConnectionHandler _OnServerConnect, _OnServerDisconnect;
  std::unique_ptr<platform::LanListener> listener;
  std::map<ConnectionId, std::unique_ptr<platform::LanLink>> clients;
  std::shared_ptr<platform::LanLink> client;
};

}  // namespace commonwood
