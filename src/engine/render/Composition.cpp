/*
 * Walks the object tree once and lists its live visuals with their screen mapping, opacity, clip
 * and rank, then sorts them from back to front. Draw plays that list forwards, while HitTest goes
 * through all of it and lets later items win. Placements point at the lenses in `views`, so
 * `views` must be complete before Collect starts and must not grow afterwards. The free functions
 * at the end map a single object without building a list.
 */
#include "engine/render/Composition.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Collider.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr int kAboveEveryCamera = std::numeric_limits<int>::max();
constexpr std::size_t kUsualItems = 1024;

/// Asks the memory for an object's flags and lists, which lie at its end, before they are read. A large
/// scene is mostly objects that lie far apart, and waiting for each of them in turn would take much of
/// the time that collecting them takes.
void Prefetch(const Object& object) {
  const auto* end = reinterpret_cast<const char*>(&object + 1);
  __builtin_prefetch(end - 1);
  __builtin_prefetch(end - 64);
}

}  // namespace

/// What an object takes over from its ancestors.
struct Composition::Inherited {
  Mat4 world{1};
  float opacity = 1;
  const Canvas* canvas = nullptr;
  std::optional<Rect> clip;
};

Composition::Composition(Object& root, Purpose purpose) : purpose(purpose) {
  // A camera's index here becomes the first part of its items' rank, so cameras of greater depth
  // draw later.
  for (const Camera* camera : Camera::All()) views.push_back({camera->CurrentLens(), camera->cullingMask});
  items.reserve(kUsualItems);
  Collect(root, {});
  // Items of equal rank keep the order of the walk: an object before its children, and earlier
  // siblings before later ones.
  std::ranges::stable_sort(items, {}, &Item::rank);
}

// What is inherited comes by value, so changes made for one object reach its descendants but not
// its siblings.
void Composition::Collect(Object& object, Inherited inherited) {
  // Either test drops the whole subtree. Pointing ignores opacity, so a fully transparent object
  // can still be hit.
  if (purpose == Purpose::Drawing ? object.opacity <= 0 : !object.takesPointer) return;
  if (const Canvas* canvas = object.rect ? object.Get<Canvas>() : nullptr) inherited.canvas = canvas;
  // This comes before the recursion, which reads the children's rects to position them.
  if (inherited.canvas) ArrangeChildren(object);
  if (object.localRotation == Quat(1, 0, 0, 0) && object.localScale == Vec3(1)) {
    // Most objects only move what they hold.
    inherited.world[3] =
        inherited.world *
        glm::vec4(object.localPosition + Vec3(object.rect ? object.rect->centre : Vec2(0), 0), 1);
  } else {
    inherited.world *= object.LocalMatrix();
  }
  inherited.opacity *= object.opacity;

  for (const auto& child : object.OwnedChildren()) Prefetch(*child);
  for (const auto& component : object.Components()) __builtin_prefetch(component.get());
  for (const auto& component : object.Components()) {
    Visual* visual = component->IsLive() ? component->AsVisual() : nullptr;
    if (visual && (purpose == Purpose::Drawing || visual->Catches())) Place(object, visual, inherited);
  }
  if (object.rect && object.rect->clips) {
    // The new clip is set after the object's own visuals were placed, so it cuts only the
    // descendants. Nested clips shrink to what they share.
    const Rect own = ScreenRectOf(object);
    inherited.clip = inherited.clip ? own.Within(*inherited.clip) : own;
  }
  for (const auto& child : object.OwnedChildren()) {
    if (child->IsShown()) Collect(*child, inherited);
  }
}

