/*
 * Walks the menus the way a player would, by button names, and checks where each path ends. The
 * fixture is itself the game driver, with one helper for a chain of clicks and one that waits
 * until a match is ready. The tests follow options, setup, leaving and quitting, and check which
 * choices are kept, such as the world, the language and the nickname.
 */
#include <gmock/gmock.h>

#include "board/PlayerController.h"
#include "driver/GameDriver.h"
#include "localization/Translate.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/MenuGuiController.h"

namespace commonwood {
namespace {

class MenuWalk : public testing::Test, public driver::GameDriver {
 protected:
  void Clicks(std::initializer_list<const char*> names) {
    for (const char* name : names) Click(name);
  }

  void AwaitMatch() {
    // A failed ASSERT returns from this helper only, so the calling test still runs on.
    ASSERT_TRUE(RunUntil([] { return Hub().ready; }));
  }
};

TEST_F(MenuWalk, ANewPlayerFindsTheWayThroughEverything) {
  ToMainMenu("Robin");
  Click("Options");
  Click("VolumeSlider");  // In its middle.
  EXPECT_TRUE(Sees("50%"));
  // The one slider writes both the music and the effects setting.
  EXPECT_EQ(Hub().saveController->Text("soundMusic"), "0.5");
  EXPECT_EQ(Hub().saveController->Text("soundFx"), "0.5");
  EXPECT_FALSE(Sees("Visit our web page"));
  Click("PreviousLanguage");
  EXPECT_EQ(Translate::instance->language, "ChineseTraditional");
  Clicks({"NextLanguage", "Back"});
  EXPECT_EQ(Translate::instance->language, "English");

  Clicks({"Play", "NextWorld", "Continue", "Opponents3", "Start"});
  AwaitMatch();
  EXPECT_EQ(Hub().GetWorld(), "world2");
  EXPECT_EQ(Hub().playerController->GetEnemies().size(), 3U);

  Clicks({"MenuButton", "LeaveButton"});
  // The carousel opens on world2 from the match before, and NextWorld comes round to world1. The
  // number of opponents is not carried over: without a choice it is 1 again, not 3.
  Clicks({"Play", "NextWorld", "Continue", "Start"});  // The nickname isn't asked for again.
  AwaitMatch();
  EXPECT_EQ(Hub().GetWorld(), "world1");
  EXPECT_EQ(Hub().playerController->GetEnemies().size(), 1U);

  Clicks({"MenuButton", "LeaveButton", "Quit"});
  EXPECT_TRUE(App().IsQuitting());
}

TEST_F(MenuWalk, EveryScreenLeadsBack) {
  const std::vector<std::vector<const char*>> roundTrips = {
      {"Play", "Continue", "Back", "Back"},
      {"Friends", "Back"},
      {"Invitations", "Back"},
      {"Play online", "Back"},
      {"Play online", "Play against bots", "Back", "Back"},
      {"Local play", "Back"},
      {"Local play", "Quick match", "Find opponents", "Back", "Back", "Back"},
  };
  ToMainMenu();
  for (const auto& trip : roundTrips) {
    SCOPED_TRACE(testing::PrintToString(trip));
    for (const char* button : trip) Click(button);
    // Every trip has to end where Tutorial can be clicked, as the next one starts from there.
    ASSERT_TRUE(RunUntil([this] { return CanClick("Tutorial"); }, 2));
  }
}

TEST_F(MenuWalk, TheSoloSetupSceneStartsAMatch) {
  ToMainMenu();
  Clicks({"Play online", "Play against bots", "Opponents2"});
  EXPECT_EQ(App().CurrentScene(), kSoloSetupScene);
  Click("Start");
  AwaitMatch();
  EXPECT_EQ(Hub().playerController->GetEnemies().size(), 2U);
  EXPECT_FALSE(Hub().movileMultiplayer) << "the match would complain of the missing server";
}

TEST_F(MenuWalk, BackingOutOfTheCarouselRestoresTheWorld) {
  ToMainMenu();
  Clicks({"Play", "PreviousWorld"});
  EXPECT_TRUE(Sees("Autumn Dusk"));
  Click("Back");
  EXPECT_EQ(Hub().region, "Region_000");

  // Back must return to the region held when the carousel was opened, not to the one from the
  // earlier visit.
  Hub().UpdateRegion("Region_001");  // As an invitation does.
  Clicks({"Play", "NextWorld", "Back"});
  EXPECT_EQ(Hub().region, "Region_001");
}

TEST_F(MenuWalk, ANicknameShowsAsTypedWithinItsLimit) {
  Click("NicknameField");
  // Blanks alone are no nickname, so Enter must not lead on to the menu.
  Type("   ");
  Press(Key::Enter);
  EXPECT_FALSE(Sees("Play"));

  const std::string odd = "<b>\"{é}木שׁ🌳";
  Click("NicknameField");
  Type(odd + "and far too much more");
  Click("Continue");
  // The limit cuts the text after the first two letters of "and"; markup, quotes and braces before
  // it stay as typed.
  EXPECT_EQ(Menu().nickname, odd + "an");
  Step();
  EXPECT_TRUE(Sees(odd + "an"));
}

TEST_F(MenuWalk, TheWebPageIsOfferedOnceItHasAnAddress) {
  // Has to be set before the menu opens; without an address the button is not shown.
  App().settings.Set("WebPage", "https://example.org/");
  ToMainMenu();
  Clicks({"Options", "Visit our web page"});
  EXPECT_THAT(screen.openedUrls, testing::ElementsAre("https://example.org/"));
}

}  // namespace
}  // namespace commonwood
