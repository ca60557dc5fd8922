/*
 * Tests the Steam login, lobbies, messages and invitations against a local store that several
 * clients in one process share. Each Peer has a client and a transport of its own, while the game
 * logs in as user 1 through the menu and the hub. Since the client started last belongs to the
 * game, a test adds its peers first and logs in after them. What one side does reaches the others
 * over the next steps, so the checks follow a few steps or a stretch of game time.
 */
#include <gmock/gmock.h>

#include <deque>

#include "driver/GameDriver.h"
#include "driver/LogCapture.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/MenuGuiController.h"
#include "menus/controls/TestScript.h"
#include "menus/lobby/PlayerLobby.h"
#include "online/MsgSender.h"
#include "online/stores/NetworkController.h"
#include "online/stores/Peer.h"
#include "platform/stores/LocalStoreClient.h"

namespace commonwood {
namespace {

using platform::LocalStoreClient;
using platform::StoreClient;
using testing::ElementsAre;
using testing::IsEmpty;

class Steam : public testing::Test, public driver::GameDriver {
 protected:
  using Driver::Run;

  Steam() { ToMainMenu(); }

  /// The one started last is the game's own.
  SteamClient& StartClient(StoreClient::Id id, const std::string& name, std::uint32_t appId = 1) {
    // The app id and the service are set before the step in which the client starts, and a failed
    // start shows in the client that is returned.
    auto& steam = App().SceneRoot().AddChild(name + "'s client").Add<SteamClient>();
    steam.AppId = appId;
    steam.service = std::make_unique<LocalStoreClient>(store, id, name);
    Step();
    return steam;
  }

  // Call this before LogIn, since it starts a client as well. The limit of 4 counts the others, so
  // a lobby holds five with its host.
  Peer& AddPeer(StoreClient::Id id, const std::string& name = "Guest") {
    auto& transport = App().SceneRoot().AddChild("Peer").Add<NetworkController>();
    transport.steam = StartClient(id, name);
    peers.emplace_back().Connect(transport, 4);
    Step();
    return peers.back();
  }

  /// The game logs in as the user 1 and makes its transport.
  void LogIn() {
    StartClient(1, "Mary-Ann");
    Menu().StartRoutine(Menu().WaitingSteam());
    Hub().StartRoutine(Hub().WaitSteamConnected());
    Hub().multiplayer->SearchRooms();
  }

  /// Makes the lobby "1".
  void Host(MultiplayerController& transport) {
    // NewMatch makes no lobby until SearchRooms has been called, so the two can't change places.
    transport.SearchRooms();
    transport.NewMatch();
    Step(2);
  }

  // Gives a way past the transport, to send texts that it would not send itself.
  static StoreClient& ClientOf(const Peer& peer) {
    return *peer->Self().Get<NetworkController>()->steam->client;
  }

  static std::vector<std::string> Rows() {
    std::vector<std::string> ids;
    for (const Link<PlayerLobby>& row : Menu().players) ids.push_back(row->GetId());
    return ids;
  }

