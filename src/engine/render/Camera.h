#pragma once

#include "engine/core/Object.h"

namespace engine {

/// Looks along its object's z axis, with x to the right and y up.
class Camera : public Component {
 public:
  /// Vertical, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  /// Half the height that an orthographic camera sees.
  float orthographicSize = 5;
  LayerMask cullingMask = ~LayerMask{0};
  /// Cameras draw in rising depth.
  int depth = 0;

  /// The live camera of the lowest depth, if there is one.
  static Link<Camera> Main();
  /// The live camera of the lowest depth that draws the object's layer; else the main one.
  static Link<Camera> Seeing(const Object& object);
  /// The live cameras, in rising depth.
  static std::vector<Camera*> All();

  float Aspect() const;
  /// Pixels (y downwards), with the depth in front of the camera as z.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 point, float distance) const;
  /// Fractions of the screen from its bottom left corner (y upwards), with the depth as z.
  Vec3 WorldToViewport(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 point) const;

  /// The camera's mapping as it stands, for projecting many things.
  struct Lens {
    Mat4 view{1};
    Vec2 centre{0};
    /// Pixels to a unit: at depth 1, or at every depth when orthographic.
    float focalLength = 1;
    bool orthographic = false;

    /// The xy plane of `world` on the screen; nothing when it is behind the camera.
    std::optional<Affine> Project(const Mat4& world) const;
  };
  Lens CurrentLens() const;

  void OnEnable() override;
  void OnDisable() override;
};

/// A screen point as fractions of the screen from its bottom left corner.
Vec2 ScreenToViewport(Vec2 point);

}  // namespace engine
