/*
 * Tests the phone transports, the account sign-in and the social kit. Rooms are played out inside
 * one process: several transports share a matchmaker, and a Peer records what each of them
 * reports. Without a room the transports fall back on the game server, which runs as a real
 * process, so that test uploads a record and polls for it. The remaining tests steer the hub
 * directly and check the log, the screen or the time scale.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "board/PlayerController.h"
#include "driver/GameDriver.h"
#include "driver/LogCapture.h"
#include "driver/ServerProcess.h"
#include "match/MainController.h"
#include "match/MobileStartUp.h"
#include "menus/MenuGuiController.h"
#include "menus/lobby/PlayerLobby.h"
#include "online/AndroidClient.h"
#include "online/MsgSender.h"
#include "online/SocketsController.h"
#include "online/stores/GPSController.h"
#include "online/stores/Peer.h"
#include "platform/stores/LocalGamesRooms.h"

namespace commonwood {
namespace {

using platform::LocalGamesRooms;
using testing::ElementsAre;
using testing::IsEmpty;
using Json = nlohmann::ordered_json;

// Both bases have a member named Run, so the using declaration below is needed to make Run mean
// the driver's. The fixture is the game itself, hence the bare calls to Step, Sees and Run.
class PlayRooms : public testing::Test, public driver::GameDriver {
 protected:
  using Driver::Run;

  PlayRooms() { ToMainMenu(); }

  // The order matters: the shared matchmaker must be in place and the peer connected, which also
  // sets the number of opponents, before the search begins.
  void Search(Peer& peer, const std::string& name, int opponents) {
    auto& transport = App().SceneRoot().AddChild(name).Add<GPSController>();
    transport.rooms = std::make_unique<LocalGamesRooms>(matchmaker, name);
    peer.Connect(transport, opponents);
    transport.NewMatch();
    Step();
  }

  std::shared_ptr<LocalGamesRooms::Matchmaker> matchmaker = std::make_shared<LocalGamesRooms::Matchmaker>();
  Peer anna, ben, carl, dora;
  driver::LogCapture log;
};

// A table for two opponents needs three players. Dora searches while the hub asks for a bot, which
// makes hers a different table, so the room is filled only when Carl comes. The setting is read
// from the hub during the search and must be put back before his.
TEST_F(PlayRooms, QuickGameGathersThoseWhoWantTheSameTable) {
  Search(anna, "Anna", 2);
  Run(10);
  EXPECT_TRUE(Sees("LobbyRoom"));
  EXPECT_THAT(Menu().players, IsEmpty()) << "no made-up opponents fill a real room";
  Search(ben, "Ben", 2);
  anna->NewMatch();  // Would send her to the back of the queue.
  Hub().EnemyBots = 1;
  Search(dora, "Dora", 2);
  Hub().EnemyBots = 0;
  Search(carl, "Carl", 2);

  // The room opens about 2 seconds after Carl's search: not yet at 1.8, but by 2.2.
  Run(1.8F);
  EXPECT_THAT(anna.added, IsEmpty());
  Run(0.4F);
  // All three list the members in the same order, headed by Anna, who came first and is the owner.
  for (const Peer* peer : {&anna, &ben, &carl}) {
    EXPECT_THAT(peer->added, ElementsAre(anna->GetLocalID(), ben->GetLocalID(), carl->GetLocalID()));
    EXPECT_EQ((*peer)->IsOwner, peer == &anna);
  }
  EXPECT_EQ(anna->GetName(carl->GetLocalID()), "Carl");

  const std::string start = MsgSender::Serialize(ToGameAction(ben->GetLocalID()));
  // The sender hears its own message at once, the others only after the next step.
  ben->SendToAll(start);
  EXPECT_THAT(ben.messages, ElementsAre(start));
  EXPECT_THAT(anna.messages, IsEmpty());
  Step();
  for (const Peer* peer : {&anna, &ben, &carl}) EXPECT_THAT(peer->messages, ElementsAre(start));
  EXPECT_THAT(dora.messages, IsEmpty());

  // Ben leaves properly, while Carl's object simply vanishes. Anna must lose both, and the log
  // shows that the two ways are reported differently.
  ben->LeaveMatch();
  carl->Self().Destroy();
  Step(2);
  EXPECT_THAT(anna->GetMemberIDs(), ElementsAre(anna->GetLocalID()));
  EXPECT_TRUE(log.Contains("onLeftRoom") && log.Contains("OnPeersDisconnected"));
}

TEST_F(PlayRooms, BadMessagesAreDroppedAndTheRoomGoesOn) {
  Hub().CreateAndroidMultiplayer();
  Hub().multiplayer->NewMatch();
  Step(2);
  EXPECT_TRUE(log.Contains("onRoomConnected"));
  EXPECT_FALSE(Sees("LobbyRoom")) << "nobody has said how many opponents to find";

  Search(anna, "Anna", 1);
  Search(ben, "Ben", 1);
  // Puts Anna's transport in the place of the hub's and leads her messages to the hub's handler,
  // so that the game itself has to judge them.
  Hub().multiplayer = anna.transport;
  anna->ActionRecived = {std::bind_front(&MainController::ActionRecived, &Hub())};
  // Each bad text goes out twice. SendToAll must refuse to send it, and the direct call to the
  // rooms passes by that check, so the receiving side has to drop it. Hence both counts equal the
  // number of bad texts.
  for (const std::string& bad : BadMessages()) {
    ben->SendToAll(bad);
    ben->Self().Get<GPSController>()->rooms->SendToOthers(bad);
  }
  // A good message after the bad ones proves that the room still works.
  ben->SendToAll(MsgSender::Serialize(PlayerInfoAction(ben->GetLocalID(), 1, "Benjamin", false)));
  Step(2);
  EXPECT_EQ(log.Count("was not sent"), std::ssize(BadMessages()));
  EXPECT_EQ(log.Count("Dropped"), std::ssize(BadMessages()));
  EXPECT_TRUE(Sees("Benjamin"));
}

TEST(PhoneTransports, WithoutARoomUploadRecordsAndPollTheServer) {
  const driver::ServerProcess server;
  driver::GameDriver game({.serverUrl = server.Url(), .pace = 10});
  game.ToMainMenu();
  MainController& hub = Hub();
  ASSERT_TRUE(game.RunUntil([&] { return !hub.friendId.empty(); }, 600));

  std::map<std::string, std::vector<Json>> heard;
  for (const char* event : {"NewMatch", "Match", "CheckBots"}) {
    Server().socket->On(event, [&heard, event](const Json& payload) { heard[event].push_back(payload); });
  }
  const auto next = [&](const char* event) {
    // Forgets earlier events, so only one that arrives from now on counts. It throws because
    // ASSERT macros need a function that returns void, and the server's log goes along as the
    // reason.
    heard.clear();
    if (!game.RunUntil([&] { return !heard[event].empty(); }, 600)) throw std::runtime_error(server.Log());
    return heard[event].front();
  };

  for (const auto create :
       {&MainController::CreateiOSMultiplayer, &MainController::CreateAndroidMultiplayer}) {
    (hub.*create)();
    Server().CreateNewMatch("dealt", hub.friendId, -1, {hub.friendId});
    hub.matchId = next("NewMatch")["id"];
    // Starts below the first version, so the upload of version 0 counts as new. An action that
    // carries no record leaves the version at -1.
    hub.version = -1;

    hub.SendAction(ToGameAction(hub.friendId));
    EXPECT_EQ(hub.version, -1);
    hub.SendAction(GameDataAction(hub.friendId, 0, "played"));
    EXPECT_EQ(hub.version, 0);
    const Json stored = next("Match")["rows"];
    EXPECT_EQ(stored,
              Json({{"version", 0}, {"Data", "played"}, {"turno", hub.friendId}, {"Owner", hub.friendId}}));

    // A new capture for each transport lets the count begin at zero.
    const driver::LogCapture log;
    // On the player's own turn the polls still happen, two within 7 seconds, but they ask the
    // server for nothing. Once the turn has passed on, a poll checks for bots, and after a restart
    // it fetches the stored record unchanged.
    hub.activePlayer = true;
    hub.restart = false;
    hub.multiplayer->StartUpdate();
    game.Run(7);
    EXPECT_EQ(log.Count("No se actualiza"), 2);
    EXPECT_THAT(heard["CheckBots"], IsEmpty());
    hub.activePlayer = false;
    EXPECT_EQ(next("CheckBots")["rows"][0]["InGameId"], hub.friendId);
    hub.restart = true;
    EXPECT_EQ(next("Match")["rows"], stored);
    hub.ExitNetworking();
    game.Step();
  }
}

// JoinLobby and Refresh can be called on any transport, and the iOS one answers them with an
// exception.
TEST(PhoneTransports, IosHasNoLobbies) {
  driver::GameDriver game;
  Hub().CreateiOSMultiplayer();
  EXPECT_THROW(Hub().JoinLobby("1"), std::logic_error);
  EXPECT_THROW(Hub().multiplayer->Refresh(), std::logic_error);
}

TEST(PhoneTransports, UpdateContinueStartsTheTurnOrShowsTheWinner) {
  driver::GameDriver game;
  game.StartSoloMatch(1);
  ASSERT_TRUE(game.RunUntil([&] { return game.CanClick("DrawOption"); }));
  bool started = false;
  Hub().turnStarting.AddListener(Hub(), [&] { started = true; });
  PhoneController::UpdateContinue();
  EXPECT_TRUE(game.RunUntil([&] { return started; }));

  // With this reserve the same call has to lead to the victory screen and not to another turn.
  Hub().playerController->GetPlayer().reserve = {0, 0, 0, 0, 0, 0, 0};
  PhoneController::UpdateContinue();
  EXPECT_TRUE(game.RunUntil([&] { return game.Sees("VictoryButton"); }));
}

TEST(GamesSignIn, GivesTheHubTheAccountOrNoneAndSignsInOnce) {
  driver::GameDriver game;
  game.ToMainMenu();
  EXPECT_EQ(Hub().platformToken, "none");
  AndroidClient& client = *AndroidClient::Instance;
  // The second sign-in runs with another account in the settings, yet the token stays "first".
  for (const char* account : {"first", "second"}) {
    App().settings.Set("AccountId", account);
    client.StartRoutine(client.ToSingnIn());
    game.Run(1.1F);
    EXPECT_EQ(Hub().platformToken, "first");
  }
}

TEST(GamesSignIn, KeepsTheAccountIdOutOfTheLog) {
  // Captured before the game exists, so the lines written while it starts are searched as well.
  const driver::LogCapture log;
  driver::GameDriver game;
  game.ToMainMenu();
  const std::string account = "g07734-account";
  App().settings.Set("AccountId", account);
  AndroidClient::Instance->SignIn();
  Menu().CheckNewPlayer();
  game.Run(1);
  EXPECT_EQ(Hub().platformToken, account);
  EXPECT_TRUE(log.Contains("Local user's id is"));
  EXPECT_FALSE(log.Contains(account));
}

/// Ends its start when the test says so.
struct SlowKit final : platform::SocialKit {
  // Set by the test, apart from the callback: a start can end while this is still false, which
  // means that it failed.
  bool initialized = false;
  int activations = 0;
  // Init only keeps both callbacks, and the test calls them when it wants to. They are empty until
  // then, and calling an empty function throws.
  Action completed;
  std::function<void(bool)> gameShown;

  bool IsInitialized() const override { return initialized; }
  void Init(Action whenDone, std::function<void(bool)> whenShown) override {
    completed = std::move(whenDone);
    gameShown = std::move(whenShown);
  }
  void ActivateApp() override { ++activations; }
};

TEST(SocialKit, IsActivatedOnceItWorksAndPausesTheGameThatItCovers) {
  const driver::LogCapture log;
  driver::GameDriver game;
  EXPECT_EQ(log.Count("The game was opened"), 1);

  auto owned = std::make_unique<SlowKit>();
  // The reference is taken before ownership moves to the component; the kit itself stays where it
  // is, so the reference remains valid.
  SlowKit& kit = *owned;
  game.Build([&](Object& self) { self.Add<MobileStartUp>().kit = std::move(owned); });
  // The start ends while the kit is not initialized, so the failure is logged and nothing is
  // activated. The second call, with the flag set, activates it once.
  kit.completed();
  EXPECT_TRUE(log.Contains("Failed to Initialize the Facebook SDK"));
  EXPECT_EQ(kit.activations, 0);
  kit.initialized = true;
  kit.completed();
  EXPECT_EQ(kit.activations, 1);

  // Hidden comes first and stops time at scale 0, then shown sets it back to 1.
  for (const bool shown : {false, true}) {
    kit.gameShown(shown);
    EXPECT_EQ(Time().timeScale, shown ? 1 : 0);
  }
}

}  // namespace
}  // namespace commonwood
