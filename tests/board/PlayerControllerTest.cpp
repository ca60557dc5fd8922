/*
 * Checks who sits where once a lobby becomes a match, and how a seat counts the pieces it gets
 * back. SeatsFromLobby fills the hub, starts the game, waits until the player controller is ready
 * and then walks the ring of seats, giving one line of text for each. The tests compare these
 * lines with friends and without.
 */
#include "board/PlayerController.h"

#include <gmock/gmock.h>

#include "driver/GameDriver.h"
#include "match/MainController.h"

namespace commonwood {
namespace {

using testing::ElementsAre;

using Lobby = std::vector<std::pair<const char*, PlayerColor>>;

/// Ann, the player and Bob.
const Lobby kThree = {{"ann", PlayerColor::yellow}, {"me", PlayerColor::red}, {"bob", PlayerColor::blue}};

/// Starts a match from a lobby with a number of bots, and lists its seats in turn order.
std::vector<std::string> SeatsFromLobby(bool withFriends, const Lobby& lobby = kThree, int bots = 1) {
  driver::GameDriver app;
  app.ToMainMenu();
  MainController& hub = Hub();
  // The player's own id matches the row \"me\" of the lobby, and the equal room id makes them the
  // owner.
  hub.friendId = hub.roomId = "me";
  for (const auto& [id, color] : lobby) {
    hub.players.push_back(std::make_shared<Player>(Player{.id = id, .color = color}));
  }
  hub.withFriends = withFriends;
  // The player has a row in the lobby too, so the enemies are one fewer than the rows.
  hub.SetEnemies(static_cast<int>(lobby.size()) - 1);
  hub.SetBots(bots);
  hub.ToGame();
  EXPECT_TRUE(app.RunUntil([&hub] { return hub.playerController && hub.playerController->ready; }));

  std::vector<std::string> order;
  std::string id = hub.currentPlayer;
  // The body runs before the test because the walk starts on the very seat that ends it.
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

TEST(Seats, OfflineThePlayerIsTheFirstColourWhereverTheirRowWas) {
  // Ann held red in the lobby, yet offline the player gets it and Ann moves on to yellow.
  EXPECT_THAT(SeatsFromLobby(false, {{"ann", PlayerColor::red}, {"me", PlayerColor::yellow}}, 0),
              ElementsAre("me red", "ann yellow bot"));
}

TEST(Seats, AloneAgainstBotsTheyAreNumberedFromOne) {
  EXPECT_THAT(SeatsFromLobby(false, {{"me", PlayerColor::red}}, 3),
              ElementsAre("me red", "bot_1 yellow bot born", "bot_2 blue bot born", "bot_3 purple bot born"));
}

TEST(Seats, OnlineTheOwnerStartsAndBotsAreNumberedByTheirPlace) {
  // The same lobby gives bot_1 offline; here the bot's number follows from its place among the
  // rivals.
  EXPECT_THAT(SeatsFromLobby(true), ElementsAre("me red", "ann yellow", "bob blue", "bot_2 purple bot born"));
}

TEST(Seats, PiecesTakenBackReturnToTheirOwnCounters) {
  Player seat{.reserve = {0, 0, 0, 0, 0, 0, 0}};
  // A trunk piece has no effect on winning: the seat's counters stay at zero.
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
