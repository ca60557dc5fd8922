#include <gmock/gmock.h>

#include "SampleRecord.h"
#include "driver/GameDriver.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/MenuGuiController.h"
#include "online/MsgSender.h"
#include "platform/Files.h"
#include "platform/Strings.h"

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
