#pragma once

#include "driver/CarefulPlayer.h"

namespace driver {

/// A careful player whose hand also clicks, double-clicks, drags and scrolls on anything at any moment.
/// It only never leaves the match.
class MonkeyPlayer : public CarefulPlayer {
 public:
  using CarefulPlayer::CarefulPlayer;

  void Act() override;

 private:
  void Clicked(Vec2 point) override;
  void Fidget();
  Vec2 Anywhere();
  /// On something that listens to the pointer, be it disabled or covered.
  Vec2 OnSomething();
  bool LeadsOut(Vec2 point) const;
  void Jab(Vec2 point);

  /// Where the latest careful clicks fell, which a hasty hand repeats.
  std::vector<Vec2> habits;
};

}  // namespace driver
