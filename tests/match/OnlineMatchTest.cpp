// One device of an online match, with the test in the server's place.

#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "SampleRecord.h"
#include "autoplay/Leaving.h"
#include "board/PlayerController.h"
#include "board/cards/river.h"
#include "driver/GameDriver.h"
#include "driver/LogCapture.h"
#include "driver/RecordMismatch.h"
#include "driver/ServerProcess.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/MenuGuiController.h"
#include "menus/Notices.h"
#include "online/MsgSender.h"
#include "online/ServerEvents.h"
#include "online/SocketsController.h"
#include "online/TextValues.h"
#include "platform/Files.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

/// This device is Ben's. It has resumed match 7, which Anna owns, and waits for the record.
class OnlineMatchTest : public testing::Test {
 protected:
  /// With `connected`, the device is connected to a real server, whose answers it never hears: the test
  /// speaks for the server, which only makes the connection.
  explicit OnlineMatchTest(bool connected = false) { Restart(StartServer(connected)); }

  void SetUp() override {
    game->ToMainMenu();
    if (server) {
      // The key's own account is not Ben's.
      for (const char* event : {"Connected", "Match", "CheckBots", "FriendId", "PlayerChecked", "Loaded"})
        Server().socket->On(event, [](const auto&) {});
    }
    Hub().friendId = "ben";
    Hub().turnStarting.AddListener(Hub(), [this] { ++turns; });
    Open(record.ID);
  }

  /// Resumes that match from the menu, as its saved slot would.
  void Open(int match) {
    record.ID = match;
    MainController& hub = Hub();
    hub.matchId = match;
    hub.restart = hub.withFriends = true;
    hub.ToGame();
    ASSERT_TRUE(game->RunUntil([] { return Hub().online.listening; }));
  }

  /// Starts the game anew in the same folder, as the player would: it comes to the main menu.
  void Restart(const std::string& serverUrl) {
    game.reset();
    game.emplace(driver::Driver::Options{.dataFolder = folder.Path(), .serverUrl = serverUrl});
  }

  std::string StartServer(bool connected) {
    if (connected) server.emplace();
    return server ? server->Url() : "";
  }

  static void SendText(int version, const std::string& text, const std::string& turno,
                       const std::string& owner) {
    Hear("Match",
         {{"rows", {{"version", version}, {"Data", MaskQuotes(text)}, {"turno", turno}, {"Owner", owner}}}});
  }

  void Send(int version, const std::string& owner = "anna") const {
    SendText(version, MsgSender::Serialize(record), record.currentPlayer, owner);
  }

  static void SendParticipants(const std::vector<std::string>& ids) {
    auto rows = nlohmann::ordered_json::array();
    for (const std::string& id : ids) rows.push_back({{"InGameId", id}});
    Hear("CheckBots", {{"rows", rows}});
  }

  /// Ben draws two river cards and takes them, which ends his turn: its end begins to play out.
  void Take(const std::function<void()>& beforePlaying = {}) {
    record.currentPlayer = "ben";
    Follow(5);
    if (beforePlaying) beforePlaying();
    game->WaitFor("DrawOption");
    game->Click("DrawOption");
    for (const Link<RiverTarget>& card : Hub().gameController->river_->cards | std::views::take(2)) {
      game->Run(0.5F);
      game->Click(card->Self());
    }
    game->Click("DrawButton");
  }
  /// Ben ends a turn by drawing two river cards, which have reached his hand.
  void EndTurn(const std::function<void()>& beforePlaying = {}) {
    Take(beforePlaying);
    ASSERT_TRUE(game->RunUntil([] { return Hub().GamegUIController->turnOver; }));
  }

  /// As the server refuses a player a match that it doesn't keep for them, with the last version that it
  /// took from them there if it had any; an older one named none of them.
  static void Refuse(std::optional<int> match, const std::string& player = "ben",
                     std::optional<int> taken = std::nullopt) {
    nlohmann::ordered_json refusal = {
        {"rows", {{"version", -1}, {"Data", ""}, {"turno", ""}, {"Owner", ""}}}};
    if (match) {
      refusal["id"] = *match;
      refusal["player"] = player;
    }
    if (taken) refusal["taken"] = *taken;
    Hear("Match", refusal);
  }

  /// Sends the record and expects its turn to start from exactly what it holds.
  void Follow(int version) {
    Send(version);
    const int before = turns;
    ASSERT_TRUE(game->RunUntil([&] { return turns > before; }, 120));
    EXPECT_EQ(driver::RecordMismatch(record), "");
    game->Step();
  }

  /// Until the device has heard of it.
  void KillServer() {
    server->Kill();
    // The socket's own thread hears of it in real time, however fast the game's clock runs meanwhile.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Hub().ServerReachable() && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  bool AwaitUpload() {
    return game->RunUntil([] { return Hub().online.unconfirmed.has_value(); }, 120);
  }
  static bool ResultShown() { return Hub().GamegUIController->victoryPanel->IsActive(); }
  static bool SlotIsFree() { return Hub().saveController->LoadSlots().front().empty; }
  Player& Ben() { return *record.players[0]; }
  Player& Anna() { return *record.players[1]; }

  std::optional<driver::ServerProcess> server;
  const driver::TemporaryFolder folder;
  std::optional<driver::GameDriver> game;
  driver::LogCapture log;
  MatchData record = SampleRecord();
  int turns = 0;
};

TEST_F(OnlineMatchTest, EveryReplayEndsAtTheRecordHoweverManyVersionsWereMissed) {
  Follow(5);
  EXPECT_TRUE(Hub().ready);
  EXPECT_FALSE(SlotIsFree());

  // The deck is as large as before, and the river has changed all the same.
  record.river = {"Card_004", "Card_012", "Card_004", "Card_016"};
  record.Tree.insert(record.Tree.end(), {"1:none", "12:none"});
  record.SpiritAqua = 1;
  record.SpiritTerra = 0;
  Follow(6);

  record.river = {"Card_001", "Card_002", "Card_003", "Card_005"};
  record.Tree.insert(record.Tree.end(), {"4:none", "40:none", "400:blue"});
  record.SpiritTerra = 1;
  record.currentPlayer = "ben";
  Ben().AddBranch();
  Anna().SetBot();
  Anna().hand.clear();
  Follow(11);
  EXPECT_FALSE(log.Contains("Out of step"));
}

