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
  /// The z of the closest look that the wheel and a pinch reach.
  float closestZoom = -3;
  /// The rate at which a glide dies down; without a camera to say what a viewport spans, also the world
  /// units to a viewport of finger travel.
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
  /// Multiplies how much larger than in the overview the board is seen, within the closest look, keeping
  /// `focus` where it is on the screen. Down to the overview, it zooms out; true while it stays closer.
  bool Magnify(float factor, Vec2 focus);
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
  Routine MagnifyTo(float z, Vec2 focus);
  Routine TreeZoomCoroutine();
  Routine Glide(Vec2 v);

  void Begin(Routine motion);
  Vec2 Heading(const std::optional<Vec2>& centre) const;
  void StepTowards(Vec3 destination);
  Vec2 WithinPanBounds(Vec2 point) const;
  float DistanceTo(float z) const;
  float Magnification(float z) const { return maxZoom / z; }

  RoutineHandle panCoroutine;
  bool wantsCloseView = false;
  /// Since the last zoom began.
  bool panned = false;
  /// Where the running magnification goes, so that the next notch starts from there.
  std::optional<float> magnifyingTo;
};

}  // namespace commonwood
