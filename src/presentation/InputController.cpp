#include "presentation/InputController.h"

#include "engine/animation/Animator.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "match/MainController.h"
#include "presentation/CameraMovement.h"
#include "rules/Game.h"

namespace commonwood {

namespace {

/// A smaller change of scale within a frame is a trembling hand.
constexpr float kLeastPinch = 0.05F;

}  // namespace

void InputController::Awake() {
  if (MainController::Instance) Hub().SetInputController(*this);
}

void InputController::Update() {
  zoomTouch.Recognize();
  pan.Recognize();
  noInput = false;
  if (zoomTouch.state == GestureState::Continuing) {
    Log("Zoom: {}", zoomTouch.deltaScale);
    if (std::abs(zoomTouch.deltaScale) > kLeastPinch) Zoom(zoomTouch.deltaScale);
  } else if (pan.state == GestureState::Began) {
    lastposition = ScreenToViewport(pan.touchPoint);
  } else if (pan.state == GestureState::Continuing) {
    FollowPan();
  } else if (!Input().PointerHeld() && Input().Touches().empty()) {
    lastposition.reset();
    noInput = true;
  }
}

void InputController::FollowPan() {
  const Vec2 position = ScreenToViewport(pan.touchPoint);
  const Vec2 d = lastposition.value_or(position) - position;
  lastposition = position;
  moving = d != Vec2(0);
  if (!moving) return;
  Log("1 ({:.3f}, {:.3f}, 0)", d.x, d.y);
  Pan(-d);
}

void InputController::DoZoom(bool v) {
  Log("hago");
  if (Time().Paused()) return;
  BoardCamera().Zoom(v ? 1 : -1);
  dragging = v;
}

void InputController::DoZoom(Object& target) {
  if (Time().Paused()) return;
  BoardCamera().ZoomToTarget(target);
  dragging = false;
}

void InputController::Zoom(float v) {
  // Each opponent's turn allows pinching anew, also in the middle of a tree zoom.
  if (Time().Paused() || !zoom || InTreeZoom()) return;
  // A pinch or a notch of the wheel takes the view a step closer or further, about the point between the
  // fingers or under the pointer, and the board can be panned for as long as it is seen closer.
  const std::vector<Touch>& fingers = Input().Touches();
  const Vec2 focus =
      fingers.size() == 2 ? (fingers[0].position + fingers[1].position) / 2.F : Input().Pointer();
  const Camera& camera = *Camera::Main();
  const float depth = -camera.Self().Position().z;
  dragging = BoardCamera().Magnify(1 + v, camera.ScreenToWorld(focus, depth));
}

void InputController::Pan(Vec2 v) {
  if (!Time().Paused() && dragging && !Hub().tutorialController) BoardCamera().Pan(-v);
}

void InputController::TreeZoom(bool v) {
  if (Time().Paused() || (v && Hub().IsLocal())) return;
  StartRoutine(TreeZoomCorutine(v));
}

Routine InputController::TreeZoomCorutine(bool v) {
  // Controls that the same tap has hit act first.
  co_await EndOfFrame();
  if (v ? !canTreeZoom || SomethingInfront : !InTreeZoom()) {
    SomethingInfront = false;
    co_return;
  }
  BoardCamera().TreeZoom(v);
  dragging = v;
  for (const Link<Animator>& element : toDisable) element->SetTrigger(v ? "Out" : "In");
  SetSlotSelection(v);
  // The start of the local turn ends a tree zoom, and must not get the next one offered.
  canTreeZoom = !v && !Hub().IsLocal();
  Hub().gameController->ShowTreeZoomHighlight(false);
  ExitTreeZoomBTN->Self().SetActive(v);
  zoom = !v;
}

bool InputController::InZoom() const { return BoardCamera().zoom; }

void InputController::CancelInput() {
  SetSlotSelection(false);
  zoom = dragging = tree = canTreeZoom = false;
}

void InputController::SetZoom(bool drag) {
  Log("pongo zoom");
  zoom = true;
  dragging = dragging || drag;
}

void InputController::DisableCardCamera() { cameras.at(1)->Self().SetActive(false); }

void InputController::SetSlotSelection(bool on) {
  if (PHSelection) Log("Quitando PHSelection");
  PHSelection = on;
}

bool InputController::InTreeZoom() const { return ExitTreeZoomBTN && ExitTreeZoomBTN->Self().IsActive(); }

CameraMovement& InputController::BoardCamera() const { return *cameras.at(0); }

}  // namespace commonwood
