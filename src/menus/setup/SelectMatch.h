#pragma once

#include "Prelude.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace commonwood {

/// The solo set-up: how many bots to play against.
class SelectMatch : public Component {
 public:
  /// For one opponent, two and so on.
  std::vector<Link<Toggle>> toggles;

  void StartGame();
  /// Back to the choice of world.
  void ToMainManu();

  void OnEnable() override;
};

}  // namespace commonwood
