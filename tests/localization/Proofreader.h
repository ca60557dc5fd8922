#pragma once

#include <map>
#include <set>
#include <string>

#include "driver/Driver.h"
#include "engine/ui/Text.h"
#include "localization/LanguageTable.h"

namespace commonwood {

/// Watches a running game. Whenever a new text has come to rest, it holds the game still, reads that text
/// in every language and at every screen shape, and fails the test for each fault that it finds.
class Proofreader {
 public:
  /// As long as a nickname can be.
  static constexpr const char* kNickname = "Wilhelmina Moore";

  explicit Proofreader(driver::Driver& game);
  ~Proofreader();

  /// Lets what is shown come to rest, and so be read. With PROOFS set to a folder and a list such as
  /// "/tmp/proofs German 1024 768 Hebrew 2436 1125", also saves a picture of it in each of those ways.
  void Look(const std::string& name);
  /// Reads what `cause` brings on at once, however briefly it is shown: the clock stands all but still
  /// meanwhile, and is let go afterwards.
  void Glimpse(const std::string& name, const Action& cause);

 private:
  struct Sighting {
    Link<Text> text;
    std::string key;
    /// Translated by the code that wrote it, so it doesn't follow the language.
    bool translatedOnce = false;
  };

  /// Where a text that is yet to be read rests, and for how long it has.
  struct Stay {
    Vec2 corner{0};
    int frames = 0;
  };

  void SavePictures(const std::string& name);
  void Watch();
  void Gather(Object& object, std::vector<Sighting>& fresh);
  Sighting Identify(Text& text) const;
  void Read(const std::vector<Sighting>& sightings, std::string_view language, Vec2 screenSize);
  void Check(const Sighting& sighting);
  void Report(const Sighting& sighting, std::string_view fault);
  /// Runs `work` with the clock all but stopped, and restores the language and the screen.
  void HoldingStill(const Action& work);
  void Show(std::string_view language, Vec2 screenSize);

  driver::Driver& game;
  LanguageTable table;
  std::map<std::string, std::string> keyOfEnglish;
  std::map<const Text*, Stay> stays;
  std::set<std::string> read, reported;
  bool still = false;
};

}  // namespace commonwood
