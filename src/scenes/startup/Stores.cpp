/*
 * Equips the hub with store clients, added as children at once, and with templates that create a
 * transport when they are called. What a template needs is either captured at setup or looked up
 * at the call.
 */
#include "scenes/startup/Stores.h"

#include "match/MainController.h"
#include "online/stores/GPSController.h"
#include "online/stores/NetworkController.h"
#include "online/stores/iOSClient.h"
#include "online/stores/iOSGCController.h"
#include "platform/Strings.h"
#include "platform/stores/LocalGamesRooms.h"
#include "platform/stores/LocalStoreClient.h"

namespace commonwood {
namespace {

using platform::LocalGamesRooms;
using platform::LocalStoreClient;

/// The local store takes any.
constexpr std::uint32_t kSteamAppId = 1;

// Falls back to "Player" when the setting is missing. The Steam client reads it once at setup, the
// Android template each time it makes a transport.
std::string AccountName() { return App().settings.Get("AccountName", "Player"); }

/// The local store's user is the stored setting "SteamId". Without one the client doesn't start.
void AddSteam(MainController& hub) {
  auto& steam = hub.Self().AddChild("SteamClient").Add<SteamClient>();
  steam.AppId = kSteamAppId;
  // A setting that can't be parsed as a number counts as a missing one: both give the id 0.
  steam.service = std::make_unique<LocalStoreClient>(
      std::make_shared<LocalStoreClient::Store>(),
      platform::ParseNumber<LocalStoreClient::Id>(App().settings.Get("SteamId")).value_or(0), AccountName());

  // Captures nothing and takes the client's instance when called, so the instance need not be set
  // yet at this point.
  hub.steam = [](Object& self) -> MultiplayerController& {
    auto& transport = self.Add<NetworkController>();
    transport.steam = SteamClient::instance;
    return transport;
  };
}

void AddPhones(MainController& hub) {
  // The matchmaker is created once, with the template, and shared by all transports made from it.
  // One for each transport would keep their rooms apart.
  hub.android =
      [matchmaker = std::make_shared<LocalGamesRooms::Matchmaker>()](Object& self) -> MultiplayerController& {
    auto& transport = self.Add<GPSController>();
    transport.rooms = std::make_unique<LocalGamesRooms>(matchmaker, AccountName());
    return transport;
  };
  hub.iOS = [](Object& self) -> MultiplayerController& { return self.Add<iOSGCController>(); };
  hub.Self().AddChild("iOSClient").Add<iOSClient>();
}

}  // namespace

void AddStores(MainController& hub) {
  AddSteam(hub);
  AddPhones(hub);
}

}  // namespace commonwood
