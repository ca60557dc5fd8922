/*
 * Runs the game against a real server process while scripted clients act as friends, hosts and
 * guests. A client sends its requests and waits until the server has taken them, then the test
 * lets the game run until the effect shows on screen or in the hub. The fixture logs the game in
 * first, because the clients address it by the id that the server gives it. The tests cover
 * friendships, invitations, rooms, the choice between two accounts, and a server that is late,
 * silent or gone.
 */
#include <gmock/gmock.h>

#include "board/PlayerController.h"
#include "driver/GameDriver.h"
#include "driver/ServerProcess.h"
#include "engine/ui/Text.h"
#include "match/MainController.h"
#include "match/SampleRecord.h"
#include "match/SaveController.h"
#include "menus/MenuGuiController.h"
#include "online/SocketsController.h"
#include "platform/TestClient.h"

// The menu against the real server, with scripted clients as the other players.
namespace commonwood {
namespace {

struct OtherPlayer : platform::TestClient {
  OtherPlayer(const driver::ServerProcess& server, const std::string& nickname)
      : TestClient(server.Url(), nickname + std::string(40, 'k')),
        nickname(nickname),
        id(Register(nickname)) {}

  /// The answer to a later request shows that the server has taken this one.
  void Tell(const std::string& request, const Json& payload) {
    Emit(request, payload);
    Ask("GetFriends", {{"player", id}}, "Friends");
  }

  // Reads the game's id at the time of the call, so the game must have logged in before.
  void Befriend() { Tell("AddFriend", {{"friend", Hub().friendId}, {"player", id}}); }

  void Invite() {
    // The invitation goes out before the room is created. Its one bot and its world are what the
    // guest later sees as BotRow and as the hub's region.
    Tell("CreateInvitation", {{"id", id}, {"ids", Hub().friendId}, {"bots", "1"}, {"world", "Region_001"}});
    Tell("CreateRoom", {{"id", id}, {"nombre", nickname}});
  }

  void Answer(const char* request) {
    // Here the game under test is the host, so the room is named by its id.
    Tell(request, {{"id", id}, {"nombre", nickname}, {"room", Hub().friendId}});
  }

  std::string nickname, id;
};

class Social : public testing::Test {
 protected:
  Social() {
    game.ToMainMenu("Robin");
    Await([] { return !Hub().friendId.empty(); });
  }

  void Await(const std::function<bool()>& condition) {
    // An exception also ends the test from within helpers and the constructor, where a fatal
    // assertion would return from the helper alone or not compile.
    if (!game.RunUntil(condition, 300)) throw std::runtime_error("waited in vain\n" + server.Log());
  }

  void MakeFriends(OtherPlayer& other) {
    // Waiting for growth rather than for a fixed number lets a test make several friends in turn.
    const std::size_t before = Menu().friends.size();
    other.Befriend();
    Menu().AskSocial();
    game.Click("Friends");
    game.Click("AcceptFriend", 300);
    Await([before] { return Menu().friends.size() > before && Menu().friendsRequest.empty(); });
    game.Click("Back");
  }

  void InviteBoth() {
    for (const char* button :
         {"Play online", "With friends", "Continue", "ChooseFriend", "PickFriend", "ChangeSeat"})
      game.Click(button);
    // Both seats have a ChooseFriend button by now, so this one is looked up inside Seat2.
    game.Click(*game.WaitFor("Seat2").Find("ChooseFriend"));
    game.Click("PickFriend");
    game.Click("Send invitations");
    game.WaitFor("LobbyRoom", 300);
    game.Run(1);
  }

