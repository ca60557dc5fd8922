/*
 * Runs the web database client against an HTTP server on loopback and checks the addresses it asks
 * for and what the answers change in the hub and the menu. A test queues responses, calls the
 * client, and then lets Answer serve them and step the game until the client is idle. Server and
 * game share one thread, so a request gets its answer only while that loop polls. Responses are
 * used up in order, one for each request, which ties the order of the texts to the order of the
 * calls.
 */
#include <gmock/gmock.h>

#include "WebService.h"
#include "board/PlayerController.h"
#include "driver/GameDriver.h"
#include "driver/LogCapture.h"
#include "driver/RecordMismatch.h"
#include "match/MainController.h"
#include "menus/MenuGuiController.h"
#include "online/AndroidClient.h"
#include "online/MsgSender.h"
#include "online/MultiplayerController.h"
#include "platform/TestClient.h"
#include "platform/net/HttpGet.h"

namespace commonwood {
namespace {

using testing::ElementsAre;
using Friend = BDController::Friend;

// The service is declared before the game, so its address is ready for the constructor body and it
// is destroyed after the game that talks to it.
class WebDatabase : public testing::Test {
 protected:
  WebDatabase() {
    App().settings.Set("WebDatabaseHost", service.Url());
    game.ToMainMenu();
    Hub().friendId = "ME";
    db = Hub().Self().AddChild("WebDatabase").Add<BDController>();
  }

  /// Runs until the client has nothing left to do.
  void Answer(const std::vector<std::string>& texts = {}) {
    for (const std::string& text : texts) service.responses.push_back(WebService::Ok(text));
    // One idle frame is not enough: a waiting request gets another frame to begin, and the count
    // returns to 0 as soon as the client is busy.
    int idleFrames = 0;
    ASSERT_TRUE(platform::Eventually([&] {
      service.Poll();
      game.Step();
      idleFrames = db->init ? idleFrames + 1 : 0;
      return idleFrames == 2;
    }));
  }

