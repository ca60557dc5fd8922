#include <gmock/gmock.h>

#include "SampleRecord.h"
#include "driver/FullDisk.h"
#include "driver/GameDriver.h"
#include "driver/LogCapture.h"
#include "driver/ServerProcess.h"
#include "localization/Translate.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/MenuGuiController.h"
#include "online/MsgSender.h"
#include "online/SocketsController.h"
#include "platform/Files.h"
#include "platform/Strings.h"
#include "platform/TestClient.h"
#include "platform/net/InstallationKey.h"

namespace commonwood {
namespace {

class SaveStore : public testing::Test {
 protected:
  SaveController& Launch() {
    game.reset();
    game.emplace(driver::Driver::Options{.dataFolder = file.parent_path()});
    game->Step(3);
    return *Hub().saveController;
  }

  driver::TemporaryFolder folder;
  const std::filesystem::path file = folder / "Save_1.save";
  std::optional<driver::GameDriver> game;
};

TEST_F(SaveStore, IsWrittenOnlyOnceThePlayerHasAnId) {
  EXPECT_FALSE(Launch().SaveToFile());
  SaveController& store = Launch();
  EXPECT_FALSE(exists(file));

  Hub().friendId = "anna";
  store.Add("playerID", "anna");
  store.Add("soundFx", 0.7F);
  store.Add("soundMusic", "0,7");
  store.StoreSlots({{}, SampleRecord()});

  SaveController& reloaded = Launch();
  float fx = 0, music = 0;
  reloaded.Load("soundFx", fx, 1);
  reloaded.Load("soundMusic", music, 1);
  EXPECT_EQ(Hub().friendId, "anna");
  EXPECT_EQ(fx, 0.7F);
  EXPECT_EQ(music, 1);
  EXPECT_EQ(reloaded.LoadSlots().at(1).ID, 7);

  Hub().RemoveGame(1);
  EXPECT_TRUE(Launch().LoadSlots().at(1).empty);
}

TEST_F(SaveStore, UnreadableFileIsSetAsideAndAFailedWriteSaysSo) {
  const std::string torn = R"({"$type":"SaveData, Commonwood","gameData":{"$ty)";
  ASSERT_TRUE(platform::ReplaceFile(file, torn));
  SaveController& store = Launch();
  Hub().friendId = "anna";
  EXPECT_TRUE(store.SaveToFile());
  EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator(file.parent_path()),
                                  [&](const auto& entry) { return platform::ReadFile(entry) == torn; }));

  remove(file);
  create_directories(file / "in the way");
  EXPECT_FALSE(store.SaveToFile());
}

TEST_F(SaveStore, AFailedWriteIsToldOnceOnScreenAndPlayGoesOn) {
  Launch();
  game->ToMainMenu();
  Hub().friendId = "anna";
  ASSERT_TRUE(Hub().saveController->SaveToFile());
  game->Step(3);
  EXPECT_FALSE(game->Sees("Notice"));

  // A folder where the file should be stops root as well as anyone.
  remove(file);
  create_directories(file);
  EXPECT_FALSE(Hub().saveController->SaveToFile());
  game->WaitFor("Nothing can be saved", 5);
  EXPECT_TRUE(game->Sees("The game's folder can't be written to."));

  // It stops no click around it, in the menu or in a match, and only its own button closes it.
  game->StartSoloMatch(1);
  game->WaitFor("DrawOption");
  EXPECT_TRUE(game->Sees("Nothing can be saved"));
  game->Click("NoticeOK");
  game->Step(3);
  EXPECT_FALSE(game->Sees("Notice"));
  EXPECT_FALSE(Hub().saveController->SaveToFile());
  game->Run(1);
  EXPECT_FALSE(game->Sees("Notice")) << "told once a run";
}

/// A device with a key of its own, against a real server, whose save holds three friend matches.
class AccountOnDevice : public testing::Test {
 protected:
  AccountOnDevice() {
    for (int slot = 0; slot < SaveController::kSlots; ++slot) matches[slot].ID = 7 + slot;
  }

