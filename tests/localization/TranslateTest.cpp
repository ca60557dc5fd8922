/*
 * Tests translation from the table up to a label on the screen. The first test looks words up in a
 * small table, the second starts the game three times in one folder to see which language it
 * remembers, and the third changes language under a running label.
 */
#include "localization/Translate.h"

#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "localization/localizeUIText.h"
#include "scenes/kit/Kit.h"

namespace commonwood {
namespace {

TEST(LanguageTable, FindsKeysHoweverTheirLineBreaksAreSpacedAndTheFirstRowWins) {
  const LanguageTable table(
      "Play\tJugar\n"
      "Play\tTocar\tJogar\n"
      "two *_* lines\tdos *_* líneas*_*más\n"
      "some *_* ways\tlast\n"
      "some*_* ways\tsecond\n"
      "some*_*ways\tfirst\n"
      "\n"
      "lonely");
  EXPECT_EQ(table.Lookup("Spanish", "Play"), "Jugar");
  // The first row has no Portuguese, so the second row fills that gap, though its "Tocar" doesn't
  // replace "Jugar".
  EXPECT_EQ(table.Lookup("Portuguese", "Play"), "Jogar");
  EXPECT_EQ(table.Lookup("Greek", "Play"), "Play");
  EXPECT_EQ(table.Lookup("Spanish", "lonely"), "lonely");
  // Of three rows that differ only in the spaces around the break, the one without any wins,
  // although it stands last.
  EXPECT_EQ(table.Lookup("Spanish", "some \n ways"), "first");
  for (const char* text : {"two\nlines", "two \r\n lines", "two\n lines"}) {
    EXPECT_EQ(table.Lookup("Spanish", text), "dos\nlíneas\nmás");
  }
}

TEST(Translate, KeepsTheLanguageForTheNextStartAndFallsBackOnEnglish) {
  const driver::TemporaryFolder folder;
  // Returns the language that this start came up with and leaves `chosen` for the next one.
  const auto startWith = [&](const std::string& chosen) {
    driver::Driver game({.dataFolder = folder.Path()});
    auto& translate = App().SceneRoot().Add<Translate>();
    game.Step();
    return std::exchange(translate.language, chosen);
  };
  startWith("German");
  EXPECT_EQ(startWith("Chinese"), "German");
  EXPECT_EQ(startWith("Turkish"), "ChineseSimplified");
  EXPECT_EQ(startWith("English"), "English");
}

TEST(Translate, ALabelFollowsTheLanguageAndItsKeyButNeverTranslatesAName) {
  driver::Driver game;
  auto& translate = App().SceneRoot().Add<Translate>();
  Link<Text> text;
  kit::Label("Play").Into(text).AddTo(AddScreenCanvas(App().SceneRoot(), "Canvas", 0));
  game.Step();
  for (const auto& [language, expected] : {std::pair{"German", "Spielen"}, {"Spanish", "Jugar"}}) {
    translate.language = language;
    game.Step();
    EXPECT_EQ(text->text, expected);
  }

  // The name equals a key, yet must stay "Play" and not become "Spielen".
  text->text = "%P%";
  text->Self().Get<localizeUIText>()->name = "Play";
  game.Step();
  translate.language = "German";
  game.Step();
  EXPECT_EQ(text->text, "Play");
}

}  // namespace
}  // namespace commonwood
