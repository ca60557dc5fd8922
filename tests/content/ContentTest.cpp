/*
 * Loads the game's tables and pictures and checks that they are complete, can be told apart and
 * are looked up correctly. Tests that need a fault work on an AssetCopy, which points the game at
 * a temporary folder and back again when it goes out of scope. Faults in tables are expected in
 * the loader's list of errors, while a package that cannot be opened is expected in the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "content/AssetBundleLoader.h"
#include "content/RegionLoader.h"
#include "driver/LogCapture.h"
#include "driver/TemporaryFolder.h"
#include "platform/Assets.h"

namespace commonwood {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Makes the game read a copy of its assets, which a test may spoil.
class AssetCopy {
 public:
  AssetCopy() {
    std::filesystem::copy(original, folder.Path(), std::filesystem::copy_options::recursive);
    Use(folder.Path());
  }
  // The body of a destructor runs before the members go, so the game reads the original folder
  // again before the temporary one is destroyed.
  ~AssetCopy() { Use(original); }

  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the next load.
  void Write(const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; }
  void Remove(const std::string& file) { std::filesystem::remove(folder / file); }

 private:
  static void Use(const std::filesystem::path& assets) {
    // Opened packages are kept in memory, and without this the game would go on using those of the
    // previous folder.
    AssetBundleLoader::CleanAll();
    platform::UseAssetFolder(assets);
  }

  std::filesystem::path original = platform::AssetFolder();
  driver::TemporaryFolder folder;
};

TEST(Content, BothWorldsAreCompleteAndEachHasItsOwnArt) {
  const RegionLoader content = RegionLoader::Load();
  EXPECT_THAT(content.errors, IsEmpty());
  ASSERT_THAT(content.regionsId(), testing::ElementsAre("Region_000", "Region_001"));
  EXPECT_EQ(content.GetRegion("Region_002"), nullptr);
  EXPECT_NE(content.regions[0].colorLoader.GetData(PlayerColor::red, TipoPieza::leaf),
            content.regions[1].colorLoader.GetData(PlayerColor::red, TipoPieza::leaf));
}

/// The average colour of a picture where it is opaque.
glm::vec3 Tone(const Picture& picture) {
  const Bitmap bitmap = picture.Rasterise({160, 160});
  glm::vec3 sum(0);
  int opaque = 0;
  for (const std::uint32_t argb : bitmap.pixels) {
    // The top byte is the alpha. Soft edges such as 0x80ff0000 are left out, as their colour would
    // blur the average.
    if (argb >> 24 < 0xf0) continue;
    sum += glm::vec3(argb >> 16 & 0xffU, argb >> 8 & 0xffU, argb & 0xffU);
    ++opaque;
  }
  // A picture with no opaque pixel gives black instead of a division by zero.
  return sum / static_cast<float>(std::max(opaque, 1));
}

TEST(Content, CommonBranchesStandApartFromTheBarkAndFromEverySeat) {
  const RegionLoader content = RegionLoader::Load();
  for (const Region& region : content.regions) {
    const ColorLoader& colours = region.colorLoader;
    const glm::vec3 common = Tone(colours.GetData(PlayerColor::none, TipoPieza::branch));
    // Distances are taken between red, green and blue values from 0 to 255.
    EXPECT_GT(glm::distance(common, Tone(colours.GetData(PlayerColor::none, TipoPieza::trunk))), 40)
        << region.id;
    for (const PlayerColor seat :
         {PlayerColor::red, PlayerColor::yellow, PlayerColor::blue, PlayerColor::purple}) {
      EXPECT_GT(glm::distance(common, Tone(colours.GetData(seat, TipoPieza::branch))), 50)
          << region.id << ' ' << ToString(seat);
    }
  }
}

TEST(Content, ACardsNumberGivesItsItemAndSpirit) {
  const RegionLoader content = RegionLoader::Load();
  const std::array items{"branch", "leaf", "bud", "flower"};
  for (int kind = 0; kind < 18; ++kind) {
    // The number is padded to two digits after a zero: 7 gives Card_007 and 16 gives Card_016.
    const CardData& card = *content.regions[0].cardLoader.GetCard(fmt::format("Card_0{:02}", kind));
    const bool plain = kind < 16;
    // The first sixteen cards are four items times four spirits: 9 / 4 = 2 is a bud, and 9 % 4 = 1
    // is its spirit. Cards 16 and 17 stand outside this grid.
    EXPECT_STREQ(ToString(card.item.id), plain ? items[kind / 4] : kind == 16 ? "joker" : "flute");
    EXPECT_STREQ(ToString(card.item.tipo), plain ? items[kind / 4] : "trunk");
    EXPECT_EQ(card.spirit.id, plain ? static_cast<cardSpirit>(kind % 4) : cardSpirit::none);
    EXPECT_EQ(static_cast<bool>(card.spirit.image), plain);
  }
}

TEST(Content, LookupsTakeTheFirstMatchAndFindNothingPastTheEnd) {
  const auto square = [](int size) {
    // The size goes into the bytes, so squares of different sizes compare as different pictures.
    return Picture::FromBytes(
        "square",
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}"></svg>)", size));
  };
  ColorLoader colors;
  colors.tipos = {{TipoPieza::leaf, {{PlayerColor::red, square(1)}}},
                  {TipoPieza::bud, {{PlayerColor::blue, square(2)}}},
                  {TipoPieza::leaf, {{PlayerColor::blue, square(3)}, {PlayerColor::blue, square(4)}}}};
  colors.avatares = {{PlayerColor::none, square(5)}, {PlayerColor::none, square(6)}};
  // The first leaf row has no blue, so the search has to go on to the second, where 3 comes before
  // 4.
  EXPECT_EQ(colors.GetData(PlayerColor::blue, TipoPieza::leaf), square(3));
  EXPECT_FALSE(colors.GetData(PlayerColor::yellow, TipoPieza::leaf));
  EXPECT_EQ(colors.GetAvatar(1), square(6));
  // Two avatars have the indices 0 and 1, so 2 is the first one past the end.
  EXPECT_FALSE(colors.GetAvatar(2));

  CardLoader cards;
  cards.cards = {{.id = "Card_001", .fondo = {.id = "first"}}, {.id = "Card_001", .fondo = {.id = "second"}}};
  EXPECT_EQ(cards.GetCard("Card_001")->fondo.id, "first");
  EXPECT_EQ(cards.GetCard("Card_01"), nullptr);
}

TEST(Content, AFaultIsReportedUnderItsFilesName) {
  struct Case {
    std::string file, good, bad, complaint;
  };
  const Case cases[] = {
      {"tables/cards.json", R"("id": "Card_007")", R"("id": "Card_099")", "Card_007"},
      {"tables/cards.json", "cards#Card_003", "cards#Nothing", "cards#Nothing"},
      {"tables/colors.json", "tree/bud.svg", "tree/gone.svg", "gone.svg"},
      {"tables/colors.json", R"("cream", "picture": "worlds)", R"("seats", "picture": "worlds)", "none bud"},
      {"tables/pieces.json", R"("t": "leaf")", R"("t": "twig")", "twig"},
      {"tables/spirits.json", R"("River")", R"("Flood")", "Flood"},
      {"tables/sprites.json", "{", "[", "parse error"},
      {"regions.json", "Region_001", "Region", "Region"},
  };
  AssetCopy assets;
  for (const auto& [file, good, bad, complaint] : cases) {
    const std::string sound = platform::ReadAsset(file);
    // Only the first occurrence is replaced. If a table no longer holds the text looked for, find
    // gives npos and replace throws, so a stale case cannot pass unnoticed.
    assets.Write(file, std::string(sound).replace(sound.find(good), good.size(), bad));
    EXPECT_THAT(RegionLoader::Load().errors, Contains(AllOf(StartsWith(file), HasSubstr(complaint))));
    // The file is put right again so that the next case has a single fault to report.
    assets.Write(file, sound);
  }
}

TEST(Content, AWorldIsNamedAfterItsRegionsNumber) {
  // The world is the number plus one, so 010 becomes world11. An id without a number, or with
  // something after it, gives an empty name.
  const std::pair<const char*, const char*> cases[] = {{"Region_000", "world1"},
                                                       {"Region_010", "world11"},
                                                       {"Region", ""},
                                                       {"Region_", ""},
                                                       {"Region_1/..", ""}};
  for (const auto& [id, world] : cases) EXPECT_EQ(WorldName(id), world);
}

TEST(AssetBundles, APackageIsOpenedOnceAndABadOneIsLogged) {
  AssetCopy assets;
  const driver::LogCapture log;
  const Picture first = AssetBundleLoader::LoadAsset("world1/cards", "Card_000");
  // With the file gone, the next card can come only from the package that is already open.
  assets.Remove("AssetBundles/world1/cards");
  EXPECT_TRUE(AssetBundleLoader::LoadAsset("world1/cards", "Card_001"));
  // A missing card in a good package gives an empty picture but no log entry.
  EXPECT_FALSE(AssetBundleLoader::LoadAsset("world1/cards", "Card_099"));
  EXPECT_EQ(log.Count("Failed to load AssetBundle!"), 0);

  // Forgetting the open packages makes the missing file matter, and the two loads below fail for
  // different reasons: one has no file, the other no valid zip.
  AssetBundleLoader::CleanAll();
  assets.Write("AssetBundles/world2/cards", "no zip file");
  EXPECT_FALSE(AssetBundleLoader::LoadAsset("world1/cards", "Card_001"));
  EXPECT_FALSE(AssetBundleLoader::LoadAsset("world2/cards", "Card_001"));
  EXPECT_EQ(log.Count("Failed to load AssetBundle!"), 2);
  // A picture handed out earlier stays usable after its package has been dropped.
  EXPECT_GT(first.Size().x, 0);
}

}  // namespace
}  // namespace commonwood