TEST_F(OnlineMatchTest, StrayAndUnsoundRecordsChangeNothingAndTheNextGoodOneIsTaken) {
  Follow(5);
  MatchData other = SampleRecord(), unsound = SampleRecord();
  other.ID = 8;
  unsound.river.front() = "Card_017";
  unsound.Tree.emplace_back("22:red");
  for (const std::string& text :
       {MsgSender::Serialize(other), MsgSender::Serialize(unsound), std::string("{"), std::string("null")}) {
    SendText(9, text, "anna", "mallory");
  }
  Send(5);
  Send(4);
  game->Run(20);
  EXPECT_EQ(turns, 1);
  EXPECT_EQ(Hub().roomId, "anna");
  EXPECT_EQ(driver::RecordMismatch(record), "");
  Follow(6);

  Hub().BackToMainmenu(false);
  game->ToMainMenu();
  Send(7, "mallory");
  SendParticipants({});
  EXPECT_EQ(Hub().roomId, "anna");
  EXPECT_EQ(Hub().lastVersion, 6);
}

// Ben's device would have to send the version after it.
TEST_F(OnlineMatchTest, ARecordAfterWhichNoVersionCanComeIsDroppedAndTheMatchGoesOn) {
  Follow(5);
  record.currentPlayer = "ben";
  Send(std::numeric_limits<int>::max());
  game->Run(10);
  EXPECT_EQ(turns, 1);
  EXPECT_EQ(Hub().lastVersion, 5);
  EXPECT_TRUE(log.Contains("no version can follow"));
  Follow(6);
  EXPECT_TRUE(Hub().activePlayer);
}

TEST_F(OnlineMatchTest, TurnStartsOnceHoweverTheAnswersCross) {
  record.currentPlayer = "ben";
  for (int second = 0; second < 20; ++second) {
    Send(5);
    SendParticipants({"anna", "ben"});
    game->Run(1);
  }
  EXPECT_EQ(turns, 1);
}

TEST_F(OnlineMatchTest, NewOwnerPlaysTheSeatThatWasLeftAndRepeatsItsUploadUntilItComesBack) {
  Follow(5);
  SendParticipants({"ben"});
  game->Run(10);
  EXPECT_FALSE(Hub().online.turnTaken);

  Send(5, "ben");
  SendParticipants({"ben"});
  SendParticipants({"ben"});
  ASSERT_TRUE(AwaitUpload());
  EXPECT_EQ(turns, 2);
  game->Run(6);
  const int uploads = log.Count("turno : ben version : 6");
  EXPECT_GE(uploads, 3);

  record = MsgSender::DeserializeData(Hub().online.unconfirmed->data).value();
  Follow(6);
  EXPECT_EQ(log.Count("turno : ben version : 6"), uploads);
}

/// Anna, the owner, has gone, and the server has made Ben the owner. A third seat sits after Ben. While Ben
/// plays a bot's turn, late copies of the announcements from before keep naming Anna as the owner.
struct HandOver {
  const char* name;
  const char* third;
  const char* turnOf;
  /// Ben has been told that Anna is no longer in the match.
  bool goneHeard;
  const char* next;

  friend void PrintTo(const HandOver& handOver, std::ostream* out) { *out << handOver.name; }
};

class NewOwnerHandsTheTurnOn : public OnlineMatchTest, public testing::WithParamInterface<HandOver> {};

TEST_P(NewOwnerHandsTheTurnOn, ToTheSeatAfterTheOneWhoseTurnEnded) {
  const HandOver& handOver = GetParam();
  const bool bot = std::string_view(handOver.third).starts_with(kBotPrefix);
  Player third = Ben();
  third.id = third.nombre = handOver.third;
  third.turno = third.avatar = 2;
  third.color = PlayerColor::blue;
  third.isBot = third.isBotInOrigin = bot;
  record.players.push_back(std::make_shared<Player>(third));
  record.currentPlayer = handOver.turnOf;
  if (handOver.goneHeard) {
    Follow(5);
    SendParticipants({"ben", handOver.third});
  }
  const int before = turns;
  Send(5, "ben");
  if (handOver.goneHeard) SendParticipants({"ben", handOver.third});
  ASSERT_TRUE(game->RunUntil([&] { return turns > before; }));
  ASSERT_EQ(Hub().currentPlayer, handOver.turnOf);

  for (int second = 0; second < 60 && !Hub().online.unconfirmed; ++second) {
    Send(4, "anna");
    Send(5, "anna");
    game->Run(1);
  }
  ASSERT_TRUE(Hub().online.unconfirmed.has_value());
  EXPECT_EQ(Hub().online.unconfirmed->turno, handOver.next);
  if (handOver.goneHeard) {
    EXPECT_EQ(Hub().roomId, "ben") << "a late announcement made the player who has gone the owner again";
  }
}

