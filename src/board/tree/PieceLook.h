#pragma once

#include <vector>

#include "Prelude.h"
#include "board/tree/TreeShape.h"
#include "engine/render/SpriteRenderer.h"

namespace commonwood {

class Piece;

/// Lays the objects of one piece out as the tree's shape says. The piece's own object is never turned, so
/// what grows on it needs only an offset.
class PieceLook : public Component {
 public:
  Link<Piece> piece;
  /// A limb's far end, turned so that its y axis points on.
  Link<Object> tip;
  /// Its middle, where its effects play.
  Link<Object> heart;
  Link<Object> foliage;
  Link<Object> takeBack;
  /// For each slot, the outline of the limb that would grow there, if a limb would.
  std::vector<Link<SpriteRenderer>> ghosts;

  /// Puts the piece's picture, its collider and its slots in place.
  void Arrange(const TreeShape& shape);
  /// A limb thickens with the branches that it, and the stronger of its forks, carries.
  void Thicken(int branches, int strongerFork);

  const Pose& GetPose() const { return pose; }
  /// The middle of the piece, from the foot of the trunk.
  Vec2 Middle() const;

 private:
  void ArrangeSlots(const TreeShape& shape);

  Pose pose;
  std::pair<int, int> load;
};

}  // namespace commonwood
