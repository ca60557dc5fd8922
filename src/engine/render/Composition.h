#pragma once

#include <vector>

#include "engine/render/Visual.h"

namespace engine {

/// What lies under a screen point.
struct Hit {
  /// What takes the pointer there, if anything.
  Object* object = nullptr;
  bool isInterface = false;
  std::vector<Object*> sensors;
};

/// Everything shown, laid out and projected, from back to front. Drawing and hit-testing read the
/// same list, so what is clicked is what is seen.
class Composition {
 public:
  enum class Purpose { Drawing, Pointing };

  Composition(Object& root, Purpose purpose);

  void Draw(Painter& painter) const;
  Hit HitTest(Vec2 point) const;

 private:
  struct Rank {
    int camera = 0, layer = 0, order = 0;
    auto operator<=>(const Rank&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm.
  };
  struct Item {
    Visual* visual;
    Placement place;
    Rank rank;
    std::optional<Rect> clip;
  };
  struct View {
    Camera::Lens lens;
    LayerMask cullingMask;
  };
  struct Inherited;

  void Collect(Object& object, Inherited inherited);
  void Place(const Object& object, Visual* visual, const Inherited& inherited);

  Purpose purpose;
  std::vector<View> views;
  std::vector<Item> items;
};

/// What lies under a screen point right now.
Hit HitTest(Vec2 point);

/// Where an object's origin is on the screen, be it in the world or in the interface, shown or not.
Vec2 ScreenPointOf(Object& object);
/// The screen rectangle of an interface element, or of a world object's collider or sprite.
Rect ScreenRectOf(Object& object);
/// How the object's own coordinates land on the screen.
Affine ScreenMappingOf(Object& object);

}  // namespace engine
