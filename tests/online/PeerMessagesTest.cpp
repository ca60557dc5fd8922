#include <gtest/gtest.h>

#include <limits>

#include "board/PlayerController.h"
#include "driver/GameDriver.h"
#include "driver/RecordMismatch.h"
#include "match/MainController.h"
#include "menus/MenuGuiController.h"
#include "menus/lobby/PlayerLobby.h"
#include "online/MsgSender.h"
#include "online/MultiplayerController.h"

namespace commonwood {
namespace {

/// A lobby of this player and "peer", which keeps the last message that it was given.
struct TwoMembers : MultiplayerController {
  std::string sent;
  // How often the game has called StartUpdate() and LeaveMatch().
  int watches = 0, leaves = 0;

  void StartUpdate() override { ++watches; }
  void SendToAll(const std::string& msg) override { sent = msg; }
  void NewMatch() override {}
  void LeaveMatch() override { ++leaves; }
  void Refresh() override {}
  void GameStart() override {}
  void JoinLobby(const std::string&) override {}
  std::string GetLocalID() override { return Hub().friendId; }
  std::vector<std::string> GetMemberIDs() override { return {Hub().friendId, "peer"}; }
  std::string GetName(const std::string& id) override { return id; }
};

/// This player, "robin", in a local-network lobby with "peer".
class PeerMessages : public testing::Test {
 protected:
  // Static, because it runs while the fixture's members are still being made; it uses nothing but
  // the game that it is given.
  static TwoMembers& OpenLobby(driver::GameDriver& game) {
    game.ToMainMenu("Robin");
    Hub().friendId = "robin";
    // Has to be in place before GenerateLocalGame(), which makes the multiplayer controller from
    // it.
    Hub().local = [](Object& self) -> MultiplayerController& { return self.Add<TwoMembers>(); };
    Hub().GenerateLocalGame();
    return dynamic_cast<TwoMembers&>(*Hub().multiplayer);
  }

