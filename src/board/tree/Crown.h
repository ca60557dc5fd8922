#pragma once

#include <optional>
#include <vector>

#include "Prelude.h"
#include "board/tree/TreeShape.h"

namespace commonwood {

class PieceLook;
class Placer;

/// Keeps the picture of the tree in step with the registry: where each piece lies, how thick the limbs are,
/// where foliage fills in, and where the take-back buttons go.
class Crown : public Component {
 public:
  Link<Placer> placer;

  void Animate() override;

 private:
  using Looks = std::vector<PieceLook*>;

  void Reshape(const Looks& looks);
  void FillIn(PieceLook& look);
  void PlaceTakeBacks(const Looks& looks) const;

  std::optional<TreeShape> shape;
  /// The pieces that the shape holds, in order.
  std::vector<Link<PieceLook>> shaped;
  std::vector<Vec2> foliage;
  int revision = -1;
};

}  // namespace commonwood
