/*
 * Feeds server events straight to the game's socket handler and checks what the hub and the menu
 * hold afterwards. Each test starts at the main menu with "ben" as the local player. The room
 * tests enter the lobby of "anna" and report rows of players, whose ready flags start or stop a
 * countdown to the match scene. Time in the game passes through the driver, so the order of events
 * and runs in a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include "driver/GameDriver.h"
#include "driver/LogCapture.h"
#include "match/MainController.h"
#include "match/SampleRecord.h"
#include "match/SaveController.h"
#include "menus/MenuGuiController.h"
#include "online/MsgSender.h"
#include "online/ServerEvents.h"
#include "online/TextValues.h"

namespace commonwood {
namespace {

using Json = nlohmann::ordered_json;

class SocketEvents : public testing::Test {
 protected:
  void SetUp() override {
    game.ToMainMenu();
    Hear("FriendId", {{"id", "ben"}});
  }

  /// Ben has accepted Anna's invitation.
  static void EnterRoom() {
    Hub().withFriends = true;
    Hub().roomId = "anna";
    Hub().ToLobby();
  }

  // The id doubles as the name, and all rows ask for the same colour, "1", so the game has to
  // settle the clash itself.
  static void HearRow(const std::string& id, bool ready) {
    Hear("UpdatePlayerData", {{"id", id}, {"nombre", id}, {"color", "1"}, {"ready", FlagText(ready)}});
  }

  bool MatchStartsWithin(float seconds) {
    return game.RunUntil([] { return App().CurrentScene() == kMatchScene; }, seconds);
  }

  driver::GameDriver game;
};

// Friend Anna, the id "ben" and the room are set first, so that a payload that is only partly
// applied would show. A list is taken whole or not at all: Carl's row is complete, but Dora's
// lacks a nickname, so Anna stays the only friend.
TEST_F(SocketEvents, UnreadableEventChangesNothing) {
  const Json anna = {{"Friend", "anna"}, {"nickname", "Anna"}};
  Hear("Friends", {{"rows", {anna}}});
  EnterRoom();

  const std::pair<const char*, const char*> events[] = {
      {"FriendId", R"({})"},
      {"FriendId", R"({"id":null})"},
      {"Friends", R"([])"},
      {"Friends", R"({"rows":[{"Friend":"carl","nickname":"Carl"},{"Friend":"dora"}]})"},
      {"Invitations",
       R"({"rows":[{"private_id":"a","nickname":"A","world":"Region_000","bots":"99999999999"}]})"},
      {"UpdatePlayerData", R"({"id":"anna","nombre":"Anna","color":"1","ready":"yes"})"},
      {"UpdatePlayerData", R"({"id":"anna","nombre":"Anna","color":"-1","ready":"True"})"},
      {"ReciveMatchId", R"({"matchId":"7"})"},
      {"PlayerChecked", R"({"rows":[{"friend_id":"carl"}]})"},
      {"Loaded", R"({"rows":[]})"},
      {"Matches", R"({"rows":{"data":{"Data":"{","private_id":1},"names":[]},"last":true})"},
  };
  for (const auto& [event, payload] : events) {
    // A new capture for each event keeps an earlier "Dropped" from passing for this one.
    const driver::LogCapture log;
    Hear(event, Json::parse(payload));
    EXPECT_TRUE(log.Contains("Dropped")) << event << payload;
  }
  EXPECT_EQ(Hub().friendId, "ben");
  EXPECT_EQ(Hub().matchId, -1);
  EXPECT_EQ(Menu().friends, (std::vector<BDController::Friend>{{"Anna", "anna"}}));
  EXPECT_TRUE(Menu().invitations.empty() && Menu().players.empty() && !Menu().matchDatasReady);

  // The text "none" in place of the rows is a readable answer that stands for an empty list, so
  // here Anna does go.
  Hear("Friends", {{"rows", "none"}});
  EXPECT_TRUE(Menu().friends.empty());
}

TEST_F(SocketEvents, LoadedAccountFillsExactlyThreeSlots) {
  const Json stored = {{"Data", MaskQuotes(MsgSender::Serialize(SampleRecord()))}};
  for (const int matches : {5, 1}) {
    // The parentheses matter: they make an array of that many copies, while braces would make an
    // array of the number and the record.
    Json rows(std::min(matches, 3), stored);
    // Beyond the slots, a record that can't be read, as an older server may hold.
    for (int more = 3; more < matches; ++more) rows.push_back({{"Data", "{"}});
    Hear("Loaded", {{"rows", {{{"rows", rows}}}}});
    const auto slots = MsgSender::DeserializeDataList(Hub().saveController->Text("Games")).value();
    EXPECT_EQ(slots.size(), 3U);
    EXPECT_EQ(std::ranges::count(slots, 7, &MatchData::ID), std::min(matches, 3));
  }
}

TEST_F(SocketEvents, CountdownNeedsEveryoneAndKeepsAnIdThatComesEarly) {
  EnterRoom();
  HearRow("anna", true);
  EXPECT_FALSE(MatchStartsWithin(4));
  HearRow("ben", true);
  game.Run(2);
  HearRow("anna", false);
  EXPECT_FALSE(MatchStartsWithin(4));

  // The repeated row must update Anna and not add her again, hence the two players at the end. The
  // id 7 comes while the countdown still runs and has to outlast it; the 8 that follows in the
  // match is ignored.
  HearRow("anna", true);
  HearRow("anna", true);
  Hear("ReciveMatchId", {{"matchId", 7}, {"current", "anna"}});
  ASSERT_TRUE(MatchStartsWithin(3.5F));
  Hear("ReciveMatchId", {{"matchId", 8}, {"current", "anna"}});
  EXPECT_EQ(Hub().matchId, 7);
  EXPECT_EQ(Hub().players.size(), 2U);
}

TEST_F(SocketEvents, GuestWhoseCountdownWasStoppedStillFollowsTheOwner) {
  EnterRoom();
  HearRow("anna", true);
  HearRow("ben", false);
  // Ben is not ready, so no countdown runs here; the match id alone must bring him into the match,
  // and within one second.
  Hear("ReciveMatchId", {{"matchId", 7}, {"current", "anna"}});
  EXPECT_TRUE(MatchStartsWithin(1));
}

TEST_F(SocketEvents, LeaverFreesItsColourAndAGuestWithoutAnIdGivesUp) {
  EnterRoom();
  HearRow("anna", true);
  HearRow("carl", false);
  HearRow("ben", true);
  // Carl was the only one not ready, so his leaving also lets the countdown begin.
  Hear("PlayerLeft", {{"id", "carl"}});
  EXPECT_EQ(Hub().players.back()->color, PlayerColor::yellow);

  ASSERT_TRUE(MatchStartsWithin(4));
  // No match id is ever sent. The guest still waits after 28 seconds and must be back at the menu,
  // with the time-out page open, within 10 more.
  game.Run(28);
  EXPECT_EQ(App().CurrentScene(), kMatchScene);
  ASSERT_TRUE(game.RunUntil([] { return bool(Hub().gUIController); }, 10));
  game.Step(3);
  EXPECT_TRUE(Menu().canvas[MenuGuiController::kTimeOut]->IsActive());
}

}  // namespace
}  // namespace commonwood
