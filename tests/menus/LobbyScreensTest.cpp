/*
 * Walks the online menus and plays the server's part by calling the menu or filling its data
 * directly. The fixture is both the test and the game driver, so the tests click, wait and read
 * the screen without a separate object. Its helpers open a quick match room, build stored matches
 * and read the slot rows back. The tests cover filling and leaving a room, the list of announced
 * rooms, reconciling saved slots with a listing, and seating friends.
 */
#include <gmock/gmock.h>

#include <set>

#include "board/PlayerController.h"
#include "driver/GameDriver.h"
#include "driver/LogCapture.h"
#include "engine/ui/Image.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/MenuGuiController.h"
#include "menus/lobby/LobbyController.h"
#include "menus/lobby/PlayerLobby.h"
#include "menus/lobby/SalaGUI.h"
#include "menus/slots/MatchGUI.h"
#include "menus/slots/SalaPlayer.h"
#include "menus/slots/SlotDate.h"

// The online screens without a server: what it would send is handed to the menu directly.
namespace commonwood {
namespace {

using testing::ElementsAre;

class LobbyScreens : public testing::Test, public driver::GameDriver {
 protected:
  using Driver::Run;

  LobbyScreens() { ToMainMenu("Robin"); }

  // The seats have buttons of the same name, so the search has to start from the parent.
  void ClickIn(const char* parent, const char* button) { Click(*WaitFor(parent).Find(button)); }

  void OpenQuickMatchRoom() {
    Menu().ToLobbyList();
    Click("Quick match");
    // One click makes Seat2 a place for an opponent and two make Seat3 a bot, which gives the room
    // two opponents and one bot.
    ClickIn("Seat2", "ChangeSeat");
    ClickIn("Seat3", "ChangeSeat");
    ClickIn("Seat3", "ChangeSeat");
    Click("Find opponents");
  }

  static bool OthersAreReady() {
    // The count takes in the player's own row and must match exactly, so wait for this before
    // clicking ReadyButton.
    return std::ranges::count_if(Menu().players, [](const auto& row) { return row->ready; }) ==
           Hub().playersNum;
  }

  // Each seat text becomes the player's id, and the "was " in front of the stored name tells it
  // apart from a nickname in the server's listing. Ids that begin with "bot_" make bots.
  static MatchData FriendMatch(int id, const std::vector<std::string>& seats) {
    MatchData match;
    match.ID = id;
    match.empty = false;
    match.withFriends = true;
    for (const std::string& seat : seats) {
      match.players.push_back(std::make_shared<Player>(
          Player{.nombre = "was " + seat, .id = seat, .isBot = seat.starts_with("bot_")}));
    }
    return match;
  }

  static MatchGUI& SlotRow(std::size_t pos) {
    return *Menu().containerPartidas->Children().at(pos)->Get<MatchGUI>();
  }

