#pragma once

#include <vector>

#include "Prelude.h"
#include "engine/animation/Curve.h"

namespace commonwood {

class FollowArrow;
class PlaySound;

/// The arrow shown while a card is dragged: a chain of segments that flows from the card to a head.
class ArrowScript : public Component {
 public:
  float height = 0.5F;
  float segmentLenght = 0.55F;
  float FadeDistance = 0.35F;
  float Speed = 3;
  /// The head follows the pointer by itself.
  Prefab<Component> ArrowPrefab;
  Prefab<FollowArrow> SegmentPrefab;
  /// From the arrow's length, in fours of segments, to the height of its arc.
  Curve curve = ease::Linear;
  Link<PlaySound> startDrag;

  Vec3 start{0}, End{0};
  /// The head.
  Link<Object> target;
  /// From the head back to the start.
  std::vector<Link<FollowArrow>> Segments;
  bool OnDrag = false;

  void StartArrow();
  /// Harmless when there is no arrow.
  void EndArrow();

  void Update() override;
  void LateUpdate() override;

 private:
  void DoUpdate();
  void DoLateUpdate();
  void FillGaps();
  FollowArrow& MakeSegment();
  void ForgetDestroyedSegments();
};

}  // namespace commonwood
