/*
 * Sends push messages between a running game and other players through a real server process, and
 * checks the lock, ocupied, that keeps the game's push jobs from running at the same time. A job
 * that registers the token holds the lock until the player has an id, which comes with the main
 * menu. Messages wait behind it and then go out one job at a time. Both the game and the other
 * players' push connections have to be polled for anything to arrive, which the local helpers do
 * while they wait.
 */
#include <gmock/gmock.h>

#include <deque>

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
  // The client and the push connection share this key, so both act for Anna.
  const std::string key(64, 'a');
  platform::TestClient anna(server.Url(), key);
  const std::string annaId = anna.Register("Anna");
  platform::PushConnection annasPush({.url = server.Url(), .key = key});
  std::string token, heard;
  annasPush.tokenReceived = [&](const std::string& given) { token = given; };
  annasPush.messageReceived = [&](const auto& message) { heard = message.notification->body; };

  // The game has its token long before it has an id to register it under.
  driver::GameDriver game({.serverUrl = server.Url()});
  // Moves the game on and polls Anna's connection before each look at the condition; with either
  // left out, an answer would never be seen.
  const auto eventually = [&](auto holds) {
    return platform::Eventually([&] { return game.Step(), annasPush.Poll(), holds(); });
  };
  const Link<FirebaseController>& push = FirebaseController::instance;
  // The lock is held although the game is connected: its token can't be registered without an id.
  ASSERT_TRUE(eventually([&] { return push && push->ocupied && Server().connected() && !token.empty(); }));
  anna.Emit("SetToken", {{"id", annaId}, {"token", token}, {"platform", "none"}});
  game.ToMainMenu();
  ASSERT_TRUE(eventually([&] { return !push->ocupied; }));
  // Each side names the other as a friend before any message is sent.
  Server().AddFriend(annaId);
  anna.Emit("AddFriend", {{"friend", Hub().friendId}, {"player", annaId}});
  // Asked again until the server knows the game's token, because the registration may still be on
  // its way.
  ASSERT_TRUE(eventually([&] {
    return anna.Ask("GetToken", {{"id", Hub().friendId}}, "Token")["id"] == push->MyToken;
  }));

  // On this clock the wait for a token may be over before a busy server has answered.
  EXPECT_TRUE(eventually([&] {
    // Sends once more whenever the lock is free. Repeats do no harm, since only the last text
    // heard is kept. The unknown id comes first, and must not keep the message from Anna.
    if (!push->ocupied) push->SendNotification("Friend Request", "Hello, Anna", {"NOBODY000", annaId});
    return heard == "Hello, Anna";
  }));

  anna.Emit("SendNotification",
            {{"token", push->MyToken}, {"msg", "Hello, Robin"}, {"title", "Friend Request"}});
  const PushNotification& banner = *Hub().notification;
  // The banner slides in and rests, and must have gone by itself five seconds later.
  ASSERT_TRUE(eventually([&] { return banner.anim->IsIn("Resting"); }));
  EXPECT_EQ(banner.body->text, "Hello, Robin");
  game.Run(5);
  EXPECT_TRUE(banner.anim->IsIn("Away"));
}

TEST(Push, TheLatestTokenIsRegisteredOnceThePlayerHasAnId) {
  driver::ServerProcess server;
  platform::TestClient anna(server.Url(), std::string(64, 'a'));
  anna.Register("Anna");
  driver::GameDriver game({.serverUrl = server.Url(), .pace = 2});
  const Link<FirebaseController>& push = FirebaseController::instance;
  // The first token has come but waits for an id, so the two given below arrive while the job is
  // already under way.
  ASSERT_TRUE(game.RunUntil([&] { return push && push->ocupied && !push->MyToken.empty(); }));
  push->OnTokenReceived("a token that came later");
  push->OnTokenReceived("the latest token");
  game.ToMainMenu();
  ASSERT_TRUE(game.RunUntil([&] { return !push->ocupied; }));
  game.Run(1);
  // The job must send the token as it stands when the id arrives, not the one it started with.
  EXPECT_EQ(anna.Ask("GetToken", {{"id", Hub().friendId}}, "Token")["id"], "the latest token");
}