INSTANTIATE_TEST_SUITE_P(
    OnlineMatchTest, NewOwnerHandsTheTurnOn,
    testing::Values(HandOver{"SeatThatWasLeft", "cleo", "anna", /*goneHeard=*/true, "ben"},
                    // Ben has resumed the match just as the server made him its owner.
                    HandOver{"BotBeforeTheDropIsHeard", "bot_2", "bot_2", /*goneHeard=*/false, "anna"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineMatchTest, OwnerFinishesASetUpThatWasCutOff) {
  record.ID = -1;
  record.river.clear();
  record.deck.resize(10, "Card_006");
  Send(-1);
  game->Run(10);
  EXPECT_TRUE(Hub().playerController->GetEnemies().empty());

  Send(-1, "ben");
  ASSERT_TRUE(AwaitUpload());
  EXPECT_EQ(Hub().online.unconfirmed->version, 0);
  record = MsgSender::DeserializeData(Hub().online.unconfirmed->data).value();
  EXPECT_EQ(record.river.size(), 4U);
  Follow(0);
}

TEST_F(OnlineMatchTest, DeviceThatIsOutOfStepStartsOverFromTheRecord) {
  Follow(5);
  record.Tree.pop_back();
  Send(6);
  ASSERT_TRUE(game->RunUntil([] { return Hub().online.listening; }));
  Follow(6);
}

TEST_F(OnlineMatchTest, ResumedMatchThatIsWonShowsTheResultAndFreesTheSlot) {
  Anna().reserve = {0, 0, 0, 0, 0, 0, 0};
  Send(5);
  ASSERT_TRUE(game->RunUntil(ResultShown));
  EXPECT_EQ(Hub().playerController->GetWinner()->id, "anna");
  EXPECT_TRUE(SlotIsFree());
  EXPECT_EQ(turns, 0);
}

TEST_F(OnlineMatchTest, DrawIsShownAndFreesTheSlot) {
  record.Tree = {":none", "0:none", "1:none", "2:none", "3:none", "02:none", "12:none", "22:none"};
  Follow(5);
  record.Tree.emplace_back("32:none");
  Send(6);
  ASSERT_TRUE(game->RunUntil(ResultShown));
  EXPECT_EQ(Hub().playerController->GetWinner(), nullptr);
  EXPECT_TRUE(SlotIsFree());
}

/// Ben ends a turn and leaves at once, while connected to the server.
class LeavingAfterATurn : public OnlineMatchTest, public testing::WithParamInterface<const char*> {
 protected:
  LeavingAfterATurn() : OnlineMatchTest(/*connected=*/true) {}

  void Leave() {
    if (std::string_view(GetParam()) == "closed window") {
      game->CloseWindow();
    } else if (Hub().ServerReachable()) {
      game->Click("MenuButton");
      game->Click(GetParam());
    } else {
      // The pause menu is out of reach behind "Connection lost", whose own button leads to the menu.
      game->Click("DisconnectedButton");
    }
  }
  void EndTurnAndLeave() {
    EndTurn();
    Leave();
  }
  bool Left() const {
    if (std::string_view(GetParam()) != "LeaveButton") return App().IsQuitting();
    return App().CurrentScene() == kMenuScene && bool(Hub().gUIController);
  }
  /// As the next start would find it.
  template <class Read>
  static auto OnDisk(Read read) {
    Object& probe = Hub().Self().AddHiddenChild("Probe");
    SaveController& store = probe.Add<SaveController>();
    store.Init();
    auto found = read(store);
    probe.Destroy();
    SaveController::instance = Hub().saveController;
    return found;
  }
  static std::map<int, OnlineMatch::Upload> KeptOnDisk() {
    return OnDisk([](SaveController& store) { return store.outbox.Turns(); });
  }
};

// Within the seconds in which the end of a turn plays out, and before its record has gone to the server.
TEST_P(LeavingAfterATurn, SendsTheTurnFirst) {
  EndTurnAndLeave();
  game->Step(2);
  EXPECT_FALSE(Left()) << "it let go of the turn";
  EXPECT_TRUE(game->Sees("Sending your turn…"));
  // The end of the turn, which takes five seconds as a rule, hurries on.
  const double asked = Time().unscaledNow;
  ASSERT_TRUE(game->RunUntil([] { return Hub().online.unconfirmed.has_value(); }, 10));
  EXPECT_LT(Time().unscaledNow - asked, 2.5);
  EXPECT_EQ(Hub().online.unconfirmed->version, 6);
  EXPECT_EQ(Hub().online.unconfirmed->turno, "anna");
  EXPECT_EQ(MsgSender::DeserializeData(Hub().online.unconfirmed->data)->FindSeat("ben")->hand.size(), 4U);
  game->Step(2);
  EXPECT_FALSE(Left()) << "it left before the server had the turn";

  SendText(6, Hub().online.unconfirmed->data, "anna", "anna");
  EXPECT_TRUE(game->RunUntil([this] { return Left(); }, 5));
  EXPECT_FALSE(log.Contains("before the server had it"));
  EXPECT_TRUE(KeptOnDisk().empty()) << "the server has the turn";
}

// The turn counts from the click that ends it. A close at once waits for the server as after any turn; a
// second one, or no answer, leaves with the turn kept on the device as it is once its end has played out.
TEST_P(LeavingAfterATurn, RightAfterTheClickThatEndsItKeepsTheTurn) {
  Hub().timeOutConnection = 600;
  const bool window = std::string_view(GetParam()) == "closed window";
  Take();
  game->Step();
  EXPECT_TRUE(KeptOnDisk().contains(record.ID)) << "a kill now would lose the turn";
  Leave();
  game->Step(2);
  EXPECT_FALSE(Left()) << "it let go of the turn";
  EXPECT_TRUE(game->Sees("Sending your turn…"));
  if (window) {
    game->Run(0.4F);
    Leave();
    EXPECT_TRUE(game->RunUntil([this] { return Left(); }, 1)) << "a second close leaves at once";
  } else {
    ASSERT_TRUE(game->RunUntil([] { return Hub().version == 6; }, 30));
    // What was kept at the click is what the end of the turn played out.
    EXPECT_EQ(Hub().online.unconfirmed->data, KeptOnDisk().at(record.ID).data);
    EXPECT_EQ(driver::RecordMismatch(*MsgSender::DeserializeData(Hub().online.unconfirmed->data)), "");
    ASSERT_TRUE(game->RunUntil([this] { return Left(); }, 30));
  }
  game->Step();

  const std::map<int, OnlineMatch::Upload> kept = KeptOnDisk();
  ASSERT_TRUE(kept.contains(record.ID)) << "the turn was lost";
  const std::optional<MatchData> turn = MsgSender::DeserializeData(kept.at(record.ID).data);
  EXPECT_EQ(kept.at(record.ID).version, 6);
  EXPECT_EQ(kept.at(record.ID).turno, "anna");
  EXPECT_EQ(turn->currentPlayer, "anna");
  EXPECT_EQ(turn->FindSeat("ben")->hand.size(), 4U);
  EXPECT_EQ(turn->river.size(), 4U) << "the river as it refills";
  EXPECT_EQ(turn->deck.size(), record.deck.size() - 2);
  // The second close left while the server could be reached; no answer came to the first leave's wait.
  EXPECT_EQ(log.Count("Telling the player: Your turn is kept"), window ? 0 : 1);
  if (!Left() || std::string_view(GetParam()) != "LeaveButton") return;
  // From the menu, it goes at once.
  EXPECT_TRUE(log.Contains("Sending the turn kept for match 7"));
}

// Leaving, then closing the window, while the server can be reached, goes at once: the turn is on its way to
// the server, and the player is not told that it can't be reached.
TEST_P(LeavingAfterATurn, TwiceWhileTheServerIsUpGoesAtOnceWithoutSayingItCantBeReached) {
  Hub().timeOutConnection = 600;
  Take();
  game->Step();
  Leave();
  game->Run(0.4F);
  ASSERT_FALSE(Left());
  ASSERT_TRUE(Hub().ServerReachable());
  // Behind "Sending your turn…" the pause menu is out of reach.
  game->CloseWindow();
  ASSERT_TRUE(game->RunUntil([] { return App().IsQuitting(); }, 1)) << "a second leave goes at once";
  game->Run(2);
  EXPECT_EQ(log.Count("Telling the player: Your turn is kept"), 0);
  EXPECT_FALSE(game->Sees("Your turn is kept"));
  EXPECT_TRUE(KeptOnDisk().contains(record.ID)) << "until the server has answered";
}

// The server let Ben's seat go while he took his time over the turn, and refuses it as he leaves. What he is
// to hear of it waits in the save until he has seen it: at the next start, if the game has closed meanwhile.
TEST_P(LeavingAfterATurn, HearsOfASeatLetGoThoughTheGameClosesFirst) {
  Hub().timeOutConnection = 600;
  Hub().saveController->Add("playerID", "ben");
  EndTurnAndLeave();
  ASSERT_TRUE(AwaitUpload());
  Refuse(record.ID);
  ASSERT_TRUE(game->RunUntil([this] { return Left(); }, 10));
  game->Step();
  if (std::string_view(GetParam()) == "LeaveButton") {
    EXPECT_TRUE(game->WaitFor("The match went on without you", 5).IsShown());
    game->Run(2);
  } else {
    Restart("");
    EXPECT_TRUE(game->WaitFor("The match went on without you", 10).IsShown()) << "it was never told";
    game->Click("NoticeOK");
  }
  Restart("");
  game->Run(5);
  EXPECT_FALSE(game->Sees("The match went on without you")) << "told twice";
}

// A server that doesn't answer lets the player go after a few seconds, and the turn waits on the device.
TEST_P(LeavingAfterATurn, WaitsForTheServerOnlyAWhile) {
  // Sooner than that, the silent server would send the match back to the menu with its time-out message.
  Hub().timeOutConnection = 600;
  EndTurnAndLeave();
  const double asked = Time().unscaledNow;
  ASSERT_TRUE(game->RunUntil([this] { return Left(); }, 30));
  EXPECT_NEAR(Time().unscaledNow - asked, 10, 0.5);
  EXPECT_TRUE(log.Contains("before the server had it"));
  EXPECT_EQ(KeptOnDisk().at(record.ID).version, 6);
}

// A server that stops answering without refusing, as one that is stopped does: the connection seems to
// hold, and the match's own silence ends the wait. The turn is kept and told, and goes once it is answered.
TEST_P(LeavingAfterATurn, ToAServerThatFellSilentKeepsTheTurnAndTellsIt) {
  EndTurnAndLeave();
  ASSERT_TRUE(game->RunUntil([this] { return Left(); }, 30));
  // The time-out brings the menu a frame before the leave ends.
  game->Step();
  const std::map<int, OnlineMatch::Upload> kept = KeptOnDisk();
  ASSERT_TRUE(kept.contains(record.ID));
  EXPECT_EQ(kept.at(record.ID).version, 6);
  EXPECT_EQ(log.Count("Telling the player: Your turn is kept"), 1);
  if (std::string_view(GetParam()) != "LeaveButton") return;

  EXPECT_TRUE(game->WaitFor("Your turn is kept").IsShown());
  Send(5);
  game->Run(1);
  EXPECT_TRUE(game->Sees("Your turn is kept")) << "an older record settles nothing";
  SendText(6, kept.at(record.ID).data, "anna", "anna");
  game->Run(1);
  EXPECT_TRUE(KeptOnDisk().empty());
  EXPECT_FALSE(game->Sees("Your turn is kept")) << "the sheet outlived the turn that it told of";
}

// In one run, Ben leaves matches 7, 8 and 9 after a turn that the silent server never takes.
using LeavingThreeMatches = LeavingAfterATurn;

TEST_P(LeavingThreeMatches, TellsEveryKeptTurnUntilItIsSettled) {
  // Each wait ends after its ten seconds, which told of the first kept turn of a run already.
  Hub().timeOutConnection = 600;
  const auto leave = [this](int match) {
    if (match != record.ID) Open(match);
    EndTurnAndLeave();
    ASSERT_TRUE(game->RunUntil([this] { return Left(); }, 30));
    game->Step();
  };
  const auto echo = [this](int match) {
    SendText(6, KeptOnDisk().at(match).data, "anna", "anna");
    game->Run(1);
  };
  leave(7);
  game->WaitFor("Your turn is kept");
  game->Click("NoticeOK");
  game->Step();
  leave(8);
  EXPECT_TRUE(game->WaitFor("Your turn is kept", 5).IsShown()) << "the second kept turn went untold";
  // One that is settled before its sheet has come never comes.
  leave(9);
  EXPECT_EQ(log.Count("Telling the player: Your turn is kept"), 3);
  EXPECT_EQ(KeptOnDisk().size(), 3U);
  echo(9);
  echo(7);
  EXPECT_TRUE(game->Sees("Your turn is kept")) << "the sheet of match 8 went with the turns of others";
  game->Click("NoticeOK");
  game->Run(1);
  EXPECT_FALSE(game->Sees("Your turn is kept")) << "the settled turn of match 9 was told as kept";
  echo(8);
  EXPECT_TRUE(KeptOnDisk().empty());
}

// Gus's id comes while Ben plays match 7. The match and the turn kept for it stay Ben's, and once he has
// left, go aside with the rest of his save.
TEST_P(LeavingAfterATurn, AnIdThatComesDuringTheMatchTakesEffectOnceThePlayerHasLeftIt) {
  Hub().timeOutConnection = 600;
  EndTurn([] {
    Hear("FriendId", {{"id", "gus"}});
    EXPECT_EQ(Hub().friendId, "ben");
    EXPECT_EQ(Hub().saveController->LoadSlots().at(0).ID, 7) << "the match went from its slot";
  });
  ASSERT_TRUE(AwaitUpload());
  Leave();
  ASSERT_TRUE(game->RunUntil([this] { return Left(); }, 30));
  game->Step();

  const std::filesystem::path save = App().dataFolder / "Save_1.save";
  const auto aside = [&save](const char* part) {
    return platform::ReadFile(fmt::format("{}.{}.unreadable", save.string(), part));
  };
  if (std::string_view(GetParam()) != "LeaveButton") {
    // Quitting, Ben is still the player of his save.
    EXPECT_EQ(KeptOnDisk().at(record.ID).version, 6);
    EXPECT_EQ(OnDisk([](SaveController& store) { return store.LoadSlots().at(0).version; }), 6);
    EXPECT_FALSE(aside("slot0"));
    return;
  }
  EXPECT_EQ(Hub().friendId, "gus");
  const std::optional<MatchData> match = MsgSender::DeserializeData(aside("slot0").value_or("null"));
  ASSERT_TRUE(match);
  EXPECT_EQ(match->ID, 7);
  EXPECT_EQ(match->version, 6) << "the match as Ben left it";
  EXPECT_THAT(aside("Unsent"), testing::Optional(testing::HasSubstr(R"("version":6)")));
  EXPECT_TRUE(KeptOnDisk().empty());
  EXPECT_TRUE(OnDisk([](SaveController& store) { return store.LoadSlots().at(0).empty; }));
}

// Without a connection there is nothing to wait for: the player goes once the turn is kept on the device.
// The pause menu's Quit is out of reach behind "Connection lost"; its own button and the window serve.
using LeavingWithoutAConnection = LeavingAfterATurn;

TEST_P(LeavingWithoutAConnection, GoesAtOnceAndKeepsTheTurn) {
  EndTurn();
  KillServer();
  ASSERT_FALSE(Hub().ServerReachable());
  const double asked = Time().unscaledNow;
  Leave();
  ASSERT_TRUE(game->RunUntil([this] { return Left(); }, 10));
  EXPECT_LT(Time().unscaledNow - asked, 1.5);
  EXPECT_FALSE(log.Contains("Sending your turn"));

  const std::map<int, OnlineMatch::Upload> kept = KeptOnDisk();
  ASSERT_TRUE(kept.contains(record.ID));
  EXPECT_EQ(kept.at(record.ID).version, 6);
  EXPECT_EQ(kept.at(record.ID).turno, "anna");
  EXPECT_EQ(MsgSender::DeserializeData(kept.at(record.ID).data)->FindSeat("ben")->hand.size(), 4U);
  if (std::string_view(GetParam()) == "LeaveButton") {
    EXPECT_TRUE(game->Sees("Your turn is kept"));
    EXPECT_TRUE(game->Sees("It will be sent when the connection is back."));
    // The connection is back, and the server has taken the turn.
    SendText(6, kept.at(record.ID).data, "anna", "anna");
    game->Run(1);
    EXPECT_FALSE(game->Sees("Your turn is kept")) << "the sheet outlived the turn that it told of";
  }
}

INSTANTIATE_TEST_SUITE_P(OnlineMatchTest, LeavingAfterATurn,
                         testing::Values("QuitButton", "LeaveButton", "closed window"),
                         [](const auto& info) { return std::string(info.param).substr(0, 4); });
INSTANTIATE_TEST_SUITE_P(OnlineMatchTest, LeavingThreeMatches, testing::Values("LeaveButton"),
                         [](const auto& info) { return std::string(info.param).substr(0, 4); });
INSTANTIATE_TEST_SUITE_P(OnlineMatchTest, LeavingWithoutAConnection,
                         testing::Values("LeaveButton", "closed window"),
                         [](const auto& info) { return std::string(info.param).substr(0, 4); });

/// Ben's device had ended his turn at version 6 but left before the server had it.
class TurnKeptOnTheDevice : public OnlineMatchTest {
 protected:
  void SetUp() override {
    kept = SampleRecord();
    kept.currentPlayer = "anna";
    kept.players[0]->hand.resize(2);
    kept.river = {"Card_004", "Card_012", "Card_004", "Card_016"};
    keptText = MsgSender::Serialize(kept);
    game->ToMainMenu();
    Hub().saveController->outbox.Keep(record.ID, {keptText, "anna", 6});
    OnlineMatchTest::SetUp();
  }

  static bool StillKept() { return Hub().saveController->outbox.Turns().contains(7); }

  MatchData kept;
  std::string keptText;
};

TEST_F(TurnKeptOnTheDevice, IsSentWhenTheMatchIsOpenedAndNotPlayedAgain) {
  ASSERT_TRUE(AwaitUpload());
  EXPECT_EQ(Hub().online.unconfirmed->data, keptText);
  EXPECT_EQ(Hub().online.unconfirmed->version, 6);
  game->Run(6);
  EXPECT_GE(log.Count("turno : anna version : 6"), 2) << "it is sent at every poll";

  // The version before it still holds the turn for Ben: that is no reason to play it again.
  record.currentPlayer = "ben";
  Send(5);
  game->Run(10);
  EXPECT_EQ(turns, 0);
  EXPECT_TRUE(StillKept());

  record = kept;
  Follow(6);
  EXPECT_FALSE(StillKept());
  EXPECT_FALSE(Hub().IsLocal());
  EXPECT_EQ(Hub().playerController->GetPlayer().hand.size(), 2U);
  EXPECT_FALSE(game->Sees("Your turn could not be sent in time"));
}

TEST_F(TurnKeptOnTheDevice, ThatCameTooLateIsDroppedAndTheServersRecordTaken) {
  ASSERT_TRUE(AwaitUpload());
  // Anna's device played on in Ben's place.
  record.currentPlayer = "anna";
  record.players[0]->hand.push_back("Card_001");
  Follow(6);
  EXPECT_FALSE(StillKept());
  EXPECT_TRUE(game->Sees("Your turn could not be sent in time"));
  EXPECT_EQ(Hub().playerController->GetPlayer().hand.size(), record.players[0]->hand.size());
}

TEST_F(TurnKeptOnTheDevice, OfAMatchThatTheServerNoLongerKeepsIsDroppedAndTold) {
  SendText(-1, "", "", "");
  EXPECT_TRUE(game->RunUntil([] { return bool(Hub().gUIController); }));
  EXPECT_FALSE(StillKept());
  EXPECT_TRUE(game->Sees("Your turn could not be sent in time"));
}

// The server lists the player's matches for the saved-match screen, and for an account that is taken over.
// A list without the match that a turn is kept for asks the server about the turn: only its refusal says
// whether the turn counted.
TEST_F(TurnKeptOnTheDevice, OfAMatchNoLongerListedIsAskedAboutAndSettledByTheRefusal) {
  Hub().BackToMainmenu(false);
  game->ToMainMenu();
  const auto stored = [](int id) {
    MatchData match = SampleRecord();
    match.ID = id;
    return nlohmann::ordered_json{{"Data", MaskQuotes(MsgSender::Serialize(match))}, {"private_id", id}};
  };
  const auto list = [&](const std::vector<int>& ids, bool unreadable = false) {
    // As the saved-match screen asks, whenever it opens.
    Menu().CurrentMatchesLoader();
    if (unreadable) Hear("Matches", {{"rows", {{"data", {{"Data", "{"}, {"private_id", 7}}}}}});
    for (const int id : ids)
      Hear("Matches",
           {{"rows", {{"data", stored(id)}, {"names", {{{"nickname", "Anna"}}}}}}, {"last", false}});
    Hear("MatchesEnd", nlohmann::ordered_json::object());
  };
  const auto asked = [this] { return log.Count("Asking about the turn kept for match 7"); };
  list({3, 7});
  list({3}, /*unreadable=*/true);
  EXPECT_EQ(asked(), 0) << "a list with a row that can't be read is no whole list";
  list({3});
  EXPECT_EQ(asked(), 1);
  EXPECT_TRUE(StillKept());
  game->Run(1);
  EXPECT_FALSE(game->Sees("Notice")) << "nothing is known yet";
  Refuse(record.ID, "ben", 6);
  EXPECT_FALSE(StillKept());
  EXPECT_TRUE(game->WaitFor("Your turn counted", 5).IsShown());
  game->Click("NoticeOK");

  Hub().saveController->outbox.Keep(record.ID, {keptText, "anna", 6});
  auto taken = nlohmann::ordered_json::array({stored(3), stored(7)});
  Hear("Loaded", {{"rows", {{{"rows", taken}}}}});
  EXPECT_EQ(asked(), 1);
  taken.erase(1);
  Hear("Loaded", {{"rows", {{{"rows", taken}}}}});
  EXPECT_EQ(asked(), 2);
  Refuse(record.ID);
  EXPECT_FALSE(StillKept());
  EXPECT_TRUE(game->WaitFor("Your turn could not be sent in time").IsShown());
}

// The server has let Ben go from matches 7 and 8 since he left them, and refuses the turns that he sends
// from the menu once the connection is back.
TEST_F(TurnKeptOnTheDevice, ThatTheServerRefusesFromTheMenuIsDroppedAndToldAtOnce) {
  Hub().BackToMainmenu(false);
  game->ToMainMenu();
  Hub().saveController->outbox.Keep(8, {keptText, "anna", 6});
  // As leaving them told.
  Hub().notices->TurnKept(7);
  Hub().notices->TurnKept(8);
  game->WaitFor("Your turn is kept");
  Hear("Connected", nlohmann::ordered_json::object());
  // An older server's refusal doesn't say which; nor is one refused to another player about Ben's turns.
  Refuse(std::nullopt);
  Refuse(7, "anna");
  game->Run(1);
  EXPECT_TRUE(StillKept());
  EXPECT_FALSE(game->Sees("Your turn could not be sent in time"));

  for (const int match : {7, 8, 7}) Refuse(match);
  EXPECT_TRUE(Hub().saveController->outbox.Turns().empty());
  game->Run(1);
  EXPECT_FALSE(game->Sees("Your turn is kept")) << "the sheet outlived the turns that it told of";
  EXPECT_TRUE(game->Sees("Your turn could not be sent in time"));
  EXPECT_EQ(log.Count("Telling the player: Your turn could not be sent in time"), 2) << "once for each";
}

// Only the match that the refusal names is left.
TEST_F(TurnKeptOnTheDevice, RefusedForAnotherMatchLeavesTheOneBeingPlayed) {
  Hub().saveController->outbox.Keep(8, {keptText, "anna", 6});
  ASSERT_TRUE(AwaitUpload());
  Refuse(8);
  game->Run(3);
  EXPECT_TRUE(Hub().online.listening);
  EXPECT_TRUE(StillKept());
  EXPECT_FALSE(Hub().saveController->outbox.Turns().contains(8));
  EXPECT_TRUE(game->Sees("Your turn could not be sent in time"));
  record = kept;
  Follow(6);
}

// The server says, as it refuses Ben, the last version that it took from him there: a kept turn that it had
// taken counted, however the match went on since.
TEST_F(TurnKeptOnTheDevice, ThatTheServerHadTakenIsToldAsCounted) {
  Hub().BackToMainmenu(false);
  game->ToMainMenu();
  const struct {
    const char* name;
    std::optional<int> taken;
    bool final;
    bool forBot;
    const char* told;
  } cases[] = {
      {"taken, then let go", 6, false, false,
       "Since then it has let your seat go: the match goes on without you."},
      {"a later one taken", 8, false, false,
       "Since then it has let your seat go: the match goes on without you."},
      {"taken, and it ended the match", 6, true, false, "That turn ended the match."},
      {"an earlier one taken", 5, false, false,
       "The match went on without the turn that waited on this device."},
      {"none taken", std::nullopt, false, false,
       "The match went on without the turn that waited on this device."},
      {"a bot's, none taken", std::nullopt, false, true, "Your own turns all counted."},
  };
  for (const auto& [name, taken, final, forBot, told] : cases) {
    SCOPED_TRACE(name);
    Hub().saveController->outbox.Keep(record.ID, {keptText, "anna", 6, final, forBot});
    Refuse(record.ID, "ben", taken);
    EXPECT_FALSE(StillKept());
    EXPECT_TRUE(game->WaitFor(told, 5).IsShown());
    EXPECT_EQ(game->Sees("Your turn counted"), taken && *taken >= 6);
    game->Click("NoticeOK");
    game->Step(2);
  }
}

TEST_F(TurnKeptOnTheDevice, IsSentFromTheMenuWhenTheConnectionIsBackAndSettledByItsEcho) {
  Hub().BackToMainmenu(false);
  game->ToMainMenu();
  Hear("Connected", nlohmann::ordered_json::object());
  EXPECT_TRUE(log.Contains("Sending the turn kept for match 7"));
  EXPECT_EQ(log.Count("turno : anna version : 6"), 1);
  // Older records of the match leave it kept; its echo settles it.
  Send(5);
  EXPECT_TRUE(StillKept());
  SendText(6, keptText, "anna", "anna");
  EXPECT_FALSE(StillKept());
  EXPECT_FALSE(game->Sees("Your turn could not be sent in time"));
}

TEST_F(OnlineMatchTest, MatchThatTheServerNoLongerKeepsEndsInTheMenu) {
  SendText(-1, "", "", "");
  EXPECT_TRUE(game->RunUntil([] { return bool(Hub().gUIController); }));
}

/// Ben plays match 7 while connected to a server that answers nothing: the test speaks for it.
class ConnectedMatch : public OnlineMatchTest {
 protected:
  ConnectedMatch() : OnlineMatchTest(/*connected=*/true) {}

  bool InMenu() {
    return game->RunUntil([] { return bool(Hub().gUIController); }, 120);
  }
  static bool TurnKept() { return Hub().saveController->outbox.Turns().contains(7); }

  static constexpr const char* kTimeOut = "The server took too long to answer. Please try again.";
};

// The turn goes to the server from the click that ends it, as it is kept then, while its end still plays out
// here. What the server answers meanwhile is taken once the end has played out: the scene then holds what the
// record holds.
TEST_F(ConnectedMatch, TurnGoesToTheServerFromTheClickThatEndsIt) {
  const auto uploads = [this] { return log.Count("turno : anna version : 6"); };
  Take();
  game->Step(2);
  EXPECT_EQ(uploads(), 1) << "the turn waited for its end to play out";
  ASSERT_TRUE(Hub().saveController->outbox.Holds(record.ID));
  const std::string sent = Hub().saveController->outbox.Turns().at(record.ID).data;

  // The server takes it at once, and its echo comes while the cards still fly.
  SendText(6, sent, "anna", "anna");
  const int sentBefore = uploads();
  EXPECT_FALSE(Hub().saveController->outbox.Holds(record.ID)) << "the server has the turn";
  ASSERT_TRUE(Hub().online.ended.has_value()) << "the end of the turn had played out already";
  const int before = turns;
  ASSERT_TRUE(game->RunUntil([&] { return turns > before; }, 30));
  EXPECT_EQ(Hub().currentPlayer, "anna");
  EXPECT_EQ(Hub().version, 6);
  EXPECT_EQ(driver::RecordMismatch(*MsgSender::DeserializeData(sent)), "");
  game->Run(10);
  EXPECT_FALSE(log.Contains("Out of step"));
  EXPECT_FALSE(log.Contains("otherwise than it was kept"));
  EXPECT_FALSE(Hub().online.unconfirmed.has_value());
  EXPECT_FALSE(Hub().saveController->outbox.Holds(record.ID)) << "another record was kept after it";
  EXPECT_EQ(uploads(), sentBefore) << "it was sent again after its echo had come";
}

// The server refuses the turn while its end still plays out: it had let the seat go. The match ends at once.
TEST_F(ConnectedMatch, TurnRefusedWhileItsEndPlaysOutEndsTheMatchThere) {
  Take();
  game->Step(2);
  ASSERT_EQ(log.Count("turno : anna version : 6"), 1);
  Refuse(record.ID);
  ASSERT_TRUE(InMenu());
  EXPECT_TRUE(game->WaitFor("The match went on without you", 5).IsShown());
  EXPECT_FALSE(Hub().saveController->outbox.Holds(record.ID));
  EXPECT_FALSE(log.Contains("Out of step"));
}

// In the player's own turn the poll still asks whether the server seats them, so that a seat let go meanwhile
// no longer shows "Your turn".
TEST_F(ConnectedMatch, OwnTurnAsksWhetherTheSeatIsStillHeld) {
  record.currentPlayer = "ben";
  Follow(5);
  const int asked = log.Count("Asking whether match 7 still seats the player");
  game->Run(6);
  EXPECT_GE(log.Count("Asking whether match 7 still seats the player"), asked + 2);
  EXPECT_TRUE(Hub().IsLocal());
  Refuse(record.ID);
  ASSERT_TRUE(InMenu());
  EXPECT_TRUE(game->WaitFor("The match went on without you", 5).IsShown());
}

// A device of the autoplay's friend matches is due to leave by the pause menu right after its turn, but the
// conductor's restart has taken the server away meanwhile: "Connection lost" covers the pause menu, and it
// leaves by the way there is, to the main menu, with the turn kept.
TEST_F(ConnectedMatch, AutoplaysDeviceLeavesByTheWayThereIsWhenTheServerHasGone) {
  EndTurn();
  KillServer();
  game->Step();
  const autoplay::Way way = autoplay::LeaveMatch(*game, autoplay::Way::PauseMenu, 1);
  EXPECT_EQ(way, autoplay::Way::MainMenu);
  EXPECT_TRUE(game->RunUntil([way] { return autoplay::HasLeft(way); }, 5));
  EXPECT_TRUE(TurnKept());
}

// The server let Ben's seat go while he took his time over the turn, and refuses it at once when it comes.
TEST_F(ConnectedMatch, TurnOfASeatThatWasLetGoIsToldAsThatAndNotAsALostConnection) {
  // As the server refuses it, and as an older one did, without naming the match.
  for (const bool named : {true, false}) {
    SCOPED_TRACE(named ? "named" : "unnamed");
    if (!named) Open(record.ID);
    EndTurn();
    ASSERT_TRUE(AwaitUpload());
    const int told = log.Count("Telling the player");
    Refuse(named ? std::optional(record.ID) : std::nullopt);
    ASSERT_TRUE(InMenu());
    game->Run(1);
    EXPECT_TRUE(game->Sees("The match went on without you"));
    EXPECT_EQ(log.Count("Telling the player"), told + 1) << "one notice, and only one";
    EXPECT_FALSE(game->Sees(kTimeOut));
    EXPECT_FALSE(game->Sees("Your turn could not be sent in time"));
    EXPECT_FALSE(TurnKept());
    game->Click("NoticeOK");
  }
}

// Anna's seat was let go earlier, and Ben's device, now the owner's, plays it as a bot's. The server let
// Ben's seat go too as it waited for that turn, and refuses it when it comes: nothing of Ben's own is lost.
TEST_F(ConnectedMatch, SeatLetGoOverABotsTurnIsToldAsThat) {
  Hub().saveController->Add("playerID", "ben");
  Follow(5);
  SendParticipants({"ben"});
  Send(5, "ben");
  SendParticipants({"ben"});
  ASSERT_TRUE(AwaitUpload());
  ASSERT_TRUE(TurnKept());
  Refuse(record.ID);
  ASSERT_TRUE(InMenu());
  EXPECT_FALSE(TurnKept());

  // Owed until seen, and so told at the next start.
  Restart("");
  EXPECT_TRUE(game->WaitFor("The match went on without you", 10).IsShown());
  EXPECT_TRUE(game->Sees(
      "The server waited too long for a bot's turn that this device plays, and let your seat go."));
  EXPECT_TRUE(game->Sees("Your own turns all counted."));
  EXPECT_FALSE(game->Sees("What you played in that turn doesn't count."));
}

// Ben ends a turn, and stays in the match while the server says nothing, until the match gives up on it.
TEST_F(ConnectedMatch, ThatFallsSilentOnATurnSaysThatTheTurnIsKept) {
  EndTurn();
  ASSERT_TRUE(AwaitUpload());
  ASSERT_TRUE(InMenu());
  game->Run(1);
  EXPECT_TRUE(TurnKept());
  EXPECT_TRUE(game->Sees("Your turn is kept"));
  EXPECT_EQ(log.Count("Telling the player: Your turn is kept"), 1);
  EXPECT_FALSE(game->Sees(kTimeOut)) << "trying again would play the turn once more";
}

// The server took Ben's turn, stalled before its echo went out, and let his seat go for the next one.
TEST_F(ConnectedMatch, TurnThatTheServerTookBeforeItLetTheSeatGoIsToldAsCounted) {
  EndTurn();
  ASSERT_TRUE(AwaitUpload());
  const int told = log.Count("Telling the player");
  Refuse(record.ID, "ben", 6);
  ASSERT_TRUE(InMenu());
  game->Run(1);
  EXPECT_TRUE(game->Sees("Your turn counted"));
  EXPECT_TRUE(game->Sees("Since then it has let your seat go: the match goes on without you."));
  EXPECT_FALSE(game->Sees("The match went on without you"));
  EXPECT_EQ(log.Count("Telling the player"), told + 1);
  EXPECT_FALSE(TurnKept());
}

// The key proves Gus now, whose id came during Ben's match, and the server refuses the match to Gus. The
// match and the turn stay Ben's, and go aside with the rest of his save: no seat of his was let go.
TEST_F(ConnectedMatch, RefusedToTheKeysNewPlayerStaysWithThePlayerWhoPlayedIt) {
  EndTurn([] { Hear("FriendId", {{"id", "gus"}}); });
  ASSERT_TRUE(AwaitUpload());
  Refuse(record.ID, "gus");
  ASSERT_TRUE(InMenu());
  game->Run(1);
  EXPECT_FALSE(game->Sees("The match went on without you"));
  EXPECT_TRUE(game->Sees("Playing as another player"));
  EXPECT_EQ(Hub().friendId, "gus");
  const std::filesystem::path save = App().dataFolder / "Save_1.save";
  EXPECT_THAT(platform::ReadFile(save.string() + ".Unsent.unreadable"),
              testing::Optional(testing::HasSubstr(R"("version":6)")))
      << "the turn was dropped";
  const std::optional<MatchData> match =
      MsgSender::DeserializeData(platform::ReadFile(save.string() + ".slot0.unreadable").value_or("null"));
  ASSERT_TRUE(match);
  EXPECT_EQ(match->ID, 7);
}

}  // namespace
}  // namespace commonwood
