/*
 * Holds the language file against the texts the game uses. The keys are gathered from the marked
 * literals in the sources and from some members of the data files, and must match the rows one to
 * one. Each translation must then be filled in, keep the player's name where the key calls for it,
 * and have a glyph for all it contains. A last test checks the writing direction of lines that
 * begin with a name in another script.
 */
#include "localization/LanguageFile.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/render/Typesetter.h"
#include "localization/LanguageTable.h"
#include "localization/Translate.h"
#include "platform/Files.h"
#include "platform/Strings.h"

namespace commonwood {
namespace {

/// Every literal of the sources that is marked as a text for the player.
void AddKeysOfTheCode(std::set<std::string>& keys) {
  const auto sources = std::filesystem::path(COMMONWOOD_SOURCES);
  for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
    if (!file.is_regular_file()) continue;
    const std::string code = platform::ReadFile(file.path()).value();
    // Finds the closing quote by the suffix after it, then looks back for the opening one. In
    // "Go"_tr the quotes are at 0 and 3, so begin is 1 and the key is the two characters Go. An
    // empty literal gives begin equal to end and is passed over.
    for (auto end = code.find("\"_tr"); end != std::string::npos; end = code.find("\"_tr", end + 1)) {
      const std::size_t begin = code.rfind('"', end - 1) + 1;
      if (begin < end) keys.insert(platform::ReplaceAll(code.substr(begin, end - begin), "\\n", "*_*"));
    }
  }
}

void AddKeysOfTheData(std::set<std::string>& keys) {
  for (const auto& [file, member] :
       {std::pair{"regions.json", "/nombre"}, {"regions.json", "/tree"}, {"tutorial.json", "/text"}}) {
    // Flattening gives each value a path such as /0/text, so a member is found at whatever depth
    // by the end of its path.
    const auto values = nlohmann::json::parse(platform::ReadAsset(file)).flatten();
    for (const auto& [path, value] : values.items()) {
      // Here the break is a real one, as the JSON has been parsed, while in the sources it is a
      // backslash and an n. Both become the mark used in the keys.
      if (path.ends_with(member)) keys.insert(platform::ReplaceAll(value.get<std::string>(), "\n", "*_*"));
    }
  }
}

TEST(LanguageFile, HasOneRowForEveryTextAndNoOther) {
  std::set<std::string> keys;
  AddKeysOfTheCode(keys);
  AddKeysOfTheData(keys);
  for (const auto& row : LanguageRows()) {
    // Each row uses up its key, so a second row with the same key fails too. What is left at the
    // end has no row.
    EXPECT_TRUE(keys.erase(row.at(0))) << "unused or repeated: " << row[0];
  }
  for (const std::string& key : keys) ADD_FAILURE() << "no row: " << key;
}

TEST(LanguageFile, EveryCellIsFilledKeepsTheNameAndCanBeDrawn) {
  const std::string font = Translate().gameFont;
  for (const auto& row : LanguageRows()) {
    const std::string& key = row.at(0);
    // Must stop the test, because the loop below reads one cell for each language after the key.
    ASSERT_EQ(row.size(), kLanguages.size() + 1) << key;
    const bool named = key.find("%P%") != std::string::npos || key.starts_with("PushNotification");
    for (std::size_t column = 0; column < kLanguages.size(); ++column) {
      const std::string& cell = row[column + 1];
      const auto& [language, code] = kLanguages[column];
      SCOPED_TRACE(fmt::format("\"{}\" in {}", key, language));
      // A file with Windows line ends leaves a carriage return in the last cell, which must not
      // pass for a translation.
      EXPECT_NE(cell.find_first_not_of(" \r"), std::string::npos);
      EXPECT_EQ(cell.find("%P%") != std::string::npos, named);
      EXPECT_EQ(MeasureText({.text = cell, .font = font, .language = std::string(code)}).missingGlyphs, 0);
    }
  }
}

TEST(Typesetting, ALineRunsTheWayOfItsLanguageWhateverNameItStartsWith) {
  const auto startsOnTheLeft = [](const std::string& line, const char* language) {
    const TextBlock block{.text = line, .font = Translate().gameFont, .language = language};
    // Compares the caret after the first word with one near the end. Offsets are in bytes, and a
    // Hebrew letter takes two in UTF-8, so going back by 2 doesn't split one.
    return CaretPosition(block, line.find(' ')) < CaretPosition(block, line.size() - 2);
  };
  EXPECT_TRUE(startsOnTheLeft("דן is thinking", "en"));
  EXPECT_FALSE(startsOnTheLeft("Ann כבר לא במשחק", "he"));
}

}  // namespace
}  // namespace commonwood
