/*
 * Moves the camera by coroutines that cover a share of the remaining way in each frame. Zooms of
 * every kind go through Begin, which stops whatever is running, so only one of them drives the
 * camera at a time. A pan runs alongside a zoom and sets `panned`, which makes most zooms stop
 * steering sideways. Start must have recorded `origen` before anything zooms out.
 */
#include "presentation/CameraMovement.h"

#include "engine/render/Camera.h"
#include "match/MainController.h"
#include "presentation/InputController.h"
#include "presentation/Layers.h"
#include "rules/Game.h"

namespace commonwood {

namespace {

// Steps that cover a share of the rest never quite arrive, so the motions end within this
// distance.
constexpr float kArrivedWithin = 3e-4F;
constexpr float kSlowestGlide = 1e-4F;
/// The figures leave the picture for this last share of a zoom-in.
constexpr float kShareWithoutFigures = 0.125F;

void DrawFigures(bool drawn) {
  LayerMask& mask = Camera::Main()->cullingMask;
  mask = drawn ? mask | kSpiritsLayer : mask & ~kSpiritsLayer;
}

void ShowFiguresZoomed(bool zoomed) {
  if (Hub().gameController) Hub().gameController->SpiritsZoom(zoomed);
}

}  // namespace

void CameraMovement::Start() { origen = Self().Position(); }

void CameraMovement::Zoom(float v) {
  if (v != 0) Begin(v > 0 ? ZoomIn() : ZoomOut());
}

bool CameraMovement::Magnify(float factor, Vec2 focus) {
  // Quick notches add up, since each starts from the running one's goal: from z -14, two of 1.25
  // aim at -11.2 and then at -8.96, wherever the camera is by then.
  const float from = magnifyingTo.value_or(Self().Position().z);
  const float magnification = std::min(Magnification(from) * factor, Magnification(closestZoom));
  if (magnification <= 1 + kArrivedWithin) {
    Begin(ZoomOut());
    return false;
  }
  const float z = maxZoom / magnification;
  Begin(MagnifyTo(z, focus));
  // Has to follow Begin, which clears it.
  magnifyingTo = z;
  return true;
}

void CameraMovement::ZoomToTarget(Object& target) { Begin(ZoomInToTarget(target.Position())); }

void CameraMovement::TreeZoom(bool v) { Begin(v ? TreeZoomCoroutine() : ZoomOut()); }

void CameraMovement::Pan(Vec2 offset) {
  panned = true;
  panCoroutine.Stop();
  // The board follows the finger at every distance: a glide's first step moves it by its vector and a share
  // more.
  const Camera* camera = Self().Get<Camera>();
  // The height of the view at z 0. With a field of view of 60 degrees and the camera at -14 it is
  // about 16.2, so an offset of 0.1 upwards means 1.62 units.
  const float height =
      camera ? 2 * -Self().Position().z * std::tan(glm::radians(camera->fieldOfView) / 2) : 0;
  const Vec2 seen = camera ? Vec2(height * camera->Aspect(), height) : Vec2(panSensitivity);
  panCoroutine = StartRoutine(Glide(offset * seen / (1 + Time().delta * panSensitivity)));
}

// The flags are cleared before the new motion starts, because ZoomIn sets wantsCloseView itself.
void CameraMovement::Begin(Routine motion) {
  StopAllRoutines();
  wantsCloseView = panned = false;
  magnifyingTo.reset();
  StartRoutine(std::move(motion));
}

Routine CameraMovement::ZoomIn() {
  wantsCloseView = true;
  co_await CloseIn([this] { return Heading(closeCentre); });
  zoom = true;
}

Routine CameraMovement::ZoomOut() {
  DrawFigures(true);
  ShowFiguresZoomed(false);
  while (DistanceTo(maxZoom) > kArrivedWithin) {
    co_await EndOfFrame();
    StepTowards(origen);
  }
  zoom = false;
}

Routine CameraMovement::ZoomInToTarget(Vec2 target) {
  // The reference holds because `target` lives in this coroutine, which waits for CloseIn to end.
  co_await CloseIn([&] { return WithinPanBounds(target); });
}

Routine CameraMovement::CloseIn(std::function<Vec2()> centre) {
  ShowFiguresZoomed(true);
  // Measured from where the zoom starts: from -14 to -3 it is 11 * 0.125 = 1.375, so the figures
  // vanish at about z -4.4.
  const float nearlyThere = DistanceTo(minZoom) * kShareWithoutFigures;
  while (glm::distance(Self().Position(), Vec3(centre(), minZoom)) > kArrivedWithin) {
    co_await EndOfFrame();
    StepTowards({centre(), minZoom});
    if (DistanceTo(minZoom) <= nearlyThere) DrawFigures(false);
  }
  DrawFigures(false);
}

Routine CameraMovement::MagnifyTo(float z, Vec2 focus) {
  ShowFiguresZoomed(true);
  // Kept for the whole motion, as the offset from the focus shrinks with the depth: from x 0 at z
  // -14 with the focus at 2, the camera stands at x 1 when z is -7, and the focus is seen in the
  // same direction. Near the pan bounds the clamp wins over this.
  const Vec3 from = Self().Position();
  while (DistanceTo(z) > kArrivedWithin) {
    co_await EndOfFrame();
    const float depth = Lerp(Self().Position().z, z, zoomSpeed * Time().delta);
    // The point on the board under the pointer stays under it, unless a pan has moved the board since.
    const Vec2 centre = panned ? Vec2(Self().Position()) : focus + (Vec2(from) - focus) * (depth / from.z);
    Self().SetPosition({centre, depth});
    KeepWithinPanBounds();
    DrawFigures(false);
  }
  // Having arrived, the next notch starts from the camera's own z.
  magnifyingTo.reset();
  zoom = true;
}

Routine CameraMovement::TreeZoomCoroutine() {
  while (DistanceTo(minZoom / 2) > kArrivedWithin) {
    co_await EndOfFrame();
    StepTowards({Heading(treeCentre), minZoom / 2});
  }
}

Routine CameraMovement::Glide(Vec2 v) {
  const Link<InputController> input = Hub().inputController;
  while (glm::length(v) > kSlowestGlide && input && input->moving) {
    const float share = Time().delta * panSensitivity;
    const Vec3 step{v, 0};
    // Moves by `v` and a share of it; Pan has divided by 1 + share to make up for that in the
    // first step.
    if (!Time().Paused()) Self().SetPosition(Self().Position() + Self().Rotation() * step * share + step);
    KeepWithinPanBounds();
    v = Lerp(v, Vec2(0), share);
    co_await EndOfFrame();
    // After a step the glide holds still for as long as noInput is false. The link is checked
    // again because the controller may go away during a wait.
    if (input && !input->noInput) co_await While([&] { return input && !input->noInput; });
  }
}

void CameraMovement::KeepWithinPanBounds() {
  const Vec3 at = Self().Position();
  Self().SetPosition({WithinPanBounds(at), at.z});
}

Vec2 CameraMovement::WithinPanBounds(Vec2 point) const {
  // With the bounds left at 0, every point becomes (0, 0).
  return glm::clamp(point, Vec2(-maxXPan, minYPan), Vec2(maxXPan, maxYPan));
}

// A pan takes over from the centring, or the two would pull against each other.
Vec2 CameraMovement::Heading(const std::optional<Vec2>& centre) const {
  return centre && !panned ? *centre : Vec2(Self().Position());
}

void CameraMovement::StepTowards(Vec3 destination) {
  // At zoomSpeed 2 and a delta of 0.02 this covers 4% of what is left, so the motion slows down as
  // it nears its goal.
  Self().SetPosition(Lerp(Self().Position(), destination, zoomSpeed * Time().delta));
}

float CameraMovement::DistanceTo(float z) const { return std::abs(Self().Position().z - z); }

}  // namespace commonwood