TEST(Push, AJobThatEndsEarlyGivesTheLockBack) {
  driver::GameDriver game;
  // Three ways to cut a job short while it holds the lock. None lets it run to its end, where it
  // would normally give the lock back.
  const std::pair<const char*, std::function<void(FirebaseController&)>> ends[] = {
      {"stopped", [](FirebaseController& push) { push.StopAllRoutines(); }},
      {"hidden", [](FirebaseController& push) { push.Self().SetActive(false); }},
      {"destroyed", [](FirebaseController& push) { push.Self().Destroy(); }},
  };
  for (const auto& [end, make] : ends) {
    SCOPED_TRACE(end);
    Link<FirebaseController> push =
        game.Build([](Object& self) { self.Add<FirebaseController>(); }).Get<FirebaseController>();
    // Without a player id the token job keeps the lock, and a message waits behind it.
    push->SendToken();
    push->SendNotification("Friend Request", "Hello", {});
    game.Step(2);
    ASSERT_TRUE(push->ocupied);

    make(*push);
    game.Step(2);
    // The link is empty once its object is destroyed, and then there is no lock left to look at.
    if (!push) continue;
    EXPECT_FALSE(push->ocupied);
    // Needed after hiding, because a hidden object has to be active again to run a job; after a
    // mere stop it changes nothing.
    push->Self().SetActive(true);
    // With no targets the job is over at once, so the lock must be free again two steps later.
    push->SendNotification("Friend Request", "Hello", {});
    game.Step(2);
    EXPECT_FALSE(push->ocupied) << "a later message would wait for ever";
    push->SendToken();
    game.Step(2);
    EXPECT_TRUE(push->ocupied) << "so would the token";
    push->Self().Destroy();
  }
}

/// A player on another device, who hears what is pushed to it.
struct Listener {
  Listener(const driver::ServerProcess& server, const std::string& nickname, char keyLetter)
      : client(server.Url(), std::string(64, keyLetter)),
        id(client.Register(nickname)),
        push({.url = server.Url(), .key = std::string(64, keyLetter)}) {
    push.tokenReceived = [this](const std::string& token) {
      client.Emit("SetToken", {{"id", id}, {"token", token}, {"platform", "none"}});
      registered = true;
    };
    push.messageReceived = [this](const auto& message) { heard.push_back(message.notification->body); };
  }

  platform::TestClient client;
  std::string id;
  platform::PushConnection push;
  bool registered = false;
  std::vector<std::string> heard;
};

TEST(Push, MessagesStartedTogetherEachReachOnlyTheirOwnTargets) {
  driver::ServerProcess server;
  driver::GameDriver game({.serverUrl = server.Url(), .pace = 2});
  // A deque, because emplace_back leaves the earlier elements in place; a vector would move them
  // as it grows and break the callbacks' pointers.
  std::deque<Listener> others;
  for (const auto& [nickname, key] : {std::pair{"Anna", 'a'}, {"Ben", 'b'}, {"Carl", 'c'}})
    others.emplace_back(server, nickname, key);
  const auto eventually = [&](auto holds) {
    return platform::Eventually([&] {
      game.Step();
      for (Listener& other : others) other.push.Poll();
      return holds();
    });
  };
  const Link<FirebaseController>& push = FirebaseController::instance;
  game.ToMainMenu();
  ASSERT_TRUE(eventually([&] {
    return push && !push->ocupied && !Hub().friendId.empty() &&
           std::ranges::all_of(others, &Listener::registered);
  }));

  // Each job asks for a token and waits for "Token": two at once would take each other's answers.
  push->SendNotification("Invitation to Game", "to Anna and Ben", {others[0].id, others[1].id});
  push->SendNotification("Friend Request", "to Carl", {others[2].id});
  // A job without targets must end as well, or the lock would stay taken and the wait below would
  // fail.
  push->SendNotification("Friend Request", "to nobody", {});
  ASSERT_TRUE(eventually([&] {
    return !push->ocupied &&
           std::ranges::none_of(others, [](const Listener& other) { return other.heard.empty(); });
  }));
  // One more second and another poll, so that a doubled or misdirected message has time to turn up
  // and spoil the exact lists below.
  game.Run(1);
  for (Listener& other : others) other.push.Poll();
  EXPECT_THAT(others[0].heard, testing::ElementsAre("to Anna and Ben"));
  EXPECT_THAT(others[1].heard, testing::ElementsAre("to Anna and Ben"));
  EXPECT_THAT(others[2].heard, testing::ElementsAre("to Carl"));
}

}  // namespace
}  // namespace commonwood