  /// Starts the game in `data`, and returns the id that it plays as once that is no longer `previousId`.
  std::string Start(const std::string& previousId, const std::filesystem::path& data,
                    const std::string& nickname = "Robin") {
    game.reset();
    game.emplace(driver::Driver::Options{.dataFolder = data, .serverUrl = server.Url(), .pace = 10});
    game->ToMainMenu(nickname);
    const bool known =
        game->RunUntil([&] { return !Hub().friendId.empty() && Hub().friendId != previousId; }, 300);
    if (!known) throw std::runtime_error("no player id\n" + server.Log());
    game->Run(1);
    return Hub().friendId;
  }
  std::string Start(const std::string& previousId) { return Start(previousId, folder.Path()); }
  /// Starts the game up to the menu, with the server away.
  void StartAway(const std::string& nickname = "Robin") {
    game.reset();
    game.emplace(driver::Driver::Options{.dataFolder = folder.Path(), .serverUrl = server.Url(), .pace = 10});
    game->ToMainMenu(nickname);
    game->Run(1);
  }
  /// Ends the game as a kill would: nothing more is written.
  void Kill() {
    const driver::FullDisk full;
    game.reset();
  }
  /// Copies of the parts kept aside: each is kept once.
  std::vector<std::string> Copies() const {
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      if (entry.path().string().find(".unreadable-") != std::string::npos)
        copies.push_back(entry.path().filename());
    }
    return copies;
  }

  std::filesystem::path Aside(const std::string& part) const {
    return folder / fmt::format("Save_1.save.{}.unreadable", part);
  }
  /// The ids of the matches kept aside from each slot, -1 where none is.
  std::vector<int> AsideIds() const {
    std::vector<int> ids;
    for (int slot = 0; slot < SaveController::kSlots; ++slot) {
      const auto text = platform::ReadFile(Aside(fmt::format("slot{}", slot)));
      const auto record = text ? MsgSender::DeserializeData(*text) : std::nullopt;
      ids.push_back(record ? record->ID : -1);
    }
    return ids;
  }
  static std::vector<int> SlotIds() {
    std::vector<int> ids;
    for (const MatchData& slot : Hub().saveController->LoadSlots()) ids.push_back(slot.empty ? -1 : slot.ID);
    return ids;
  }
  /// A match on the server between Cleo and the player, in which it is Cleo's turn: a turn that the player
  /// sends for it is neither taken nor refused, and stays kept.
  int AwaitingCleo(const std::string& player) const {
    platform::TestClient cleo(server.Url(), "cleo");
    const std::string id = cleo.Register("Cleo");
    const nlohmann::ordered_json match = {
        {"data", "dealt for " + player}, {"turno", id}, {"version", "-1"}, {"fecha", ""}, {"owner", id},
        {"ids", id + ";" + player}};
    return cleo.Ask("CreateMatch", match, "NewMatch")["id"];
  }
  /// Saves the three matches, with a turn kept for a fourth that the server keeps waiting, as the player
  /// that the game plays as.
  void SaveMatches() {
    Hub().saveController->StoreSlots(matches);
    const int waiting = AwaitingCleo(Hub().friendId);
    Hub().saveController->outbox.Keep(waiting, {.data = "kept", .turno = Hub().friendId, .version = 5});
    ASSERT_TRUE(Hub().saveController->SaveToFile());
    for (int slot = 0; slot < SaveController::kSlots; ++slot) remove(Aside(fmt::format("slot{}", slot)));
    remove(Aside(Outbox::kTurns));
  }
  void CutKey() const {
    const std::string whole = platform::ReadFile(key).value();
    ASSERT_TRUE(platform::ReplaceFile(key, whole.substr(0, whole.size() / 2)));
  }
  /// Ends the game, loses its key (or damages it) and takes the server away.
  void LoseTheKey(bool damaged) {
    game.reset();
    if (damaged) {
      CutKey();
    } else {
      remove(key);
    }
    server.Stop();
  }
  /// Opens the saved-match screen, and waits for what the slots hold to settle.
  std::vector<int> SlotsOnScreen(const std::vector<int>& expected) {
    game->Click("Play online");
    game->WaitFor("Your matches");
    static_cast<void>(game->RunUntil([&] { return SlotIds() == expected; }, 60));
    return SlotIds();
  }

  driver::ServerProcess server;
  const driver::TemporaryFolder folder;
  const std::filesystem::path key = folder / "installation.key";
  std::vector<MatchData> matches = std::vector(SaveController::kSlots, SampleRecord());
  std::optional<driver::GameDriver> game;
};

