#pragma once

#include <gtest/gtest.h>

#include "driver/GameDriver.h"
#include "driver/LogCapture.h"
#include "engine/render/Composition.h"
#include "match/MainController.h"
#include "tutorial/Callout.h"
#include "tutorial/TutorialController.h"

namespace commonwood {

/// Takes the tutorial as a newcomer would: reads what is shown, and clicks where it points.
class Pupil : public driver::GameDriver {
 public:
  using GameDriver::GameDriver;

  driver::LogCapture log;
  /// Told of each explanation once it stands still.
  std::function<void(const Callout&)> onReading;

  void Enrol() {
    ToMainMenu();
    Click("Tutorial");
    ASSERT_TRUE(RunUntil([] { return bool(Hub().tutorialController); }, 5));
  }

  static const Callout* Reading() {
    for (const Link<Object>& object : Hub().tutorialController->toEnableSceneObjects) {
      const auto* callout = object->Get<Callout>();
      if (callout && callout->view->IsShown()) return callout;
    }
    return nullptr;
  }

  /// Answers what is shown, if anything is.
  void Answer() {
    if (Sees("VictoryButton")) Click("VictoryButton");
    if (!Hub().tutorialController || !Reading()) return Step();
    if (onReading) onReading(*Reading());
    if (Reading()->explanation.reply == Explanation::Reply::Continue) return Click("Continue");
    ClickAt(ScreenRectOf(*Find("Mark")).Centre());
  }

  /// Until that event has started, or the tutorial is over.
  void Learn(int event = 99) {
    for (int tries = 0; Hub().tutorialController && Hub().tutorialController->eventNum <= event; ++tries) {
      if (tries > 1000)
        throw std::runtime_error(fmt::format("Stuck before event {}", Hub().tutorialController->eventNum));
      Answer();
      const auto passed = [event] {
        return !Hub().tutorialController || Hub().tutorialController->eventNum > event;
      };
      if (RunUntil(passed, 0.8F)) return;
      if (Reading()) Run(0.4F);
    }
  }

  void ExpectNoScriptError() const {
    for (const char* line : {"SE DEBEN PONER", "FALTA", "ERROR:", "tutorial.json"})
      EXPECT_FALSE(log.Contains(line)) << line;
  }
};

}  // namespace commonwood
