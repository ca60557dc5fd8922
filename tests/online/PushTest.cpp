#include <gtest/gtest.h>

#include "driver/GameDriver.h"
#include "driver/ServerProcess.h"
#include "match/MainController.h"
#include "online/FirebaseController.h"
#include "online/PushNotification.h"
#include "online/SocketsController.h"
#include "platform/TestClient.h"
#include "platform/net/PushConnection.h"

namespace commonwood {
namespace {

TEST(Push, MessagesTravelBothWaysThroughTheRealServer) {
  driver::ServerProcess server;
  const std::string key(64, 'a');
  platform::TestClient anna(server.Url(), key);
  const std::string annaId = anna.Register("Anna");
  platform::PushConnection annasPush({.url = server.Url(), .key = key});
  std::string token, heard;
  annasPush.tokenReceived = [&](const std::string& given) { token = given; };
  annasPush.messageReceived = [&](const auto& message) { heard = message.notification->body; };

  // The game has its token long before it has an id to register it under.
  driver::GameDriver game({.serverUrl = server.Url()});
  const auto eventually = [&](auto holds) {
    return platform::Eventually([&] { return game.Step(), annasPush.Poll(), holds(); });
  };
  const Link<FirebaseController>& push = FirebaseController::instance;
  ASSERT_TRUE(eventually([&] { return push && push->ocupied && Server().connected() && !token.empty(); }));
  anna.Emit("SetToken", {{"id", annaId}, {"token", token}, {"platform", "none"}});
  game.ToMainMenu();
  ASSERT_TRUE(eventually([&] { return !push->ocupied; }));
  Server().AddFriend(annaId);
  anna.Emit("AddFriend", {{"friend", Hub().friendId}, {"player", annaId}});
  ASSERT_TRUE(eventually([&] {
    return anna.Ask("GetToken", {{"id", Hub().friendId}}, "Token")["id"] == push->MyToken;
  }));

  // On this clock the wait for a token may be over before a busy server has answered.
  EXPECT_TRUE(eventually([&] {
    if (!push->ocupied) push->SendNotification("Friend Request", "Hello, Anna", {"NOBODY000", annaId});
    return heard == "Hello, Anna";
  }));

  anna.Emit("SendNotification",
            {{"token", push->MyToken}, {"msg", "Hello, Robin"}, {"title", "Friend Request"}});
  const PushNotification& banner = *Hub().notification;
  ASSERT_TRUE(eventually([&] { return banner.anim->IsIn("Resting"); }));
  EXPECT_EQ(banner.body->text, "Hello, Robin");
  game.Run(5);
  EXPECT_TRUE(banner.anim->IsIn("Away"));
}

}  // namespace
}  // namespace commonwood
