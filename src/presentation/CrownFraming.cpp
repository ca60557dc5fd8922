#include "presentation/CrownFraming.h"

#include "board/tree/Piece.h"
#include "board/tree/PlaceHolder.h"
#include "board/tree/Placer.h"
#include "presentation/CameraMovement.h"
#include "presentation/Overview.h"

namespace commonwood {

namespace {

/// What the seats' panels take of either side and the status line of the top, in the overview's units.
constexpr Vec2 kInterfaceMargin = Vec2(216, 48) / kCanvasUnitsPerWorldUnit;
/// Room around a slot's centre for the piece that it will hold.
constexpr float kSlotRoom = 0.8F;
constexpr float kLeastMagnification = 1.02F, kMostMagnification = 1.35F;

}  // namespace

void CrownFraming::LateUpdate() {
  const Rect overview = Overview();
  movement->origen = OverviewPosition();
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
  const Vec2 fits = (overview.max - kInterfaceMargin - foot) / (reach - foot);
  const float magnification = std::clamp(std::min(fits.x, fits.y), kLeastMagnification, kMostMagnification);
  movement->closeCentre = foot + (overview.Centre() - foot) / magnification;

  const float before = std::exchange(movement->minZoom, -kOverviewDistance / magnification);
  // Only ever back away by itself: a piece taken back shouldn't move the slots under the pointer.
  if (movement->WantsCloseView() && movement->minZoom < before) movement->Zoom(1);
}

void CrownFraming::LimitPan(const Rect& overview) {
  const float shareSeen = Clamp01(-movement->Self().Position().z / kOverviewDistance);
  const Vec2 play = overview.Size() / 2.F * (1 - shareSeen);
  movement->maxXPan = play.x;
  movement->minYPan = overview.Centre().y - play.y;
  movement->maxYPan = overview.Centre().y + play.y;
  movement->KeepWithinPanBounds();
}

}  // namespace commonwood