TEST_F(AccountOnDevice, ALostKeyIsToldOnceAndTheOldAccountsSlotsAreKeptAsideBeforeTheNewOneEmptiesThem) {
  // A first start, with neither a save nor a key, is an ordinary one.
  std::string id = Start("");
  EXPECT_FALSE(game->Sees("Notice"));

  // However the key is lost, it no longer proves the account that the save names.
  const std::pair<const char*, std::function<void()>> losses[] = {
      {"cut in half", [this] { CutKey(); }},
      {"removed", [this] { remove(key); }},
      {"cut on a full disk",
       [&] {
         // That start can't keep a new key: it goes on offline, as the player that the save names.
         game.reset();
         CutKey();
         const driver::FullDisk full;
         EXPECT_EQ(Start("x"), id);
         EXPECT_TRUE(game->Sees("Nothing can be saved"));
         EXPECT_FALSE(game->Sees("Playing as another player"));
         EXPECT_THAT(SlotIds(), testing::ElementsAre(7, 8, 9));
         EXPECT_THAT(AsideIds(), testing::Each(-1));
         game->Click("NoticeOK");
         game->Click("Play online");
         EXPECT_TRUE(game->WaitFor("Online play is off").IsActive()) << "not a server away";
         game.reset();
         EXPECT_EQ(platform::StoredInstallationKey(folder.Path()), "") << "a key was made";
       }},
  };
  for (const auto& [loss, lose] : losses) {
    SCOPED_TRACE(loss);
    SaveMatches();
    EXPECT_EQ(Start("x"), id);
    EXPECT_FALSE(game->Sees("Notice"));
    EXPECT_THAT(SlotIds(), testing::ElementsAre(7, 8, 9));
    EXPECT_THAT(AsideIds(), testing::Each(-1));

    lose();
    EXPECT_NE(Start(id), id);
    EXPECT_TRUE(game->Sees("Playing as another player"));
    EXPECT_THAT(AsideIds(), testing::ElementsAre(7, 8, 9));
    EXPECT_THAT(platform::ReadFile(Aside(Outbox::kTurns)), testing::Optional(testing::HasSubstr("kept")));
    EXPECT_THAT(SlotsOnScreen({-1, -1, -1}), testing::Each(-1)) << "the new account has no matches";
    EXPECT_TRUE(Hub().saveController->outbox.Turns().empty());
    EXPECT_TRUE(game->Sees("Playing as another player")) << "it waits for its button";

    id = Hub().friendId;
    EXPECT_EQ(Start("x"), id);
    EXPECT_FALSE(game->Sees("Notice"));
    EXPECT_THAT(AsideIds(), testing::ElementsAre(7, 8, 9));
    EXPECT_FALSE(exists(folder / "Save_1.save.slot0.unreadable-2"));
  }
}