  driver::GameDriver game;
  // Needs the game declared above it, since members are made in the order of their declaration.
  TwoMembers& lobby = OpenLobby(game);
  MainController& hub = Hub();
};

TEST_F(PeerMessages, LeadFromTheLobbyIntoAMatchAndOnlyMembersAreHeard) {
  const auto receive = [&](const NetAction& message) { lobby.ActionRecived(MsgSender::Serialize(message)); };

  // This first request to start comes before the lobby is open and must lead nowhere: the scene is
  // still the menu further down.
  receive(ToGameAction("peer"));
  lobby.ToLobby();
  receive(AskPlayerInfoAction("peer", "robin"));
  // Each id is added twice, yet the room must show two rows.
  for (const char* id : {"robin", "robin", "peer", "peer"}) lobby.AddPlayer(id);
  for (const char* text : {"", "null", R"({"$type":"NetAction, Commonwood"})"}) lobby.ActionRecived(text);
  receive(PlayerInfoAction("stranger", 1, "Mallory", true));
  receive(PlayerInfoAction("peer", 2, "Pia", true));
  game.Run(1);
  ASSERT_EQ(App().CurrentScene(), kMenuScene);
  EXPECT_EQ(Menu().players.size(), 2U);
  EXPECT_EQ(hub.GetPlayer("peer")->p->nombre, "Pia");
  EXPECT_EQ(lobby.sent, MsgSender::Serialize(PlayerInfoAction("robin", 0, "Robin", false)));

  hub.SetEnemies(1);
  // Ready, not ready, ready again: the changes of mind must still end in one match, with one first
  // turn.
  for (const bool ready : {true, false, true}) hub.UpdatePlayer("robin", ready);
  int turns = 0;
  hub.turnStarting.AddListener(hub, [&] { ++turns; });
  ASSERT_TRUE(game.RunUntil([&] { return turns == 1; }));
  ASSERT_EQ(hub.playerController->GetEnemies().size(), 1U);

  // Going through text and back gives a record of the test's own, which can be changed without
  // touching the running match.
  MatchData record = MsgSender::DeserializeData(MsgSender::Serialize(*hub.GenerateGameData())).value();
  MatchData foreign = record;
  foreign.ID = 7;
  // One record has the wrong match id and the other comes from someone outside the lobby, so
  // version 2 must not be taken.
  receive(GameDataAction("robin", 2, MsgSender::Serialize(foreign)));
  receive(GameDataAction("stranger", 2, MsgSender::Serialize(record)));
  game.Run(0.1F);
  EXPECT_NE(hub.version, 2);

  // Makes the record differ from the board, so that agreement afterwards proves it was really
  // taken over.
  std::swap(record.river.front(), record.deck.front());
  receive(GameDataAction("robin", 3, MsgSender::Serialize(record)));
  ASSERT_TRUE(game.RunUntil([&] { return turns == 2; }));
  EXPECT_EQ(driver::RecordMismatch(record), "");
}

TEST_F(PeerMessages, OnlyANewerRecordOfThisMatchThatGivesTheTurnToItsSenderIsFollowed) {
  lobby.ToLobby();
  lobby.AddPlayer("robin");
  ASSERT_TRUE(game.RunUntil([&] { return hub.GetPlayer("robin") != nullptr; }));
  hub.SetEnemies(1);
  hub.UpdatePlayer("robin", true);
  int turns = 0;
  hub.turnStarting.AddListener(hub, [&] { ++turns; });
  ASSERT_TRUE(game.RunUntil([&] { return turns == 1; }));

  MatchData record = MsgSender::DeserializeData(MsgSender::Serialize(*hub.GenerateGameData())).value();
  record.currentPlayer = "robin";
  // Swaps two cards in its own copy and returns what was sent. Every record therefore differs from
  // the one it was made from, and one followed by mistake would show on the board.
  const auto send = [&](const char* sender, int version, MatchData sent) {
    std::swap(sent.river.front(), sent.deck.front());
    lobby.ActionRecived(MsgSender::Serialize(GameDataAction(sender, version, MsgSender::Serialize(sent))));
    return sent;
  };
  const MatchData followed = send("robin", 5, record);
  ASSERT_TRUE(game.RunUntil([&] { return turns == 2; }));
  ASSERT_EQ(driver::RecordMismatch(followed), "");

  MatchData foreign = followed;
  foreign.ID = 7;
  MatchData toTheBot = followed;
  toTheBot.currentPlayer = hub.playerController->GetEnemies().at(0)->id;
  // Each has one thing wrong with it. Version 5 is the one already reached and 2 is older; 9 would
  // be new enough, so there the match id or the seat must decide. The largest int leaves no room
  // for a next version.
  const std::tuple<const char*, const char*, int, MatchData> ignored[] = {
      {"doubled", "robin", 5, followed},
      {"stale", "robin", 2, followed},
      {"of another match", "robin", 9, foreign},
      {"naming another seat than its sender", "robin", 9, toTheBot},
      {"after which no version can come", "robin", std::numeric_limits<int>::max(), followed},
  };
  for (const auto& [why, sender, version, sent] : ignored) {
    SCOPED_TRACE(why);
    send(sender, version, sent);
    game.Run(8);
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(hub.version, 5);
    EXPECT_EQ(driver::RecordMismatch(followed), "");
  }

  // After all those, the next proper version is still followed: refusing a record must not block
  // later ones.
  const MatchData newer = send("robin", 6, followed);
  ASSERT_TRUE(game.RunUntil([&] { return turns == 3; }));
  EXPECT_EQ(driver::RecordMismatch(newer), "");
}

TEST_F(PeerMessages, AMatchIdSendsAGuestOutOfTheRoomButKeepsItsOwnerThere) {
  // In a room of its own, robin stays and keeps version 4. In peer's room it leaves, and the
  // version falls back to -1. The count of leaves runs on through both rounds, so the owner's
  // round has to come first.
  for (const auto& [owner, version, leaves] : {std::tuple{"robin", 4, 0}, {"peer", -1, 1}}) {
    SCOPED_TRACE(owner);
    hub.roomId = owner;
    hub.matchId = -1;
    hub.version = 4;
    lobby.ActionRecived(MsgSender::Serialize(SendMatchIdAction("peer", 7)));
    EXPECT_EQ(hub.matchId, 7);
    EXPECT_EQ(hub.version, version);
    EXPECT_EQ(lobby.leaves, leaves);
  }
  EXPECT_EQ(lobby.watches, 2);
}

}  // namespace
}  // namespace commonwood
