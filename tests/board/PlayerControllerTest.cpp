#include "board/PlayerController.h"

#include <gmock/gmock.h>

#include "driver/GameDriver.h"
#include "match/MainController.h"

namespace commonwood {
namespace {

using testing::ElementsAre;

/// Starts a match from a lobby of Ann, the player and Bob, with one bot, and lists its seats in turn order.
std::vector<std::string> SeatsFromLobby(bool withFriends) {
  driver::GameDriver app;
  app.ToMainMenu();
  MainController& hub = Hub();
  hub.friendId = hub.roomId = "me";
  for (const auto& [id, color] : {std::pair("ann", PlayerColor::yellow), std::pair("me", PlayerColor::red),
                                  std::pair("bob", PlayerColor::blue)}) {
    hub.players.push_back(std::make_shared<Player>(Player{.id = id, .color = color}));
  }
  hub.withFriends = withFriends;
  hub.SetEnemies(2);
  hub.SetBots(1);
  hub.ToGame();
  EXPECT_TRUE(app.RunUntil([&hub] { return hub.playerController && hub.playerController->ready; }));

  std::vector<std::string> order;
  std::string id = hub.currentPlayer;
  do {
    const Player& seat = hub.playerController->GetPlayerByID(id);
    EXPECT_EQ(seat.GetCardNumber(), 3);
    order.push_back(fmt::format("{} {}{}{}", id, ToString(seat.color), seat.isBot ? " bot" : "",
                                seat.isBotInOrigin ? " born" : ""));
    id = hub.playerController->GetNextPlayer(id);
  } while (id != hub.currentPlayer);
  return order;
}

TEST(Seats, OfflineTheLobbysMembersBecomeBots) {
  EXPECT_THAT(SeatsFromLobby(false),
              ElementsAre("me red", "ann yellow bot", "bob blue bot", "bot_1 purple bot born"));
}

TEST(Seats, OnlineTheOwnerStartsAndBotsAreNumberedByTheirPlace) {
  EXPECT_THAT(SeatsFromLobby(true), ElementsAre("me red", "ann yellow", "bob blue", "bot_2 purple bot born"));
}

TEST(Seats, PiecesTakenBackReturnToTheirOwnCounters) {
  Player seat{.reserve = {0, 0, 0, 0, 0, 0, 0}};
  seat.AddItem(TipoPieza::trunk2, PlayerColor::red);
  EXPECT_TRUE(seat.IsWinner());
  seat.AddItem(TipoPieza::branch, PlayerColor::none);
  seat.AddItem(TipoPieza::flower, PlayerColor::red);
  seat.AddItem(TipoPieza::leaf, PlayerColor::none);
  EXPECT_EQ(
      seat.reserve,
      (PlayerReserve{
          .branches = 0, .leafs = 1, .buds = 0, .fruits = 1, .flower = 0, .trunk = 0, .commonBranches = 1}));
}

}  // namespace
}  // namespace commonwood
