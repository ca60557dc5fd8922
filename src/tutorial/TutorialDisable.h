#pragma once

#include "match/MainController.h"

namespace commonwood {

/// Marks an object of the match scene that the tutorial doesn't use.
class TutorialDisable : public Component {
 public:
  void Update() override {
    if (Hub().tutorialController) Self().SetActive(false);
  }
};

}  // namespace commonwood
