#pragma once

#include <vector>

#include "Prelude.h"
#include "engine/input/PanRecognizer.h"
#include "engine/input/PinchRecognizer.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace commonwood {

class CameraMovement;

/// Reads the gestures of a match and commands the camera. The rules, the interface and the tutorial allow
/// or forbid each gesture through its flags. No command has any effect while the game is paused.
class InputController : public Component {
 public:
  /// The board camera, then the card camera.
  std::vector<Link<CameraMovement>> cameras;
  /// The parts of the interface that leave the screen during a tree zoom.
  std::vector<Link<Animator>> toDisable;
  Link<Button> ExitTreeZoomBTN;

  /// A tap on a free slot places a piece.
  bool PHSelection = false;
  /// Pinching and panning are allowed.
  bool zoom = false, dragging = false;
  /// The pointer is over the tree.
  bool tree = false;
  bool noInput = true;
  /// The last frame of the pan moved the camera.
  bool moving = false;
  bool canTreeZoom = false;
  /// A control in front of the tree took the tap, so the next tree zoom is refused.
  bool SomethingInfront = false;

  /// To the close view, or back to the overview.
  void DoZoom(bool v);
  void DoZoom(Object& target);
  /// Keeps a pointer from passing for a bool.
  void DoZoom(Object*) = delete;
  void Zoom(float v);
  void Pan(Vec2 v);
  /// The closest look at the tree, which is for other seats' turns.
  void TreeZoom(bool v);
  bool InZoom() const;

  void CancelInput();
  void SetZoom(bool drag);
  void StopDragging() { dragging = false; }
  void PlaceHolderSelection() { PHSelection = true; }
  bool GetPHSelection() const { return PHSelection; }
  void EnableTreeButton() { canTreeZoom = true; }
  void DisableCardCamera();
  void MoveCameraToTarget(Object& /*target*/) {}

  void Awake() override;
  void Update() override;

 private:
  Routine TreeZoomCorutine(bool v);
  void FollowPan();
  void SetSlotSelection(bool on);
  bool InTreeZoom() const;
  CameraMovement& BoardCamera() const;

  PanRecognizer pan;
  PinchRecognizer zoomTouch;
  /// The viewport point of the pan in the previous frame.
  std::optional<Vec2> lastposition;
};

}  // namespace commonwood