  static std::vector<std::string> SeatsOf(std::size_t pos) {
    std::vector<std::string> seats;
    for (const SalaPlayer* seat : SlotRow(pos).Self().GetAllBelow<SalaPlayer>())
      seats.push_back(seat->nickname->text);
    return seats;
  }
};

TEST_F(LobbyScreens, AQuickMatchFillsUpAndItsBotsKeepTheirNames) {
  OpenQuickMatchRoom();
  WaitFor("ReadyButton");
  EXPECT_FALSE(CanClick("ReadyButton")) << "the match would start before the opponents have come";
  ASSERT_TRUE(RunUntil(OthersAreReady, 21));
  EXPECT_EQ(Menu().containerPlayers->Children().size(), 4U);
  EXPECT_EQ(Menu().containerPlayers->Children().back()->name, "BotRow");
  // A set drops duplicates, so a size of 2 proves that the two opponents have different names.
  const std::set<std::string> names{Menu().players.at(1)->GetId(), Menu().players.at(2)->GetId()};
  EXPECT_EQ(names.size(), 2U);

  // One click more than there are avatars goes all the way round and ends on avatar 1.
  for (int click = 0; click < kAvatars + 1; ++click) Click("ChangeAvatar");
  EXPECT_EQ(Menu().players.front()->p->avatar, 1);
  Click("ReadyButton");
  ASSERT_TRUE(RunUntil([] { return Hub().ready; }));
  EXPECT_EQ(Hub().playerController->GetEnemies().size(), 3U);
  for (const std::string& name : names) EXPECT_TRUE(Sees(name));
}

TEST_F(LobbyScreens, NoOpponentTakesANicknameThatIsABotsId) {
  OpenQuickMatchRoom();
  // Four of the six names are bot ids, which leaves just Ann and Ben for the two opponents.
  WaitFor("LobbyRoom").Get<LobbyController>()->names = {"bot_1", "bot_2", "bot_3", "bot_4", "Ann", "Ben"};
  ASSERT_TRUE(RunUntil(OthersAreReady));
  for (const auto& row : Menu().players) EXPECT_THAT(row->GetId(), testing::AnyOf("", "Ann", "Ben"));
}

TEST_F(LobbyScreens, LeavingTheRoomStopsItsCountdown) {
  OpenQuickMatchRoom();
  ASSERT_TRUE(RunUntil(OthersAreReady));
  Click("ReadyButton");
  ASSERT_TRUE(Hub().toGame);
  Click("Back");
  // Gives a countdown that was still running time to go off before the next room opens.
  Run(5);
  Click("Find opponents");
  Run(1);
  EXPECT_TRUE(Menu().containerPlayers->Children().empty());
}

TEST_F(LobbyScreens, RoomsAreListedWhileTheyAreAnnounced) {
  // Announced while the list is not open, so it must leave no entry behind.
  Menu().AddLobby("2-0-Unseen-1", "10.0.0.1");
  EXPECT_TRUE(Menu().lobbys.empty());
  Menu().ToLobbyList();
  // A hyphen separates the fields, so one inside a name travels as {_@_} and is turned back for
  // display.
  Menu().AddLobby("4-1-Anne{_@_}Marie-2", "10.0.0.2");
  Menu().AddLobby("Ejemplo-0", "10.0.0.3");
  Menu().AddLobby("4-x-Garbled", "10.0.0.4");
  ASSERT_EQ(Menu().lobbys.size(), 2U);
  std::vector<float> seats;
  for (const auto& icon : Menu().lobbys.front()->playerIcon) {
    if (icon->Self().IsActive()) seats.push_back(icon->color.a);
  }
  EXPECT_THAT(seats, ElementsAre(1.F, 0.6F, 0.6F));

  Run(10);
  Menu().AddLobby("Ejemplo-0", "10.0.0.3");
  EXPECT_TRUE(Sees("Anne-Marie"));
  // Anne-Marie was last announced 16.2 seconds ago, Ejemplo only 6.2, so only the first has
  // expired. The repeated announcement renewed its row and added no second one.
  Run(6.2F);
  EXPECT_FALSE(Sees("Anne-Marie"));
  EXPECT_TRUE(Sees("10.0.0.3"));
  EXPECT_EQ(Menu().lobbys.size(), 1U);
}

TEST_F(LobbyScreens, SlotsTakeTheirMatchesFromTheServersListing) {
  Hub().friendId = "ME";
  Hub().saveController->StoreSlots({FriendMatch(4, {}), FriendMatch(-1, {}), FriendMatch(5, {})});
  Menu().CurrentMatchesLoader();
  WaitFor("The server has not answered.", 11);
  EXPECT_FALSE(CanClick("Resume"));

  // The listing is keyed by match ID. Match 4 is found in slot 0, match 9 is in no slot and takes
  // the one with ID -1, and match 5 is not listed, so its slot shows as missing.
  Menu().matchDatas[4] = {FriendMatch(4, {"bot_1", "A", "ME"}), {"Ann"}};
  Menu().matchDatas[9] = {FriendMatch(9, {"B", "C", "ME"}), {"Only one"}};
  Menu().matchDatasReady = true;
  Step(2);
  EXPECT_THAT(SeatsOf(0), ElementsAre("Ann", "bot_1"));
  // Two others sit in match 9 but only one nickname came with it, so the stored names are shown
  // for both.
  EXPECT_THAT(SeatsOf(1), ElementsAre("was B", "was C"));
  EXPECT_EQ(SlotRow(1).data.ID, 9);
  EXPECT_EQ(SlotRow(2).status, MatchGUI::Status::Missing);

  Click(*SlotRow(1).Self().Find("Delete"));
  Click("ConfirmDelete");
  EXPECT_EQ(SlotRow(1).Self().name, "EmptySlot");
  EXPECT_EQ(SlotRow(1).pos, 1);
  EXPECT_TRUE(Hub().saveController->LoadSlots()[1].empty);

  Menu().CurrentMatchesLoader();
  Menu().matchDatasReady = true;  // And the server keeps no match at all.
  Step(2);
  EXPECT_THAT(Hub().saveController->LoadSlots(), testing::Each(testing::Field(&MatchData::empty, true)));
}

TEST_F(LobbyScreens, AFriendWhoGivesUpASeatCanTakeAnother) {
  Menu().AddFriend({"Ann", "A"});
  Menu().AddFriend({"Ben", "B"});
  // Ben is added twice on purpose: with Ann seated, the picker must offer a single entry.
  Menu().AddFriend({"Ben", "B"});
  Menu().CurrentMatchesLoader();
  Click("With friends");
  Click("Continue");
  ClickIn("Seat1", "ChooseFriend");
  Click("Ann");
  ClickIn("Seat2", "ChangeSeat");
  Run(1);
  EXPECT_FALSE(CanClick("Send invitations"));

  // Both ways of giving up the seat must release Ben, or the second round would find nobody to
  // pick.
  for (const char* wayOut : {"EmptySeat", "ChangeSeat"}) {
    ClickIn("Seat2", "ChooseFriend");
    EXPECT_EQ(WaitFor("PickFriend").Parent()->Children().size(), 1U);
    Click("Ben");
    ASSERT_TRUE(RunUntil([this] { return CanClick("Send invitations"); }, 1));
    ClickIn("Seat2", wayOut);
    ClickIn("Seat2", "ChangeSeat");
    Run(1);
    EXPECT_FALSE(CanClick("Send invitations")) << "Ben would be invited unseen";
  }
}

TEST_F(LobbyScreens, AFriendsSetUpInvitesItsFriendsInSeatOrderBesideItsBots) {
  for (const auto& [nickname, id] : {std::pair{"Ann", "A"}, {"Ben", "B"}, {"Cid", "C"}})
    Menu().AddFriend({nickname, id});
  Menu().CurrentMatchesLoader();
  Click("With friends");
  Click("Continue");
  ClickIn("Seat1", "ChooseFriend");
  Click("Ben");
  ClickIn("Seat2", "ChangeSeat");
  ClickIn("Seat2", "ChangeSeat");  // From a friend to a bot.
  ClickIn("Seat3", "ChangeSeat");
  ClickIn("Seat3", "ChooseFriend");
  Click("Ann");

  const driver::LogCapture log;
  Click("Send invitations");
  EXPECT_TRUE(log.Contains("Configuras para 1 bots y 2 amigos"));
  EXPECT_EQ(std::tie(Hub().playersNum, Hub().EnemyBots), std::tuple(2, 1));
  // The room goes by its host's id.
  EXPECT_EQ(Hub().roomId, Hub().friendId);
  EXPECT_THAT(Hub().logText->text, testing::StartsWith("invitando a A\ninvitando a B\n"));
}

TEST(SlotDate, HasNoLeadingZeroInTheDayAndCountsTo24Hours) {
  // A tm counts months from 0 and years from 1900, so 119 is 2019. The minute keeps its leading
  // zero, 14:07, while the day has none.
  const std::tm time{.tm_min = 7, .tm_hour = 14, .tm_mday = 5, .tm_mon = 2, .tm_year = 119};
  EXPECT_THAT(SlotDate(time), testing::EndsWith(" 5, 2019 14:07"));
}

}  // namespace
}  // namespace commonwood
