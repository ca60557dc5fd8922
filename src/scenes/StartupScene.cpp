/*
 * Assembles the first scene: a new title picture on each call, and the hub only while no
 * MainController exists. The MainController is added before its companions, since the steps that
 * follow store their links and settings in it. The notice sheet comes before the clients and
 * stores, and the loading screen and push banner close the list. The network clients start from
 * one set of connection settings, and the key in those may still be empty when they are built.
 */
#include "scenes/StartupScene.h"

#include "content/RegionLoader.h"
#include "localization/Translate.h"
#include "match/MainController.h"
#include "match/MobileStartUp.h"
#include "menus/AudioController.h"
#include "menus/Notices.h"
#include "online/AndroidClient.h"
#include "online/FirebaseController.h"
#include "online/MsgSender.h"
#include "online/PushNotification.h"
#include "online/SocketHandler.h"
#include "online/SocketsController.h"
#include "platform/net/InstallationKey.h"
#include "presentation/Layers.h"
#include "scenes/kit/Kit.h"
#include "scenes/startup/LoadingScreen.h"
#include "scenes/startup/LocalNetwork.h"
#include "scenes/startup/NoticeSheet.h"
#include "scenes/startup/PushBanner.h"
#include "scenes/startup/Stores.h"
#include "scenes/startup/TitlePicture.h"

namespace commonwood {
namespace {

void AddClients(MainController& hub, const GameOptions& options) {
  platform::ConnectionSettings server{.url = options.serverUrl};
  // The key is looked up only if there is a server address. Without one it keeps its default, and
  // both network clients get settings with no address.
  if (!server.url.empty()) server.key = platform::StoredInstallationKey(App().dataFolder);

  hub.androidClient = hub.Self().AddHiddenChild("AndroidClient");
  hub.androidClient->Add<AndroidClient>().service =
      std::make_unique<platform::LocalGamesSignIn>(App().settings);

  hub.serverClient = hub.Self().AddHiddenChild("ServerClient");
  auto& sockets = hub.serverClient->Add<SocketsController>();
  sockets.settings = server;
  sockets.handler = hub.serverClient->Add<SocketHandler>();

  auto& push = hub.Self().AddChild("PushClient").Add<FirebaseController>();
  push.settings = server;
  // Two cases end here with makeKey left unset: there is no server, or a stored key was found and
  // both clients already hold it. Only an address without a key goes on.
  if (server.url.empty() || !server.key.empty()) return;
  // The hub makes it once the save allows, before either client connects.
  hub.makeKey = [sockets = Link(&sockets), push = Link(&push)] {
    // Both clients hold settings of their own, so the key is written into each. They are held as
    // links and tested, since this runs later than the function that made them. The result tells
    // the hub whether there is a key.
    const std::string key = platform::InstallationKey(App().dataFolder);
    if (sockets) sockets->settings.key = key;
    if (push) push->settings.key = key;
    return !key.empty();
  };
}

/// The log is for developers: its canvas stays hidden.
void AddOnScreenLog(MainController& hub) {
  Object& canvas = AddScreenCanvas(hub.Self(), "OnScreenLog", kBannerCanvas);
  canvas.SetActive(false);
  kit::Verbatim()
      .FontSize(12)
      .Width(600)
      .TextAlign(Align::Start)
      .At(kTopLeft)
      .Into(hub.logText)
      .AddTo(canvas);
}

void BuildHub(Object& self, const GameOptions& options, const std::shared_ptr<RegionLoader>& content) {
  auto& hub = self.Add<MainController>();
  hub.regionLoader = content;
  hub.colors = {Color::Hex(0xd9503f), Color::Hex(0xf2b632), Color::Hex(0x3f8fd9), Color::Hex(0x9a62c9),
                Color::Hex(0xc4ab88)};
  self.Add<Translate>();
  self.Add<MsgSender>();
  hub.sounds = self.Add<AudioController>();
  hub.sounds->source = options.speakers;
  self.Add<MobileStartUp>().kit = std::make_unique<platform::LocalSocialKit>();
  hub.local = LocalNetworkTemplate(options.localNetwork);
  // Before the first write, so that it hears if that fails.
  hub.notices = BuildNoticeSheet(self);
  // A failure that was already known when the options were filled in is passed on now, as there
  // was no sheet to show it before.
  if (options.logFailure) hub.notices->CannotSave(options.logFailure);
  AddClients(hub, options);
  AddStores(hub);
  AddOnScreenLog(hub);
  hub.loading = BuildLoadingScreen(self);
  hub.notification = BuildPushBanner(self);
}

}  // namespace

void BuildStartupScene(Object& root, const GameOptions& options,
                       const std::shared_ptr<RegionLoader>& content) {
  // The companions of a second hub would take the places of the first one's.
  if (!MainController::Instance) BuildHub(root.AddChild("Hub"), options, content);
  BuildTitlePicture(root);
}

}  // namespace commonwood
