#include <gtest/gtest.h>

#include "SampleRecord.h"
#include "driver/GameDriver.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "platform/Files.h"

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

}  // namespace
}  // namespace commonwood