TEST_F(AccountOnDevice, AnotherPlayersSaveIsKeptAsideAndTheKeysOwnAccountListsItsMatches) {
  // Anna's save, from another device.
  const driver::TemporaryFolder annasDevice;
  const std::string anna = Start("", annasDevice.Path(), "Anna");
  SaveMatches();

  // This device's own account has a match of its own on the server.
  const std::string own = Start("");
  MatchData ours = SampleRecord();
  ours.ID = 42;
  Server().CreateNewMatch(MsgSender::Serialize(ours), own, -1, {own});
  game->Run(1);
  EXPECT_THAT(SlotIds(), testing::Each(-1));
  game.reset();

  copy_file(annasDevice / "Save_1.save", folder / "Save_1.save",
            std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(Start(anna), own);
  EXPECT_TRUE(game->Sees("Playing as another player"));
  EXPECT_THAT(AsideIds(), testing::ElementsAre(7, 8, 9));
  EXPECT_THAT(platform::ReadFile(Aside(Outbox::kTurns)), testing::Optional(testing::HasSubstr("kept")));
  game->Click("NoticeOK");
  EXPECT_THAT(SlotsOnScreen({42, -1, -1}), testing::ElementsAre(42, -1, -1));
  EXPECT_EQ(Hub().saveController->Text("playerID"), own);
  EXPECT_EQ(Menu().nickname, "Robin") << "the account's own";
  EXPECT_THAT(server.Log(), testing::Not(testing::HasSubstr("Refused UpdateMatch")))
      << "Anna's kept turn was sent under this device's key";

  // Its own save, started again, is an ordinary start.
  EXPECT_EQ(Start("x"), own);
  EXPECT_FALSE(game->Sees("Notice"));
  EXPECT_FALSE(exists(folder / "Save_1.save.slot0.unreadable-2"));
}

// An earlier run kept a turn for match 7, which the server no longer keeps for this player, and closed
// before its notice could be seen, as Quit does while the server is frozen.
TEST_F(AccountOnDevice, ATurnKeptBeforeIsToldAtAStartWithoutTheServerAndDroppedOnceTheServerRefusesIt) {
  const std::string id = Start("");
  const struct {
    const char* name;
    std::function<void()> away, back;
  } absences[] = {
      {"frozen", [this] { server.Pause(); }, [this] { server.Continue(); }},
      {"stopped", [this] { server.Kill(); }, [this] { server.Start(); }},
  };
  for (const auto& [name, away, back] : absences) {
    SCOPED_TRACE(name);
    Hub().saveController->outbox.Keep(7, {.data = "kept", .turno = "anna", .version = 5});
    ASSERT_TRUE(Hub().saveController->SaveToFile());
    game.reset();
    away();
    EXPECT_EQ(Start("x"), id);
    EXPECT_TRUE(game->WaitFor("Your turn is kept", 30).IsShown());
    EXPECT_TRUE(game->Sees("It will be sent when the connection is back."));

    back();
    EXPECT_TRUE(game->WaitFor("Your turn could not be sent in time", 600).IsShown());
    EXPECT_FALSE(game->Sees("Your turn is kept")) << "the sheet outlived the turn that it told of";
    EXPECT_TRUE(Hub().saveController->outbox.Turns().empty());
    game->Click("NoticeOK");
  }
}

TEST_F(AccountOnDevice, AnotherPlayersPartsThatCantBeKeptAsideStayWholeAndAreKeptOnceEachWhenTheyCan) {
  // Anna's save, from another device. Slot 1 is too large for the room there will be, the other two and the
  // kept turn are not.
  matches[1].Tree.resize(300, "0:none");
  const driver::TemporaryFolder annasDevice;
  const std::string anna = Start("", annasDevice.Path(), "Anna");
  SaveMatches();
  const std::string own = Start("");
  game.reset();
  copy_file(annasDevice / "Save_1.save", folder / "Save_1.save",
            std::filesystem::copy_options::overwrite_existing);
  const std::string before = platform::ReadFile(folder / "Save_1.save").value();

  // Room for some of the old player's parts, but not for the save: while it can't say that they're going,
  // none goes aside.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    const driver::FullDisk nearlyFull(2'000);
    EXPECT_EQ(Start(anna), own);
    EXPECT_TRUE(game->Sees("Nothing can be saved"));
    EXPECT_FALSE(game->Sees("Playing as another player")) << "not everything is kept aside yet";
    game->Click("NoticeOK");
    // Online play, or a friend's invitation, would mix this account's matches with the old player's.
    game->Click("Play online");
    EXPECT_TRUE(game->WaitFor("Online play is off").IsShown());
    EXPECT_TRUE(
        game->Sees("The matches that this device saved for its earlier account can't be kept aside yet. Try "
                   "again once the "
                   "game's folder can be written to."));
    game->Click("Back");
    game->Run(5);
    EXPECT_FALSE(game->Sees("Your turn could not be sent in time"));
    EXPECT_THAT(SlotIds(), testing::Each(-1)) << "another player's matches aren't shown";
    EXPECT_THAT(AsideIds(), testing::Each(-1));
    EXPECT_THAT(Copies(), testing::IsEmpty());
    game.reset();
  }
  EXPECT_EQ(platform::ReadFile(folder / "Save_1.save"), before);

  // With room again, this start keeps the rest aside, and the kept turn with it.
  EXPECT_EQ(Start(anna), own);
  EXPECT_TRUE(game->Sees("Playing as another player"));
  EXPECT_THAT(AsideIds(), testing::ElementsAre(7, 8, 9));
  EXPECT_THAT(platform::ReadFile(Aside(Outbox::kTurns)), testing::Optional(testing::HasSubstr("kept")));
  EXPECT_THAT(Copies(), testing::IsEmpty());
  EXPECT_THAT(SlotsOnScreen({-1, -1, -1}), testing::Each(-1));
  EXPECT_FALSE(game->Sees("Your turn could not be sent in time"));
  EXPECT_THAT(server.Log(), testing::Not(testing::HasSubstr("Refused UpdateMatch")));
  EXPECT_EQ(Start("x"), own);
  EXPECT_FALSE(game->Sees("Notice"));
}

