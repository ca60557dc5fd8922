#pragma once

#include "Prelude.h"

namespace commonwood {

class CameraMovement;
class Placer;

/// Keeps the board camera's limits in step with the window and the tree. The close view is as close as it
/// can be with every slot clear of the panels, and no view ever reaches beyond the overview's edges but
/// for the sky above a close view that had to step back.
class CrownFraming : public Component {
 public:
  Link<CameraMovement> movement;
  Link<Placer> placer;

  void LateUpdate() override;

 private:
  void MeasureCrown();
  void FitCloseView(const Rect& overview);
  void LimitPan(const Rect& overview);

  /// How far the slots reach to either side, and upwards.
  Vec2 reach{0};
  int measuredRevision = -1;
};

}  // namespace commonwood
