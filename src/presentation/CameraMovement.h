#pragma once

#include <optional>

#include "Prelude.h"

namespace commonwood {

/// Performs the motions of a camera. A zoom of any kind stops every other motion; a pan only replaces the
/// last pan.
class CameraMovement : public Component {
 public:
  /// The z of the close view and of the overview.
  float minZoom = -3, maxZoom = -14;
  /// World units to a viewport of finger travel, and the rate at which a glide dies down.
  float panSensitivity = 3;
  float zoomSpeed = 2;
  float maxXPan = 0, minYPan = 0, maxYPan = 0;
  /// A zoom-in has arrived, and no zoom-out since.
  bool zoom = false;
  /// The overview: where the camera stood when it started.
  Vec3 origen{0};
  /// Where the close view and the tree zoom look; without one the camera goes straight ahead.
  std::optional<Vec2> closeCentre, treeCentre;

  /// In above 0, out below.
  void Zoom(float v);
  void ZoomToTarget(Object& target);
  void TreeZoom(bool v);
  void Pan(Vec2 offset);

  /// In the close view, or on the way there.
  bool WantsCloseView() const { return wantsCloseView; }
  void KeepWithinPanBounds();

  void Start() override;

 private:
  Routine ZoomIn();
  Routine ZoomOut();
  Routine ZoomInToTarget(Vec2 target);
  /// To `minZoom`, over a point that is asked for anew in each frame.
  Routine CloseIn(std::function<Vec2()> centre);
  Routine TreeZoomCoroutine();
  Routine Glide(Vec2 v);

  void Begin(Routine motion);
  Vec2 Heading(const std::optional<Vec2>& centre) const;
  void StepTowards(Vec3 destination);
  Vec2 WithinPanBounds(Vec2 point) const;
  float DistanceTo(float z) const;

  RoutineHandle panCoroutine;
  bool wantsCloseView = false;
  /// Since the last zoom began.
  bool panned = false;
};

}  // namespace commonwood