  WebService service;
  const driver::LogCapture log;
  driver::GameDriver game;
  Link<BDController> db;
};

TEST_F(WebDatabase, EveryRequestHasItsAddress) {
  App().settings.Set("AccountId", "g7");
  AndroidClient::Instance->SignIn();
  Hub().GenerateLocalGame();
  const std::string now = "Fecha=20[0-9]{2}-[0-9]{2}-[0-9]{2}%20[0-9]{2}%3A[0-9]{2}%3A[0-9]{2}";
  // The flag counted tells whether the answer adds to the client's byte count.
  const struct {
    Action request;
    std::string target;  // A regular expression, in which ',' stands for the '?'.
    bool counted;
  } cases[] = {
      {[&] { db->SendNickname("u", "Zoë & O'Co"); },
       "Update/Users.php,public_id=u&nickname=Zo%C3%AB%20%26%20O%27Co&dispositivo=Desktop", true},
      {[&] { db->ReadFriendId("u"); }, "Read/Users.php,public_id=%27u%27&dispositivo=%27Desktop%27", false},
      {[&] { db->ReadFriends(); }, "Read/Friends.php,player=%27ME%27", false},
      {[&] { db->ReadFriendsRequest(); }, "Read/Friends.php,id=%27ME%27", false},
      {[&] { db->RemoveFriend("F"); }, "Delete/Friends.php,friend=ME&player=F", true},
      {[&] { db->AddFriend("F"); }, "Create/Friends.php,player=ME&friend=F", true},
      {[&] { db->ReadInvitations(); }, "Read/UsersInvitations.php,friend=%27ME%27", false},
      {[&] { db->CheckBots(5); }, "Read/UsersInMatch.php,Match_id=5", false},
      {[&] { db->ReadInvitationGame(5); }, "Read/Invitations.php,private_id=5", false},
      {[&] { db->SendUserInMatch("u", 5, 9); },
       "Create/UsersInMatch.php,user_id=u&dispositivo=Desktop&Match_id=5&InGameID=1000", true},
      {[&] { db->SendNewMatch("{}", "T", 2); },
       "Create/MatchGames.php,Data=%7B%7D&turno=T&version=2&" + now + "&Owner=g7", true},
      {[&] { db->ReadAllMatches("u"); }, "Read/UsersInMatch.php,user_id=%27u%27&dispositivo=%27Desktop%27",
       false},
      {[&] { db->ReadMatch(5); }, "Check/MatchGames.php,private_id=5", true},
      {[&] { db->SendMatch("D", "T", 2, 5); },
       "Update/MatchGames.php,Data=D&turno=T&version=2&private_id=5&" + now, true},
      {[&] { db->RemoveMatch(5); }, "Delete/MatchGames.php,private_id=5", true},
      {[&] { db->RemoveInvitationGame(5); }, "Delete/Invitations.php,private_id=5", true},
      {[&] { db->RemoveInvitationGame("F", 5); }, "Delete/UsersInvitations.php,friend=%27F%27&invitationId=5",
       true},
  };
  // Each case is copied, because its target is changed below.
  for (auto [request, target, counted] : cases) {
    const std::uint64_t before = db->Bytes;
    request();
    Answer({"ok\n"});
    // Only the first comma is replaced, and each target needs one: without it, find gives npos and
    // replace throws.
    target.replace(target.find(','), 1, "[?]");
    // Taking the targets out leaves an empty list for the next case. The single matcher also
    // demands that exactly one request was sent.
    EXPECT_THAT(std::exchange(service.targets, {}), ElementsAre(testing::MatchesRegex("/BD/TEST/" + target)));
    // The answer "ok\n" is 3 bytes long, newline included.
    EXPECT_EQ(db->Bytes - before, counted ? 3U : 0U) << target;
  }
  EXPECT_EQ(log.Count("ok el id de la invitación"), 2);
  EXPECT_EQ(db->secretKey, "hvLanternQx");
  // None of the requests above may have written the key to the log.
  EXPECT_FALSE(log.Contains(db->secretKey));
}

// Four answers serve three calls, since creating a user also reads its id. The two lists are asked
// for while the id is still "ME", yet their addresses carry "NEW", so an address must be built
// when its request is sent and not when it is called for. In the list of friends, garbled and
// empty lines are skipped, while "error" ends the reading, so Cy is left out.
TEST_F(WebDatabase, ANewUserGetsAnIdThatWaitingRequestsUse) {
  db->SendUser("u");
  db->ReadFriends();
  db->ReadFriendsRequest();
  Answer({"done\n", "NEW", "Ann;A\ngarbled\n\nBen;B\nerror\nCy;C\n", "Di;D\n"});
  EXPECT_THAT(service.targets,
              ElementsAre("/BD/TEST/Create/Users.php?public_id=u&dispositivo=Desktop",
                          testing::HasSubstr("Read/Users.php?public_id=%27u%27"),
                          testing::EndsWith("player=%27NEW%27"), testing::EndsWith("id=%27NEW%27")));
  EXPECT_THAT(Menu().friends, ElementsAre(Friend{"Ann", "A"}, Friend{"Ben", "B"}));
  EXPECT_THAT(Menu().friendsRequest, ElementsAre(Friend{"Di", "D"}));
  // Only the answer to the creation is counted: "done\n" has 5 bytes.
  EXPECT_TRUE(log.Contains("BytesTotal: 5"));

  // A final newline leaves the id as it was: "X\n" changes nothing. With "X\nY\nerror\n" the last
  // line before "error" counts, which is Y.
  for (const auto& [answer, id] :
       {std::pair{"X\n", "NEW"}, {"error", "NEW"}, {"", "NEW"}, {"X\nY\nerror\n", "Y"}}) {
    db->ReadFriendId("u");
    Answer({answer});
    EXPECT_EQ(Hub().friendId, id) << answer;
  }
  // The match id follows the opposite rule: it must be one number that fits an int, followed by
  // exactly one newline. So 41 is taken, while "42" and "43\n\n" are not.
  for (const char* answer : {"41\n", "42", "43\n\n", "error\n", "99999999999\n"}) {
    db->SendNewMatch("", "", 0);
    Answer({answer});
    EXPECT_EQ(Hub().matchId, 41) << answer;
  }
}

TEST_F(WebDatabase, RefusalsAndFailuresChangeNothingAndTheClientGoesOn) {
  // These texts would stand between quotes in the address, so a quote or a backslash in them is
  // refused before anything is sent.
  db->ReadFriendId("x' OR '1'='1");
  db->RemoveInvitationGame("x\\", 1);
  Answer();
  EXPECT_TRUE(service.targets.empty());
  EXPECT_EQ(log.Count("Refused a request"), 2);

  // In order: an error status, bytes that are not HTTP, a connection closed without a word, a body
  // shorter than its stated length, and a length far too large. The first counts as an HTTP error,
  // the other four as failed requests.
  service.responses = {"HTTP/1.1 500 Oops\r\nContent-Length: 3\r\n\r\nBAD", "BAD\x01\xff", "",
                       "HTTP/1.1 200 OK\r\nContent-Length: 30\r\n\r\nBAD",
                       "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\nBAD"};
  for (std::size_t left = service.responses.size(); left > 0; --left) db->ReadFriendId("u");
  Answer();
  EXPECT_EQ(Hub().friendId, "ME");
  EXPECT_EQ(log.Count("HTTP error 500"), 1);
  EXPECT_EQ(log.Count("The request failed"), 4);

  // The two chunks of 2 bytes join to "GOOD", and the chunk of size 0 ends the body.
  service.responses = {
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nGO\r\n2\r\nOD\r\n0\r\n\r\n"};
  db->ReadFriendId("u");
  Answer();
  EXPECT_EQ(Hub().friendId, "GOOD");

  for (const std::string& url : {service.Url() + "/unanswered", std::string("ftp://127.0.0.1/")}) {
    // Nothing polls the service here, so the first request can only end through its limit of 20
    // milliseconds. The second has a scheme that HttpGet does not accept.
    platform::HttpGet get(url, std::chrono::milliseconds(20));
    ASSERT_TRUE(platform::Eventually([&get] { return get.IsDone(); }));
    EXPECT_NE(get.Take().error, "") << url;
  }
}

TEST_F(WebDatabase, ANewerRecordIsFollowedAndLeaversBecomeBots) {
  Hub().GenerateLocalGame();
  Menu().ToMainMenu();
  game.StartSoloMatch(2);
  game.WaitFor("DrawOption");
  MainController& hub = Hub();
  int turns = 0;
  hub.turnStarting.AddListener(hub, [&turns] { ++turns; });
  MatchData record = MsgSender::DeserializeData(MsgSender::Serialize(*hub.GenerateGameData())).value();
  // Each call swaps the front cards of river and deck in the shared record, so its result depends
  // on how many calls came before. The two calls in the refused answer cancel out, and the third
  // makes the record differ from the board; the mismatch check then compares the board with that
  // same state.
  const auto stored = [&record](const std::string& seat, const std::string& version,
                                const std::string& owner) {
    std::swap(record.river.front(), record.deck.front());
    return fmt::format("5;{};today;{};{};{}\n", MsgSender::Serialize(record), seat, version, owner);
  };
  // The number of requests is checked too: an equal version costs one request, while a higher one
  // leads to a second that fetches the record.
  const auto read = [this](const std::vector<std::string>& answers) {
    service.targets.clear();
    db->ReadMatch(5);
    Answer(answers);
    EXPECT_EQ(service.targets.size(), answers.size());
  };

  hub.version = 3;
  read({"3\n"});
  // The server claims version 4, but none of the rows can be used: one is too short, one has a
  // broken record, and two carry a version other than 4. The hub must stay at 3.
  read({"4\n",
        "5;short\n5;{broken;today;ME;4;\n" + stored("ME", "four", "") + stored("ME", "2147483647", "")});
  EXPECT_EQ(service.targets.back(), "/BD/TEST/Read/MatchGames.php?private_id=5");
  EXPECT_EQ(hub.version, 3);

  // The row names ME as the player to move, so a turn starts here, and another owner, so this
  // device stops being the owner.
  read({"4\n", stored("ME", "4", "somebody")});
  ASSERT_TRUE(game.RunUntil([&turns] { return turns == 1; }));
  EXPECT_EQ(driver::RecordMismatch(record), "");
  EXPECT_EQ(hub.version, 4);
  EXPECT_TRUE(hub.activePlayer);
  EXPECT_FALSE(hub.multiplayer->IsOwner);

  // Now a bot is to move: the record is taken over, but no turn starts for the local player, so
  // the count stays 1. An empty owner makes this device the owner.
  hub.restart = true;
  read({"5\n", stored("bot_1", "5", "")});
  game.Run(30);
  EXPECT_EQ(hub.currentPlayer, "bot_1");
  EXPECT_EQ(turns, 1);
  EXPECT_TRUE(hub.multiplayer->IsOwner);

  const std::vector<PlayerPtr> others = hub.playerController->GetEnemies();
  // The seats are made human first, so that only the answer can turn one into a bot. A seat
  // missing from the list becomes a bot. Here "error" does not end the reading, since the listed
  // seat that follows it stays human.
  for (const PlayerPtr& seat : others) seat->isBot = false;
  db->CheckBots(5);
  db->CheckBots(5);
  Answer({"error\n", "1;ME\nerror\ngarbled\n2;" + others[1]->id + "\n"});
  EXPECT_TRUE(others[0]->isBot);
  EXPECT_FALSE(others[1]->isBot);
  EXPECT_FALSE(hub.playerController->GetPlayer().isBot);
}

}  // namespace
}  // namespace commonwood
