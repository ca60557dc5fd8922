#pragma once

#include "presentation/Overview.h"

namespace commonwood {

/// A layer of the landscape. It stands `depth` behind the tree, so that it lags when the camera moves, yet
/// in the overview it looks just as it was drawn.
class Backdrop : public Component {
 public:
  /// `reachesTop` is for the sky, which a very tall window stretches.
  explicit Backdrop(float depth, bool reachesTop = false, Framing framing = Framing::kInterface)
      : depth(depth), reachesTop(reachesTop), framing(framing) {}

  void Awake() override { Update(); }
  void Update() override;

 private:
  float depth;
  bool reachesTop;
  Framing framing;
};

}  // namespace commonwood