void Composition::Place(const Object& object, Visual* visual, const Inherited& inherited) {
  const Canvas* canvas = inherited.canvas;
  const auto add = [&](const Camera::Lens* lens, int camera) {
    Placement place{.opacity = inherited.opacity, .lens = lens};
    const std::optional<Affine> toScreen = place.Project(inherited.world);
    if (!toScreen) return;
    place.toScreen = *toScreen;
    // Everything in one canvas shares the canvas's rank, so tree order decides there. A visual
    // with a canvasOrder but no canvas is still projected by a camera, yet sorts above every
    // camera's own items.
    const Rank rank = canvas                ? Rank{camera, canvas->sortingLayer.rank, canvas->order}
                      : visual->canvasOrder ? Rank{kAboveEveryCamera, 0, *visual->canvasOrder}
                                            : Rank{camera, visual->sortingLayer.rank, visual->order};
    items.push_back({visual, place, rank, inherited.clip});
  };

  // A canvas on the screen needs no lens and is listed once, whatever the cameras' masks.
  if (canvas && !canvas->inWorld) return add(nullptr, kAboveEveryCamera);
  for (std::size_t i = 0; i < views.size(); ++i) {
    // An object seen by several cameras gets an item for each, with that camera's lens and rank.
    if (views[i].cullingMask & object.layer) add(&views[i].lens, static_cast<int>(i));
  }
}

void Composition::Draw(Painter& painter) const {
  for (const Item& item : items) {
    if (item.clip) painter.PushClip(*item.clip);
    App().Objects().Guard(*item.visual, [&] { item.visual->Draw(painter, item.place); });
    if (item.clip) painter.PopClip();
  }
}

Hit Composition::HitTest(Vec2 point) const {
  const auto distance = [point](const Item& item) {
    return glm::distance(point, item.place.toScreen(item.visual->Bounds().Centre()));
  };

  Hit hit;
  const Item* best = nullptr;
  for (const Item& item : items) {
    if (item.clip && !item.clip->Contains(point)) continue;
    // The point is taken back into the visual's own coordinates, so rotated and scaled shapes need
    // no special test.
    if (!item.visual->Contains(item.place.toScreen.Inverse(point))) continue;

    const auto* collider = dynamic_cast<const Collider*>(item.visual);
    // Sensors are collected without blocking what lies below or above them.
    if (collider && collider->sensor) {
      hit.sensors.push_back(&collider->Self());
    } else if (!collider || !best || best->rank != item.rank || distance(item) <= distance(*best)) {
      // Later items lie in front and replace earlier ones, except between a collider and a best
      // item of the same rank, where the nearer centre wins: with centres 10 and 30 pixels away,
      // the first is kept even if the second comes later.
      best = &item;
      hit.object = &item.visual->Self();
      hit.isInterface = !collider;
    }
  }
  return hit;
}

Hit HitTest(Vec2 point) { return Composition(App().Root(), Composition::Purpose::Pointing).HitTest(point); }

Affine ScreenMappingOf(Object& object) {
  const Canvas* canvas = object.GetAbove<Canvas>();
  // Layout has to run before WorldMatrix is read below, or the mapping could rest on stale rects.
  if (canvas) LayOutPathTo(object);
  const Link<Camera> camera = canvas && !canvas->inWorld ? nullptr : Camera::Seeing(object);
  const Camera::Lens lens = camera ? camera->CurrentLens() : Camera::Lens{};
  // The lens is a local that the placement only points to, so just the finished mapping may leave.
  // An object behind the camera gets the default mapping.
  return Placement{.lens = camera ? &lens : nullptr}.Project(object.WorldMatrix()).value_or(Affine{});
}

Vec2 ScreenPointOf(Object& object) { return ScreenMappingOf(object).origin; }

Rect ScreenRectOf(Object& object) {
  const Affine toScreen = ScreenMappingOf(object);
  // An interface rect comes first, then a collider, then a sprite.
  if (object.rect) return toScreen(object.rect->Bounds());
  const Visual* visual = object.Get<Collider>();
  if (!visual) visual = object.Get<SpriteRenderer>();
  return toScreen(visual ? visual->Bounds() : Rect{});
}

}  // namespace engine
