#pragma once

#include "Prelude.h"

namespace commonwood {

class Slot;

/// The set-up of a match against strangers and bots.
class ConfigureMatch : public Component {
 public:
  Link<Slot> me;
  std::vector<Link<Slot>> slots;

  void StartGame();
  void SelectNetWorking();
  void Back() { SelectNetWorking(); }
};

}  // namespace commonwood