  std::shared_ptr<LocalStoreClient::Store> store = std::make_shared<LocalStoreClient::Store>();
  // A deque, because its elements stay where they are as it grows. The callbacks made in Connect
  // hold the address of their Peer, and AddPeer hands out references.
  std::deque<Peer> peers;
  driver::LogCapture log;
};

TEST_F(Steam, LoginAndTransportWaitForAClientThatRuns) {
  Menu().StartRoutine(Menu().WaitingSteam());
  Hub().StartRoutine(Hub().WaitSteamConnected());
  // Counted beforehand, since the game may have logged such a failure already. The missing app id
  // has a message of its own, so only the user 0 adds one.
  const int failedStarts = log.Count("Couldn't initialize Steam");
  EXPECT_FALSE(StartClient(7, "Ann", /*appId=*/0).connected);
  EXPECT_TRUE(log.Contains("You need to set the AppId to your game"));
  EXPECT_FALSE(StartClient(0, "Nobody").client);
  EXPECT_EQ(log.Count("Couldn't initialize Steam"), failedStarts + 1);
  Run(1);
  EXPECT_FALSE(Hub().multiplayer);

  // An id this large fits neither 32 bits nor a double, which would lose the final 1, so it has to
  // stay a 64-bit integer all the way into its text.
  StartClient(76'000'000'000'000'001, "Ann");
  Step();
  EXPECT_EQ(Hub().multiplayer->MaxConnections, 4);
  EXPECT_EQ(Hub().multiplayer->GetLocalID(), "76000000000000001");
  ASSERT_TRUE(Hub().saveController->LoadFromFile());
  EXPECT_EQ(Hub().saveController->Text("playerID"), "76000000000000001");
  EXPECT_EQ(Hub().saveController->Text("playerNickname"), "Ann");

  Hub().multiplayer->NewMatch();
  EXPECT_FALSE(SteamClient::Running()->InLobby()) << "not before SearchRooms";
  Hub().ConfigureSoloMode();
  Step(2);
  EXPECT_TRUE(SteamClient::Running()) << "it outlives its scene";
}

TEST_F(Steam, PublicLobbiesAreListedAfterTwoSecondsAndThenEveryFive) {
  Peer& browser = AddPeer(2);
  LocalStoreClient stranger(store, 4, "Stranger");
  ASSERT_TRUE(stranger.Start(platform::kDevice, 1));
  LogIn();
  Hub().EnemyBots = 1;
  Host(*Hub().multiplayer);
  // The stranger's lobby has a name without the parts that the game writes, so it must not appear
  // in the list.
  stranger.CreatePublicLobby(4);
  stranger.SetLobbyName("no bots part");

  browser->SearchRooms();
  Run(1.8F);
  EXPECT_THAT(browser.rooms, IsEmpty());
  Run(5);
  // The lists come at 2 and 7 seconds, so 6.8 seconds have brought one and 7.3 bring the second.
  // The hyphen in Mary-Ann is masked, because hyphens separate the parts of the name.
  EXPECT_THAT(browser.rooms, ElementsAre("5-1-Mary{_@_}Ann 1 1"));
  Run(0.5F);
  EXPECT_EQ(browser.rooms.size(), 2U);

  // A started game leaves the list: 10 more seconds cover the refreshes due at 12 and 17, and
  // neither reports a room.
  Hub().multiplayer->GameStart();
  Run(10);
  EXPECT_EQ(browser.rooms.size(), 2U);
}

TEST_F(Steam, PlayerJoinsFromTheListAndHearsOnlySoundMessagesOfMembers) {
  Peer& host = AddPeer(2);
  Peer& outsider = AddPeer(3);
  Host(*host.transport);
  LogIn();
  Menu().ToLobbyList();
  Click("JoinRoom");
  Step(3);
  EXPECT_THAT(Rows(), ElementsAre("2", "1"));
  EXPECT_THAT(host.added, ElementsAre("2", "1"));
  EXPECT_EQ(host->GetName("1"), "Mary-Ann");
  EXPECT_TRUE(host->IsOwner && !Hub().multiplayer->IsOwner);

  const std::string ready = MsgSender::Serialize(PlayerInfoAction("2", 3, "Hostess", true));
  // The text is sound and names the host as its sender, but it comes from user 3, who is not in
  // the lobby. It must be judged by who really sent it, which accounts for the one extra drop.
  ClientOf(outsider).SendReliably(1, ready, 0);
  for (const std::string& bad : BadMessages()) ClientOf(host).SendReliably(1, bad, 0);
  Step(2);
  EXPECT_EQ(log.Count("Dropped"), std::ssize(BadMessages()) + 1);
  EXPECT_FALSE(Menu().players[0]->ready);

  host->SendToAll(ready);
  Step(2);
  EXPECT_TRUE(Menu().players[0]->ready && Sees("Hostess"));
  EXPECT_THAT(host.messages, ElementsAre(ready));
  EXPECT_THAT(outsider.messages, IsEmpty());

  Hub().ExitNetworking();
  Step(3);
  EXPECT_EQ(host.removals, 1) << "a transport that is dropped takes its member along";
  // The first goes to a user who has just left, the second to an id that no client has. Only the
  // failure for 99 is checked.
  ClientOf(host).SendReliably(1, ready, 0);
  ClientOf(host).SendReliably(99, ready, 0);
  Step(2);
  EXPECT_TRUE(log.Contains("99 fail"));
}

TEST_F(Steam, RowsFollowMembersWhoComeAndGoInTheSameFrame) {
  for (StoreClient::Id id = 2; id <= 5; ++id) AddPeer(id);
  LogIn();
  Host(*Hub().multiplayer);
  for (int each = 0; each < 3; ++each) peers[each]->JoinLobby("1");
  Step(3);
  EXPECT_THAT(Rows(), ElementsAre("1", "2", "3", "4"));

  // Peer number n has the id n + 2, so 2 and 3 leave and 5 arrives before the next step. The game
  // sees only the outcome and has to match rows to ids, as the size alone wouldn't tell who
  // changed.
  peers[0]->LeaveMatch();
  peers[1]->LeaveMatch();
  peers[3]->JoinLobby("1");
  Step(3);
  EXPECT_THAT(Rows(), ElementsAre("1", "4", "5"));

  Click("Back");
  EXPECT_THAT(peers[2]->GetMemberIDs(), ElementsAre("4", "5"));
}

TEST_F(Steam, FullLobbyClosesUntilSomeoneLeavesAndTheOwnerHandsItOn) {
  Peer& host = AddPeer(2);
  Host(*host.transport);
  // Four guests and the host fill the lobby, which then stops taking members.
  for (StoreClient::Id id = 3; id <= 6; ++id) AddPeer(id)->JoinLobby("1");
  LogIn();
  Menu().ToLobbyList();
  EXPECT_FALSE(ClientOf(host).CurrentLobby().joinable);
  // An id that merely begins with a number comes first; the real one then has to report that the
  // lobby is full.
  Hub().JoinLobby("1st");
  Hub().JoinLobby("1");
  Step(2);
  EXPECT_TRUE(Sees("LobbyFull"));

  peers[1]->SearchRooms();
  // Ownership passes to user 3, who joined next after the host, and the free place opens the lobby
  // again.
  host->LeaveMatch();
  Step(3);
  EXPECT_TRUE(peers[1]->IsOwner && !host->IsOwner);
  EXPECT_THAT(peers[1]->GetMemberIDs(), ElementsAre("3", "4", "5", "6"));
  EXPECT_TRUE(ClientOf(peers[1]).CurrentLobby().joinable);
}

TEST_F(Steam, InvitedFriendsJoinAtOnceAndAreNotOfferedAgain) {
  Peer& bea = AddPeer(2, "Bea");
  Peer& carl = AddPeer(3, "Carl");
  // Dora is known to the store, but her client is gone, so the picker must not offer her.
  StartClient(4, "Dora").Self().Destroy();
  LogIn();
  Host(*Hub().multiplayer);
  Object& picker = *App().SceneRoot().Find("SteamFriendPicker");
  picker.SetActive(true);
  Run(1);
  EXPECT_FALSE(Sees("Dora"));
  Click("Bea");
  Step(3);
  EXPECT_FALSE(picker.IsActive());
  EXPECT_THAT(bea.added, ElementsAre("1", "2"));

  picker.SetActive(true);
  Run(1);
  // Bea is in the lobby by now, so only Carl is left to invite.
  EXPECT_TRUE(Sees("Carl") && !Sees("Bea"));

  TestScript::Invitar();
  Step(4);
  EXPECT_THAT(carl.added, ElementsAre("1", "2", "3"));
  // Bea's list grows by Carl alone: members who were there already are not reported to her a
  // second time.
  EXPECT_THAT(bea.added, ElementsAre("1", "2", "3"));
}

}  // namespace
}  // namespace commonwood