  // The order of these members matters: the server must be up before the others ask for its
  // address, and as destruction runs in reverse, it outlives them both.
  driver::ServerProcess server;
  driver::GameDriver game{{.serverUrl = server.Url(), .pace = 10}};
  OtherPlayer ann{server, "Ann"};
};

TEST_F(Social, AFriendIsAddedByAPastedIdAndRemovedAgain) {
  game.Click("Friends");
  game.Click("CopyId");
  EXPECT_EQ(game.screen.Clipboard(), Hub().friendId);
  game.Click("FriendIdField");
  // The blanks around the id stand for a careless paste and must not spoil the request.
  game.Type(" " + ann.id + " ");
  game.Press(Key::Enter);
  game.WaitFor("Waiting for Ann to answer", 300);

  ann.Befriend();
  Menu().AskSocial();
  game.WaitFor("RemoveFriend", 300);
  game.Run(3);  // Every answer of the refresh rebuilds the rows.
  game.Click("RemoveFriend");
  game.Click("ConfirmRemove");
  // The row has to go at once; the list itself is awaited after that.
  EXPECT_FALSE(game.Sees("Ann"));
  Await([] { return Menu().friends.empty(); });
}

TEST_F(Social, AnInvitationNeedsAFreeSlotAndEndsWhenItsHostLeaves) {
  MakeFriends(ann);
  MatchData taken;
  taken.empty = false;
  Hub().saveController->StoreSlots({taken, taken, taken});
  ann.Invite();
  game.Click("Invitations");
  game.Click("AcceptInvitation", 300);
  game.WaitFor("NoEmptySlot");
  game.Click("OK");
  // Being turned away for want of a slot must not use up the invitation, so the badge still counts
  // 1.
  EXPECT_EQ(game.WaitFor("Badge").GetBelow<Text>()->text, "1");

  // Only the middle slot is free, so accepting must select slot 1.
  Hub().saveController->StoreSlots({taken, {}, taken});
  game.Click("Invitations");
  game.Click("AcceptInvitation");
  EXPECT_TRUE(game.Sees("BotRow"));
  EXPECT_EQ(Hub().slotSelected, 1);
  EXPECT_EQ(Hub().region, "Region_001");

  ann.Await("PlayerConnected");
  ann.Tell("PlayerLeft", {{"id", ann.id}, {"room", ann.id}});  // Before the room has shown a row for her.
  game.WaitFor("OwnerLeft", 300);
  game.Click("OK");
  EXPECT_TRUE(game.Sees("SavedMatches"));
}

// The server has let the player go from the three friend matches in the slots: they make no "no room" for an
// invitation, though the saved matches were never shown since.
TEST_F(Social, SlotsOfMatchesThatTheServerHasLetGoMakeRoomForAnInvitation) {
  MakeFriends(ann);
  std::vector<MatchData> gone(3);
  for (int slot = 0; MatchData & match : gone) {
    match.empty = false;
    match.withFriends = true;
    // The IDs 900, 901 and 902 belong to no match on this fresh server.
    match.ID = 900 + slot++;
  }
  Hub().saveController->StoreSlots(gone);
  ann.Invite();
  game.Click("Invitations");
  game.Click("AcceptInvitation", 300);
  game.WaitFor("BotRow", 300);
  EXPECT_FALSE(game.Sees("NoEmptySlot"));
  EXPECT_EQ(Hub().slotSelected, 0);
  EXPECT_TRUE(Hub().saveController->LoadSlots().at(2).empty);
}

TEST_F(Social, TheHostWaitsForEveryAnswer) {
  OtherPlayer ben(server, "Ben");
  MakeFriends(ann);
  MakeFriends(ben);

  InviteBoth();
  ann.Answer("RefuseRoom");
  ben.Answer("RefuseRoom");
  game.WaitFor("SavedMatches", 300);
  // InviteBoth begins at the main menu, so the second round has to start from there.
  game.Click("Back");

  InviteBoth();
  ann.Answer("JoinRoom");
  Await([] { return Hub().friendsConnecteds == 1; });
  game.Run(1);
  // One of the two guests has still not answered, so the host keeps waiting.
  EXPECT_TRUE(game.Sees("WaitingPanel"));
  ben.Answer("RefuseRoom");
  game.WaitFor("PlayerRow", 300);
  game.Run(1);
  EXPECT_FALSE(game.CanClick("ReadyButton")) << "Ann has no row yet";

  ann.Tell("SendPlayerData",
           {{"id", ann.id}, {"nombre", "Ann"}, {"color", "2"}, {"ready", "False"}, {"room", Hub().friendId}});
  // Ann's row is enough to enable the button, although her data says that she is not ready.
  Await([this] { return game.CanClick("ReadyButton"); });
  ann.Tell("PlayerLeft", {{"id", ann.id}, {"room", Hub().friendId}});
  game.WaitFor("PlayerLeft", 300);
  EXPECT_TRUE(game.Sees("Ann"));
  game.Click("OK");
  EXPECT_TRUE(game.Sees("SavedMatches")) << "nobody is left to play with";
}

TEST_F(Social, OfTwoAccountsThePlayerKeepsOne) {
  const auto signInAs = [this](OtherPlayer& holder, const char* choice) {
    Hub().platformToken = "account of " + holder.nickname;
    // Ties the token to the holder's account first, so that the game then signs in with a token
    // already in use and is asked to choose.
    holder.Ask("CheckPlayer", {{"friend", holder.id}, {"player", Hub().platformToken}}, "PlayerChecked");
    // Copied before signing in, because the choice may replace the hub's id.
    const std::string ownId = Hub().friendId;
    Menu().CheckNewPlayer();
    game.WaitFor(choice, 300);
    game.Run(1);
    // Each button names the account that it keeps, and the one that it deletes.
    for (const auto& [button, kept, keptId, lost, lostId] :
         {std::tuple{"KeepStored", holder.nickname, holder.id, Menu().nickname, ownId},
          std::tuple{"KeepDevice", Menu().nickname, ownId, holder.nickname, holder.id}}) {
      const Object& panel = *game.Find(button)->Parent();
      std::vector<std::string> texts;
      for (const Text* text : panel.GetAllBelow<Text>()) texts.push_back(text->text);
      EXPECT_THAT(texts, testing::IsSupersetOf({kept, "Player ID: " + keptId, "Keep " + kept,
                                                fmt::format("Deletes {} ({}) for good", lost, lostId)}))
          << button;
    }
    game.Click(choice);
    game.WaitFor("Play");
  };
  const std::string own = Hub().friendId;
  signInAs(ann, "KeepDevice");
  EXPECT_EQ(Hub().friendId, own);

  OtherPlayer stored(server, "Stored");
  // A match is stored and written to disk, so that there is something to put aside when the
  // account changes.
  Hub().saveController->StoreSlots({SampleRecord()});
  ASSERT_TRUE(Hub().saveController->SaveToFile());
  signInAs(stored, "KeepStored");
  Await([&] { return Hub().friendId == stored.id; });
  game.WaitFor("Stored", 300);
  EXPECT_EQ(Menu().nickname, "Stored");
  // The deleted account's matches are kept aside; the player who chose that is told nothing more.
  EXPECT_TRUE(exists(App().dataFolder / "Save_1.save.slot0.unreadable"));
  EXPECT_TRUE(Hub().saveController->LoadSlots().at(0).empty);
  EXPECT_FALSE(game.Sees("Notice"));
}

TEST(Login, APlayerWhoseServerCameUpDuringAMatchGetsAnIdAfterIt) {
  driver::ServerProcess server;
  // The server has to be down when the game starts, which is why this test does without the
  // fixture; the first start only provides the address.
  server.Stop();
  driver::GameDriver game{{.serverUrl = server.Url(), .pace = 10}};
  game.StartSoloMatch(1);
  server.Start();
  ASSERT_TRUE(game.RunUntil([] { return Server().connected(); }, 300));
  game.Run(5);
  Hub().BackToMainmenu(false);
  EXPECT_TRUE(game.RunUntil([] { return !Hub().friendId.empty(); }, 100));
}

TEST_F(Social, ALoginThatGetsNoAnswerGoesOnWithoutOne) {
  // SIGSTOP freezes the process but leaves its connections open, so the login meets silence
  // instead of a disconnection.
  server.Process().Signal(SIGSTOP);
  Hub().platformToken = "account";
  Menu().CheckNewPlayer();
  EXPECT_TRUE(game.Sees("WaitingServer"));
  // The login must give up waiting by itself within these 11 seconds.
  game.WaitFor("Play", 11);
  server.Kill();
}

TEST_F(Social, AGuestWhoLosesTheServerIsToldAndTakesNobodyAlongFromTheRoom) {
  ann.Invite();
  game.Click("Invitations");
  game.Click("AcceptInvitation", 300);
  ann.Await("PlayerConnected");
  ann.Tell("SendPlayerData",
           {{"id", ann.id}, {"nombre", "Ann"}, {"color", "0"}, {"ready", "False"}, {"room", ann.id}});
  // Ann must be in the hub's list before the server dies, or there would be nobody to leave
  // behind.
  Await([] { return Hub().players.size() == 2; });

  server.Kill();
  game.WaitFor("Disconnected", 300);
  game.Click("OK");
  game.StartSoloMatch(1);
  // If the room's players were still in the list, Ann could turn up here in place of the bot.
  EXPECT_EQ(Hub().playerController->GetEnemies().at(0)->id, "bot_1");
}

TEST_F(Social, ALostConnectionEndsTheOnlineFlowOnce) {
  game.Click("Play online");
  server.Kill();
  game.WaitFor("Disconnected", 300);
  game.Click("OK");
  game.Run(1);
  // A second notice would cover the menu and keep Play from being clicked.
  EXPECT_TRUE(game.CanClick("Play"));
}

}  // namespace
}  // namespace commonwood
