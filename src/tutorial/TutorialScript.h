#pragma once

#include "tutorial/Explanation.h"
#include "tutorial/TutorialData.h"

namespace commonwood {

class TutorialController;

/// The tutorial as it is written: the table, and a list of steps. A step runs the next "event", or lets
/// seconds pass ("wait"), or else waits for a click. For as long as it lasts it may "show" a part of the
/// interface, and "say" something or "ask" for a click.
struct TutorialScript {
  static constexpr const char* kFile = "tutorial.json";

  /// The parts of the interface that a step may show.
  static constexpr std::string_view kProps[] = {"options", "play", "take", "finish", "victory"};

  struct Step {
    std::optional<int> event;
    std::optional<float> wait;
    /// Indices into the props followed by the explanations.
    std::vector<int> shown;
  };

  /// Both throw platform::AssetError, naming the event at fault.
  static TutorialScript Load();
  static TutorialScript Parse(const std::string& json);

  /// Gives the controller its graph and its data. Its scene objects must be the props, then the explanations.
  void HandTo(TutorialController& tutorial) const;

  PlayerReserve playerReserve, enemyReserve;
  std::vector<std::string> playerHand, enemyHand, riverCards;
  std::vector<TutorialData::EventData> events;
  std::vector<Explanation> explanations;
  std::vector<Step> steps;
};

}  // namespace commonwood
