#include "presentation/CrownFraming.h"

#include "board/tree/Piece.h"
#include "board/tree/PlaceHolder.h"
#include "board/tree/Placer.h"
#include "presentation/CameraMovement.h"
#include "presentation/Overview.h"

namespace commonwood {

namespace {

/// What the seats' panels take of either side and the status line of the top, in canvas units.
constexpr Vec2 kInterfaceMargin{216, 48};
/// Room around a slot's centre for the piece that it will hold.
constexpr float kSlotRoom = 0.8F;
constexpr float kLeastMagnification = 1.02F, kMostMagnification = 1.35F;

}  // namespace

void CrownFraming::LateUpdate() {
  const Rect overview = Overview(Framing::kBoard);
  movement->origen = OverviewPosition(Framing::kBoard);
  if (std::exchange(measuredRevision, placer->Revision()) != placer->Revision()) MeasureCrown();
  FitCloseView(overview);
  LimitPan(overview);
}

void CrownFraming::MeasureCrown() {
  reach = Vec2(kSlotRoom);
  for (const Link<Piece>& piece : placer->pieces) {
    for (const Link<PlaceHolder>& slot : piece->placeHolder) {
      reach = glm::max(reach, glm::abs(Vec2(slot->Self().Position())) + kSlotRoom);
    }
  }
  movement->treeCentre = Vec2(0, reach.y / 2);
}

void CrownFraming::FitCloseView(const Rect& overview) {
  // The ground stays at the bottom edge, so zooming in lifts the lowest slots away from the cards.
  const Vec2 foot{0, overview.min.y};
  const Vec2 fits =
      (overview.max - kInterfaceMargin / OverviewScale(Framing::kBoard) - foot) / (reach - foot);
  // Where the board is seen larger than the interface, the close view may step back to the interface's
  // scale to keep the slots out from under the panels.
  const float least = std::min(kLeastMagnification, OverviewScale() / OverviewScale(Framing::kBoard));
  const float magnification = std::clamp(std::min(fits.x, fits.y), least, kMostMagnification);
  movement->closeCentre = foot + (overview.Centre() - foot) / magnification;

  const float before = std::exchange(movement->minZoom, -kOverviewDistance / magnification);
  // Only ever back away by itself: a piece taken back shouldn't move the slots under the pointer.
  if (movement->WantsCloseView() && movement->minZoom < before) movement->Zoom(1);
}

void CrownFraming::LimitPan(const Rect& overview) {
  // A view wider than the overview, which only the close view can be, shows more sky above the ground.
  const Vec2 seen = overview.Size() / 2.F * (-movement->Self().Position().z / kOverviewDistance);
  movement->maxXPan = std::max(0.F, overview.max.x - seen.x);
  movement->minYPan = overview.min.y + seen.y;
  movement->maxYPan = std::max(movement->minYPan, overview.max.y - seen.y);
  movement->KeepWithinPanBounds();
}

}  // namespace commonwood
