/*
 * Makes a template that equips an object with the local-network transport, its manager and a
 * discovery child, which share that one manager.
 */
#include "scenes/startup/LocalNetwork.h"

#include "online/lan/CustomNetworkManager.h"
#include "online/lan/HlapiController.h"
#include "online/lan/NetServer.h"

namespace commonwood {

Prefab<MultiplayerController> LocalNetworkTemplate(platform::LanSettings settings) {
  // The closure owns the settings and copies them into each manager, so the template can be used
  // more than once.
  return [settings = std::move(settings)](Object& self) -> MultiplayerController& {
    auto& transport = self.Add<HlapiController>();
    transport._Manager = self.Add<CustomNetworkManager>();
    transport._Manager->settings = settings;
    self.AddChild("Discovery").Add<NetServer>().manager = transport._Manager;
    return transport;
  };
}

}  // namespace commonwood
