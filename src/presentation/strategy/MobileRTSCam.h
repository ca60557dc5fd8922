#pragma once

#include <array>

#include "Prelude.h"
#include "presentation/strategy/MobileRTSCamListner.h"

namespace engine {
class Camera;
struct Touch;
}  // namespace engine

namespace commonwood {

/// A camera rig that looks down at the ground plane y = 0. A drag pans and glides on, the wheel zooms towards
/// the cursor, a drag with Shift turns and tilts, and two fingers zoom and turn, or tilt.
///
/// Its own object is the root, which moves over the ground and turns; the child "Main Camera" stands back
/// from it by the zoom distance.
class MobileRTSCam : public Component {
 public:
  enum class BorderType { None = -1, Rect, Circle };
  enum class PinchType { None = -1, Zoom, Rotate, Up, Max };

  static inline Link<MobileRTSCam> instance;

  Link<MobileRTSCamListner> Listner;

  BorderType borderType = BorderType::None;
  float XMin = -30, XMax = 30, ZMin = -30, ZMax = 30;
  float CircleBorderRadius = 30;

  float zoomMin = 20, zoomMax = 50;
  /// The camera's distance, or an orthographic camera's size.
  float zoomCurrent = -34;
  float zoomSpeed = 2;

  /// Cleared while two fingers pinch.
  bool camPanningUse = true;
  /// Tilting, and turning about the vertical.
  bool UseXRotation = true, UseYRotation = true;
  PinchType pinchType = PinchType::None;

  bool InertiaUse = true;
  bool InertiaActive = false;
  /// The pixels that turn a touch into a drag, and the smallest step of a glide.
  float fDragCheckMin = 0.1F, fInertiaCheckMin = 0.1F;
  float LongTabPeriod = 0.5F;

  /// Moves the root as far as the border allows.
  void SetCameraPosition(Vec3 position);
  void SetCameraZoom(float value);
  void SetCameraZoomRatio(float ratio) { SetCameraZoom(zoomMin + (zoomMax - zoomMin) * ratio); }
  /// Moves the root so that the ground that lay at `offset` from it, when the gesture began, is under
  /// `point`.
  void UpjustPickPos(Vec2 point, Vec3 offset);

  void Awake() override;
  void Update() override;

 private:
  /// From the root to the ground under a screen point; nothing above the horizon.
  std::optional<Vec3> GroundOffset(Vec2 point) const;
  void Tell(void (MobileRTSCamListner::*event)(const Ray&)) const;
  bool IsAway(Vec2 from) const { return glm::distance(pointer, from) > fDragCheckMin; }

  void Glide();
  void TurnWithMouse();
  void BeginTouch();
  void ContinueTouch();
  void Drag(bool movesRoot);
  void EndTouch();
  void ZoomWithWheel();
  void BeginPinch(const Touch& first, const Touch& second);
  void ContinuePinch(const Touch& first, const Touch& second);
  void EndPinch();

  Link<Camera> camMain;
  /// The mouse, or the oldest finger.
  Vec2 pointer{0};
  Ray ray;
  Vec3 vCamRootPosOld{0};

  Vec3 InertiaSpeed{0};
  float InertiaAge = 0;
  float smoothDelta = 0;

  bool bInTouch = false, Dragged = false, InZoom = false;
  bool LongTabCheck = true;
  float ClickAfter = 0;
  Vec2 mousePosStart{0}, mousePosPrev{0};
  std::optional<Vec3> vPickStart, vPickOld;

  bool vEDInRotation = false;
  Vec2 vEDMouseStart{0};
  Vec3 vEDCamRootRotStart{0};

  bool InPinch = false;
  std::array<Vec2, 2> vTouchPosStart{};
  std::optional<Vec3> vPinchPickCenterStart;
  float ZoomStart = 0;
  Vec3 vCamRootRotStart{0}, vCamRootRot{0};
};

}  // namespace commonwood