// However the start ends, no later start plays as the player whom a new key can't prove: the save says that
// it no longer does before the key is made, and a disk with room for the key but not for the save makes none.
TEST_F(AccountOnDevice, ANewKeyIsMadeOnlyOnceTheSaveNoLongerNamesThePlayerThatItCantProve) {
  const std::string old = Start("");
  SaveMatches();
  LoseTheKey(/*damaged=*/true);
  {
    const driver::FullDisk roomForTheKeyOnly(2'000);
    StartAway();
    EXPECT_TRUE(game->Sees("Nothing can be saved"));
    Kill();
  }
  StartAway();
  EXPECT_NE(Hub().friendId, old) << "the old player is back beside a new key";
  game->Run(5);
  EXPECT_FALSE(game->Sees("Your turn is kept")) << "a promise that this key can never keep";
  EXPECT_TRUE(game->Sees("Playing as another player"));
  game.reset();
  server.Start();
  EXPECT_NE(Start(""), old);
  EXPECT_THAT(AsideIds(), testing::ElementsAre(7, 8, 9));
  EXPECT_THAT(server.Log(), testing::Not(testing::HasSubstr("Refused UpdateMatch")));
}

// A save whose hand-over this version can't read, as a later one may write it: whose its matches and kept
// turn are is not known, so they all go aside, as for a lost key, and nothing of them is sent or shown.
TEST_F(AccountOnDevice, AHandOverThatCantBeReadKeepsEverythingAsideOnce) {
  const std::string id = Start("");
  const char* unreadable[] = {
      R"({"from":"","aside":[],"owed":["matches","welcome"]})",
      R"({"from":7,"aside":[],"owed":[]})",
      R"({"aside":[],"owed":["nickname"]})",
  };
  for (const char* handover : unreadable) {
    SCOPED_TRACE(handover);
    SaveMatches();
    Hub().saveController->Add(Handover::kKey, handover);
    ASSERT_TRUE(Hub().saveController->SaveToFile());
    remove(Aside(Handover::kKey));
    EXPECT_EQ(Start("x"), id);
    EXPECT_THAT(AsideIds(), testing::ElementsAre(7, 8, 9));
    EXPECT_THAT(platform::ReadFile(Aside(Outbox::kTurns)), testing::Optional(testing::HasSubstr("kept")));
    EXPECT_THAT(platform::ReadFile(Aside(Handover::kKey)), testing::Optional(std::string(handover)));
    EXPECT_TRUE(game->Sees("Playing as another player"));
    EXPECT_FALSE(game->Sees("Your turn could not be sent in time"));
    EXPECT_THAT(SlotsOnScreen({-1, -1, -1}), testing::Each(-1));
    EXPECT_TRUE(Hub().saveController->outbox.Turns().empty());
    EXPECT_EQ(Start("x"), id);
    EXPECT_FALSE(game->Sees("Notice")) << "told twice";
    EXPECT_THAT(Copies(), testing::IsEmpty());
  }
  EXPECT_THAT(server.Log(), testing::Not(testing::HasSubstr("Refused UpdateMatch")));
}

// The writes fail on a disk with room for each part kept aside but not for the save, even emptied of them:
// nothing goes aside while the save can't say so, and the notice is told once, however many starts follow a
// kill.
TEST_F(AccountOnDevice, TheNoticeOfAHandOverIsToldOnceThoughAWriteFails) {
  const driver::TemporaryFolder annasDevice;
  Start("", annasDevice.Path(), "Anna");
  SaveMatches();
  const std::string own = Start("");
  game.reset();
  copy_file(annasDevice / "Save_1.save", folder / "Save_1.save",
            std::filesystem::copy_options::overwrite_existing);
  const driver::LogCapture log;
  {
    const driver::FullDisk roomForThePartsOnly(1'600);
    EXPECT_EQ(Start("x"), own);
    EXPECT_THAT(AsideIds(), testing::Each(-1));
    Kill();
  }
  for (int start = 0; start < 2; ++start) EXPECT_EQ(Start("x"), own);
  EXPECT_EQ(log.Count("Telling the player: Playing as another player"), 1);
  EXPECT_THAT(Copies(), testing::IsEmpty());
}

// A save whose key is lost, started with the server away: the hand-over is stored as soon as it is decided,
// so neither a restart nor a kill brings the old player back.
TEST_F(AccountOnDevice, AHandOverMadeWithTheServerAwayOutlivesAKillAndARestart) {
  const std::string old = Start("");
  SaveMatches();
  LoseTheKey(/*damaged=*/false);

  StartAway();
  EXPECT_TRUE(game->Sees("Playing as another player"));
  EXPECT_EQ(Hub().friendId, "");
  EXPECT_THAT(AsideIds(), testing::ElementsAre(7, 8, 9));
  Kill();

  StartAway();
  EXPECT_FALSE(game->Sees("Notice"));
  EXPECT_EQ(Hub().friendId, "") << "the old player is back";
  EXPECT_THAT(SlotIds(), testing::Each(-1));
  EXPECT_TRUE(Hub().saveController->outbox.Turns().empty());
  game.reset();

  server.Start();
  const std::string now = Start("");
  EXPECT_NE(now, old);
  EXPECT_FALSE(game->Sees("Notice"));
  EXPECT_THAT(AsideIds(), testing::ElementsAre(7, 8, 9));
  EXPECT_THAT(Copies(), testing::IsEmpty());
  EXPECT_THAT(server.Log(), testing::Not(testing::HasSubstr("Refused UpdateMatch")));
  EXPECT_THAT(SlotsOnScreen({-1, -1, -1}), testing::Each(-1));
  EXPECT_TRUE(game->RunUntil([] { return !Hub().saveController->Exist("Handover"); }, 30))
      << "nothing is owed any more";
}

// The account that the key proves is owed its own matches and nickname, whenever the game ends and whenever
// the server comes.
TEST_F(AccountOnDevice, TheKeysOwnAccountGetsItsMatchesAndKeepsItsNickname) {
  const driver::TemporaryFolder annasDevice;
  const std::string anna = Start("", annasDevice.Path(), "Anna");
  SaveMatches();
  const std::string own = Start("", folder.Path(), "Gus");
  MatchData ours = SampleRecord();
  ours.ID = 42;
  Server().CreateNewMatch(MsgSender::Serialize(ours), own, -1, {own});
  game->Run(1);
  game.reset();
  const auto copyAnnasSave = [&] {
    copy_file(annasDevice / "Save_1.save", folder / "Save_1.save",
              std::filesystem::copy_options::overwrite_existing);
  };

  // Killed as soon as it knows whom its key proves, before the menu could ask for anything.
  copyAnnasSave();
  game.emplace(driver::Driver::Options{.dataFolder = folder.Path(), .serverUrl = server.Url(), .pace = 10});
  ASSERT_TRUE(game->RunUntil([&] { return Hub().friendId == own; }, 60));
  EXPECT_FALSE(bool(Hub().gUIController));
  Kill();
  EXPECT_EQ(Start("x"), own);
  EXPECT_THAT(SlotsOnScreen({42, -1, -1}), testing::ElementsAre(42, -1, -1));
  EXPECT_EQ(Menu().nickname, "Gus");

  // The server comes after the menu, which shows the copied save's player until then.
  remove(Aside("slot0"));
  remove(Aside("slot1"));
  remove(Aside("slot2"));
  remove(Aside(Outbox::kTurns));
  game.reset();
  copyAnnasSave();
  server.Stop();
  StartAway("Gus");
  EXPECT_EQ(Hub().friendId, anna);
  server.Start();
  ASSERT_TRUE(game->RunUntil([&] { return Hub().friendId == own; }, 60));
  EXPECT_TRUE(game->WaitFor("Playing as another player").IsShown());
  EXPECT_FALSE(game->Sees("Your turn is kept")) << "Anna's turn, kept aside, is told as waiting to be sent";
  EXPECT_TRUE(game->RunUntil([] { return !Hub().saveController->Exist("Handover"); }, 30));
  EXPECT_EQ(Menu().nickname, "Gus") << "the account was renamed after the copied save's player";
  EXPECT_EQ(Hub().saveController->Text("playerNickname"), "Gus");
  EXPECT_THAT(AsideIds(), testing::ElementsAre(7, 8, 9));
}

// A save whose id is empty or missing names no player that a key can prove, though it holds matches and a
// kept turn: they all go aside, as for a lost key, and the account that the key proves keeps its nickname.
TEST_F(AccountOnDevice, ASaveThatNamesNoPlayerKeepsEverythingAsideOnce) {
  const std::string id = Start("");
  const std::pair<const char*, std::function<void(SaveController&)>> unnamed[] = {
      {"an empty id", [](SaveController& store) { store.Add("playerID", ""); }},
      {"an empty id and an empty hand-over",
       [](SaveController& store) {
         store.Add("playerID", "");
         store.Add(Handover::kKey, "");
       }},
      {"no id", [](SaveController& store) { store.Remove("playerID"); }},
  };
  for (const auto& [name, unname] : unnamed) {
    SCOPED_TRACE(name);
    SaveMatches();
    SaveController& store = *Hub().saveController;
    unname(store);
    store.Add("playerNickname", "Anna");
    const std::string text = store.GetDataToSave();
    game.reset();
    ASSERT_TRUE(platform::ReplaceFile(folder / "Save_1.save", text));

    EXPECT_EQ(Start("x"), id);
    EXPECT_TRUE(game->Sees("Playing as another player"));
    EXPECT_THAT(AsideIds(), testing::ElementsAre(7, 8, 9));
    EXPECT_THAT(platform::ReadFile(Aside(Outbox::kTurns)), testing::Optional(testing::HasSubstr("kept")));
    EXPECT_FALSE(game->Sees("Your turn could not be sent in time"));
    EXPECT_THAT(SlotsOnScreen({-1, -1, -1}), testing::Each(-1));
    EXPECT_TRUE(Hub().saveController->outbox.Turns().empty());
    EXPECT_TRUE(game->RunUntil([] { return Menu().nickname == "Robin"; }, 30)) << Menu().nickname;
    EXPECT_EQ(Start("x"), id);
    EXPECT_FALSE(game->Sees("Notice")) << "told twice";
    EXPECT_THAT(Copies(), testing::IsEmpty());
  }
  EXPECT_THAT(server.Log(), testing::Not(testing::HasSubstr("Refused UpdateMatch")));
}

// The notice of a hand-over is owed in the save until the player has seen it: a kill before then has it told
// at the next start, and once it has been seen, it is never told again.
TEST_F(AccountOnDevice, TheNoticeOfAHandOverIsOwedUntilItHasBeenSeen) {
  const struct {
    const char* name;
    float onScreen;  ///< Before the kill; below 0, none: the kill follows the write that owes it.
  } kills[] = {{"before the sheet is up", -1}, {"on the screen for under a second", 0.4F}};
  Start("");
  for (const auto& [name, onScreen] : kills) {
    SCOPED_TRACE(name);
    SaveMatches();
    LoseTheKey(/*damaged=*/false);
    game.emplace(driver::Driver::Options{.dataFolder = folder.Path(), .serverUrl = server.Url(), .pace = 10});
    if (onScreen < 0) {
      ASSERT_TRUE(game->RunUntil([this] { return AsideIds() == std::vector{7, 8, 9}; }, 5));
    } else {
      ASSERT_TRUE(game->RunUntil([this] { return game->Sees("Playing as another player"); }, 60));
      game->Run(onScreen);
    }
    Kill();

    StartAway();
    EXPECT_TRUE(game->Sees("Playing as another player")) << "never seen, and not told again";
    game->Run(2);
    Kill();
    StartAway();
    EXPECT_FALSE(game->Sees("Notice")) << "seen, and told again";
    game.reset();
    server.Start();
    Start("");
  }
}

// The write that would begin the hand-over fails, on a disk with room for each of the old player's parts
// and for the save emptied of them, but not for the save as it is: nothing goes aside and nothing is told
// until that write is done, so no later start hands over, or tells, a second time.
TEST_F(AccountOnDevice, AHandOverWhoseFirstWriteFailsWaitsForIt) {
  const std::string old = Start("");
  SaveMatches();
  LoseTheKey(/*damaged=*/true);
  const auto room = file_size(folder / "Save_1.save");
  const driver::LogCapture log;
  std::optional<driver::FullDisk> full(std::in_place, room);
  StartAway();
  EXPECT_TRUE(game->Sees("Nothing can be saved"));
  EXPECT_FALSE(game->Sees("Playing as another player"));
  EXPECT_THAT(AsideIds(), testing::Each(-1));
  EXPECT_EQ(Hub().friendId, old);
  // Room again before a clean quit.
  full.reset();
  game.reset();

  StartAway();
  EXPECT_TRUE(game->Sees("Playing as another player"));
  EXPECT_THAT(AsideIds(), testing::ElementsAre(7, 8, 9));
  game->Run(2);
  game.reset();
  StartAway();
  EXPECT_FALSE(game->Sees("Notice"));
  EXPECT_EQ(log.Count("Telling the player: Playing as another player"), 1);
  EXPECT_THAT(Copies(), testing::IsEmpty());
}

// A save file cut short is set aside whole. The player is told so once, and the account that the key proves
// keeps its nickname, which the server tells: the player isn't greeted as a new one.
TEST_F(AccountOnDevice, ASaveThatCantBeReadIsToldOnceAndTheAccountKeepsItsNickname) {
  const std::string id = Start("");
  SaveMatches();
  game.reset();
  const std::string whole = platform::ReadFile(folder / "Save_1.save").value();
  ASSERT_TRUE(platform::ReplaceFile(folder / "Save_1.save", whole.substr(0, whole.size() / 2)));

  game.emplace(driver::Driver::Options{.dataFolder = folder.Path(), .serverUrl = server.Url(), .pace = 10});
  bool asked = false;
  EXPECT_TRUE(game->RunUntil(
      [&] {
        asked = asked || game->Sees("NicknameField");
        return game->CanClick("Play") && Menu().nickname == "Robin";
      },
      300));
  EXPECT_FALSE(asked) << "greeted as a new player";
  EXPECT_EQ(Hub().friendId, id);
  EXPECT_TRUE(game->Sees("Your save could not be read"));
  EXPECT_EQ(platform::ReadFile(folder / "Save_1.save.unreadable"), whole.substr(0, whole.size() / 2));
  game->Run(2);
  Kill();

  EXPECT_EQ(Start("x"), id);
  EXPECT_FALSE(game->Sees("Notice")) << "told twice";
  EXPECT_EQ(Menu().nickname, "Robin");
  EXPECT_EQ(Hub().saveController->Text("playerNickname"), "Robin");
}

TEST_F(SaveStore, ALanguageChosenInOptionsOutlivesAKill) {
  Launch();
  game->ToMainMenu();
  game->Click("Options");
  game->Click("PreviousLanguage");
  ASSERT_EQ(Translate::instance->language, "ChineseTraditional");
  {
    const driver::FullDisk killed;
    game.reset();
  }
  Launch();
  EXPECT_EQ(Translate::instance->language, "ChineseTraditional");
}

TEST_F(SaveStore, ThereAreAlwaysThreeSlots) {
  SaveController& store = Launch();
  for (const std::string games :
       {"", "null", "{", R"({"$type":"List[[MatchData, Commonwood]], Core","$values":[]})"}) {
    store.Add("Games", games);
    Hub().RemoveGame(2);
    Hub().RemoveGame(3);
    EXPECT_EQ(store.LoadSlots().size(), 3U) << games;
  }
}

TEST_F(SaveStore, AnUnreadableSlotIsKeptAsideAndCostsTheOthersNothing) {
  MatchData other = SampleRecord();
  other.ID = 8;
  const std::string good = MsgSender::Serialize(SampleRecord()),
                    bad = platform::ReplaceAll(good, R"("ID":7)", R"("ID":"seven")");
  const std::string games =
      fmt::format(R"({{"$type":"List[[MatchData, Commonwood]], Core","$values":[{},{},{}]}})", good,
                  MsgSender::Serialize(other), bad);
  const std::filesystem::path aside = folder / "Save_1.save.slot2.unreadable";
  const auto ids = [](const std::vector<MatchData>& slots) {
    std::vector<int> found;
    for (const MatchData& slot : slots) found.push_back(slot.empty ? -1 : slot.ID);
    return found;
  };

  const std::tuple<const char*, std::function<void()>, bool> changes[] = {
      {"deleting it", [] { Hub().RemoveGame(2); }, false},
      {"filling it",
       [this] {
         Menu().ToMainMenu();
         game->StartSoloMatch(1);
         game->WaitFor("DrawOption");
         Hub().inMultiplayer = true;
         Hub().slotSelected = 2;
         Hub().SaveGame();
         Hub().inMultiplayer = false;
       },
       true},
  };
  for (const auto& [change, make, filled] : changes) {
    SCOPED_TRACE(change);
    Launch().Add("playerID", "anna");
    Hub().friendId = "anna";
    Hub().saveController->Add("Games", games);
    ASSERT_TRUE(Hub().saveController->SaveToFile());
    remove(aside);

    SaveController& store = Launch();
    game->ToMainMenu();
    Menu().CurrentMatchesLoader();
    std::vector<std::string> rows;
    for (const Object* row : Menu().containerPartidas->Children()) rows.push_back(row->name);
    EXPECT_EQ(rows[0], rows[1]);
    EXPECT_EQ(rows[2], "EmptySlot");
    EXPECT_NE(rows[0], rows[2]);
    EXPECT_THAT(ids(store.LoadSlots()), testing::ElementsAre(7, 8, -1));
    make();

    const std::vector<MatchData> kept = Launch().LoadSlots();
    EXPECT_THAT(ids(kept), testing::ElementsAre(7, 8, testing::_));
    EXPECT_EQ(kept[2].empty, !filled);
    EXPECT_EQ(platform::ReadFile(aside), bad);
    EXPECT_FALSE(exists(folder / "Save_1.save.slot2.unreadable-2")) << "kept once is enough";
  }
}

}  // namespace
}  // namespace commonwood
