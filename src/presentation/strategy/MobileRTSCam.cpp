/*
 * Turns each frame's pointer, fingers and wheel into moves of a camera rig over the ground. Update
 * lets a running glide move the root, then sets `pointer` and `ray`, which the later steps and the
 * listener calls share, and goes on to touch, wheel and pinch. Pan, wheel zoom and pinch share one
 * method: they note the root's position and a ground offset at the start, and UpjustPickPos later
 * moves the root to bring that ground back under the pointer.
 */
#include "presentation/strategy/MobileRTSCam.h"

#include "engine/input/InputState.h"
#include "engine/render/Camera.h"

namespace commonwood {
namespace {

using PinchType = MobileRTSCam::PinchType;

constexpr float kLowestTilt = 10, kSteepestTilt = 90;
constexpr float kDegreesPerPixel = 0.1F;
constexpr float kPinchZoomPerPixel = 0.05F;
constexpr float kPinchTiltRate = 10;
constexpr float kPinchDeadZone = 1;
constexpr float kNewSpeedShare = 0.7F, kNewDeltaShare = 0.2F;
constexpr Vec2 kScreenUp{0, -1};

/// In degrees; positive when `to` lies anticlockwise of `from` on the screen, whose y runs down.
float SignedAngle(Vec2 from, Vec2 to) {
  // From (1, 0) to (0, -1), which is right to up on the screen, the first term is 1 and the dot
  // product 0, so the result is 90.
  return glm::degrees(std::atan2(from.y * to.x - from.x * to.y, glm::dot(from, to)));
}

bool AlongOneLine(float degrees) { return degrees < 30 || degrees > 150; }

/// What two fingers mean that have moved so far.
PinchType Classify(Vec2 first, Vec2 second) {
  const float between = std::abs(SignedAngle(first, second));
  // Up has to be tested first: two fingers that move side by side are also along one line and
  // would pass for a Zoom below.
  if (AlongOneLine(std::abs(SignedAngle(second, kScreenUp))) && between < 50) return PinchType::Up;
  return AlongOneLine(between) ? PinchType::Zoom : PinchType::Rotate;
}

Vec2 Centre(const Touch& first, const Touch& second) { return (first.position + second.position) / 2.F; }

float Tilt(float degrees) { return std::clamp(degrees, kLowestTilt, kSteepestTilt); }

}  // namespace

void MobileRTSCam::Awake() {
  instance = this;
  const Object* eye = Self().Find("Main Camera");
  camMain = eye ? eye->Get<Camera>() : nullptr;
  if (!camMain) return LogError("The camera rig has no \"Main Camera\"");
  zoomCurrent = -eye->localPosition.z;
}

void MobileRTSCam::SetCameraPosition(Vec3 position) {
  const Vec3 level(position.x, 0, position.z);
  if (borderType == BorderType::Rect) {
    position.x = glm::clamp(position.x, XMin, XMax);
    position.z = glm::clamp(position.z, ZMin, ZMax);
  } else if (borderType == BorderType::Circle && glm::length(level) > CircleBorderRadius) {
    // With a radius of 30, a target of (30, 0, 40) is 50 out and becomes (18, 0, 24), the border
    // point in the same direction.
    position = glm::normalize(level) * CircleBorderRadius;
  }
  Self().SetPosition(position);
}

void MobileRTSCam::SetCameraZoom(float value) {
  zoomCurrent = glm::clamp(value, zoomMin, zoomMax);
  if (camMain->orthographic) {
    camMain->orthographicSize = zoomCurrent;
  } else {
    camMain->Self().localPosition = {0, 0, -zoomCurrent};
  }
}

void MobileRTSCam::UpjustPickPos(Vec2 point, Vec3 offset) {
  // The offset is relative to the root, so the root's present place cancels out. With an old root
  // at x = 5, a start offset of 2 and an offset of 6 now, the root goes to 1 and the ground at 7
  // is under the point again.
  if (const auto now = GroundOffset(point)) SetCameraPosition(vCamRootPosOld - (*now - offset));
}

std::optional<Vec3> MobileRTSCam::GroundOffset(Vec2 point) const {
  const Ray sight = camMain->ScreenPointToRay(point);
  // A ray that runs level or away from the plane never meets it; leaving here also keeps the
  // division below from dividing by zero.
  if (sight.origin.y * sight.direction.y >= 0) return std::nullopt;
  const Vec3 hit = sight.origin - sight.direction * (sight.origin.y / sight.direction.y);
  return Vec3(hit.x, 0, hit.z) - Self().Position();
}

void MobileRTSCam::Tell(void (MobileRTSCamListner::*event)(const Ray&)) const {
  if (Listner) (*Listner.*event)(ray);
}

void MobileRTSCam::Update() {
  if (!camMain || Time().Paused()) return;
  const InputState& input = Input();
  const std::vector<Touch>& fingers = input.Touches();
  // The glide moves the root before the ray is taken, so the ray starts from where the camera now
  // stands.
  Glide();
  if (InPinch && fingers.size() <= 1) EndPinch();
  pointer = fingers.empty() ? input.Pointer() : fingers.front().position;
  ray = camMain->ScreenPointToRay(pointer);

  // A press that began and ended within one frame counts as held for that frame.
  if (input.PointerHeld() || input.PointerPressed() || !fingers.empty()) {
    const Object* justPressed = input.PointerPressed() ? input.PressedObject() : nullptr;
    // Leaving here skips the wheel and the pinch too, and a touch already under way stays open.
    if (input.PointerOverInterface() || (justPressed && justPressed->rect)) return;
    TurnWithMouse();
    if (!bInTouch) {
      BeginTouch();
    } else if (fingers.size() <= 1) {
      ContinueTouch();
    }
  } else {
    vEDInRotation = false;
    if (bInTouch) EndTouch();
  }

  ZoomWithWheel();
  if (fingers.size() != 2) return;
  ray = camMain->ScreenPointToRay(Centre(fingers[0], fingers[1]));
  InPinch ? ContinuePinch(fingers[0], fingers[1]) : BeginPinch(fingers[0], fingers[1]);
}

void MobileRTSCam::Glide() {
  // The first frame's time is taken whole; after that a fifth of each new one is mixed in, so
  // 0.016 followed by 0.026 gives 0.018.
  smoothDelta = Lerp(smoothDelta, Time().delta, smoothDelta > 0 ? kNewDeltaShare : 1);
  if (!InertiaUse || !InertiaActive) return;
  InertiaActive = glm::length(InertiaSpeed) > fInertiaCheckMin;
  if (!InertiaActive) return;
  SetCameraPosition(Self().Position() - InertiaSpeed);
  // The speed is ground per frame. The loss grows with the glide's age: nothing at age 0, half the
  // speed at 0.5, all of it from 1 on.
  InertiaSpeed *= 1 - std::min(1.F, InertiaAge);
  InertiaAge += smoothDelta;
}

void MobileRTSCam::TurnWithMouse() {
  const bool wasTurning = std::exchange(vEDInRotation, Input().KeyHeld(Key::Shift));
  if (!vEDInRotation) return;
  if (!wasTurning) {
    vEDMouseStart = pointer;
    vEDCamRootRotStart = ToEuler(Self().localRotation);
  } else if (IsAway(vEDMouseStart)) {
    // The travel is counted from where the turn began and applied to the angles saved then: 100
    // pixels make 10 degrees.
    const Vec2 degrees = (pointer - vEDMouseStart) * kDegreesPerPixel;
    Vec3 angles(vEDCamRootRotStart.x, vEDCamRootRotStart.y, 0);
    if (UseXRotation) angles.x = Tilt(angles.x + degrees.y);
    if (UseYRotation) angles.y += degrees.x;
    Self().localRotation = FromEuler(angles);
  }
}

void MobileRTSCam::BeginTouch() {
  ClickAfter = 0;
  bInTouch = LongTabCheck = true;
  Dragged = false;
  mousePosStart = mousePosPrev = pointer;
  Tell(&MobileRTSCamListner::OnTouchDown);
  vPickStart = vPickOld = GroundOffset(pointer);
  vCamRootPosOld = Self().Position();
  InertiaAge = 0;
  InertiaActive = false;
  InertiaSpeed = Vec3(0);
}

void MobileRTSCam::ContinueTouch() {
  if (IsAway(mousePosStart)) {
    if (!std::exchange(Dragged, true)) Tell(&MobileRTSCamListner::OnDragStart);
    if (!Input().KeyHeld(Key::Shift)) {
      if (IsAway(mousePosPrev)) {
        Drag(/*movesRoot=*/true);
      } else {
        InertiaSpeed *= 1 - kNewSpeedShare;  // A hand that has come to rest throws nothing.
      }
    }
  } else if (Dragged) {
    // Once a touch is a drag it stays one, even back at its start: it is still reported, but the
    // root is left alone.
    Drag(/*movesRoot=*/false);
  } else {
    ClickAfter += Time().delta;
    // The exchange lets a touch report one long press at most. Releasing it without a drag still
    // sends OnTouch.
    if (ClickAfter > LongTabPeriod && std::exchange(LongTabCheck, false))
      Tell(&MobileRTSCamListner::OnLongPress);
  }
  mousePosPrev = pointer;
}

void MobileRTSCam::Drag(bool movesRoot) {
  Tell(&MobileRTSCamListner::OnDrag);
  const std::optional<Vec3> ground = GroundOffset(pointer);
  if (!camPanningUse || !ground || !vPickStart || !vPickOld) return;
  // Offsets are relative to the root, so panning does not change them, and the difference of two
  // is the pointer's own travel over the ground.
  if (InertiaUse) InertiaSpeed = Lerp(InertiaSpeed, *ground - *vPickOld, kNewSpeedShare);
  if (movesRoot) UpjustPickPos(pointer, *vPickStart);
  vPickOld = ground;
}

void MobileRTSCam::EndTouch() {
  bInTouch = false;
  Tell(&MobileRTSCamListner::OnTouchUp);
  if (Dragged && InertiaUse && glm::length(InertiaSpeed) > fInertiaCheckMin) InertiaActive = true;
  Tell(Dragged ? &MobileRTSCamListner::OnDragEnd : &MobileRTSCamListner::OnTouch);
}

void MobileRTSCam::ZoomWithWheel() {
  const float wheel = Input().Wheel();
  if (Listner) Listner->OnMouseWheel(wheel);
  const bool wasZooming = std::exchange(InZoom, wheel != 0);
  if (!InZoom) return;
  // Only the first frame of a run of wheel movement sets the anchor; the following ones keep the
  // same ground under the cursor.
  if (!wasZooming) {
    mousePosStart = pointer;
    vPickStart = GroundOffset(pointer);
    vCamRootPosOld = Self().Position();
  }
  SetCameraZoom(zoomCurrent - wheel * zoomSpeed);
  // This must follow the zoom, because the offset under the pointer depends on the camera's new
  // distance.
  if (vPickStart) UpjustPickPos(pointer, *vPickStart);
}

void MobileRTSCam::BeginPinch(const Touch& first, const Touch& second) {
  vTouchPosStart = {first.position, second.position};
  ZoomStart = zoomCurrent;
  vCamRootRotStart = vCamRootRot = ToEuler(Self().localRotation);
  vCamRootPosOld = Self().Position();
  vPinchPickCenterStart = GroundOffset(Centre(first, second));
  // Stops Drag from panning during the pinch; the pinch itself calls UpjustPickPos directly.
  camPanningUse = false;
  InPinch = true;
}

void MobileRTSCam::ContinuePinch(const Touch& first, const Touch& second) {
  const Vec2 firstWay = first.position - vTouchPosStart[0], secondWay = second.position - vTouchPosStart[1];
  // Both fingers must have moved more than the dead zone from their starts; until then the former
  // type stands.
  if (std::min(glm::length(firstWay), glm::length(secondWay)) > kPinchDeadZone)
    pinchType = Classify(firstWay, secondWay);

  if (pinchType == PinchType::Up) {
    if (!UseXRotation) return;
    vCamRootRot.x = Tilt(vCamRootRot.x + first.moved.y * Time().delta * kPinchTiltRate);
    Self().localRotation = FromEuler(vCamRootRot);
    return Log("change rotation 1");
  }

  const Vec2 span = second.position - first.position, spanStart = vTouchPosStart[1] - vTouchPosStart[0];
  // With a zoomSpeed of 2, fingers that spread from 200 to 300 pixels bring the zoom 100 * 2 *
  // 0.05 = 10 closer than at the start.
  SetCameraZoom(ZoomStart - (glm::length(span) - glm::length(spanStart)) * zoomSpeed * kPinchZoomPerPixel);
  if (UseYRotation) {
    vCamRootRot.y = vCamRootRotStart.y + SignedAngle(spanStart, span);
    Self().localRotation = FromEuler(vCamRootRot);
    Log("change rotation 2");
  }
  if (pinchType != PinchType::None && vPinchPickCenterStart)
    UpjustPickPos(Centre(first, second), *vPinchPickCenterStart);
}

void MobileRTSCam::EndPinch() {
  // With `bInTouch` cleared, a finger that stays down begins a new touch, and lifting both at once
  // reports no tap.
  bInTouch = InPinch = false;
  pinchType = PinchType::None;
  camPanningUse = true;
}

}  // namespace commonwood
