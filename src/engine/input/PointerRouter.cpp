/*
 * Turns pointer positions and presses into listener events. MoveTo only notes the position; Settle
 * later acts on it, so several moves in a frame make one drag step and one hit test. Hover finds
 * what lies under the pointer, and Press picks from that the targets which Drag and Release then
 * address until the press ends. Listeners are called through World's Guard, so one that throws
 * doesn't keep the event from the rest.
 */
#include "engine/input/PointerRouter.h"

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Listeners.h"
#include "engine/render/Composition.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// In canvas units: a hand that shakes less than this still clicks.
constexpr float kDragDistance = 12;
// Objects may move beneath a resting pointer, so the hit test is repeated even without movement.
constexpr double kHoverRefreshSeconds = 0.05;

template <class Listener>
std::vector<Component*> ListenersOn(const Object& object) {
  std::vector<Component*> listeners;
  for (const auto& component : object.Components()) {
    if (component->IsLive() && dynamic_cast<Listener*>(component.get())) listeners.push_back(component.get());
  }
  return listeners;
}

template <class Listener, class... Parameters, class... Args>
void Tell(const Link<Object>& object, void (Listener::*event)(Parameters...), const Args&... args) {
  // Empty when nothing takes the event, which callers therefore needn't check.
  if (!object) return;
  for (Component* component : ListenersOn<Listener>(*object)) {
    App().Objects().Guard(*component, [&] { (dynamic_cast<Listener&>(*component).*event)(args...); });
  }
}

/// In the interface an event rises to the nearest listener; in the world it stays with the collider.
template <class Listener>
Object* Addressee(Object* object, bool rises) {
  while (object && ListenersOn<Listener>(*object).empty()) object = rises ? object->Parent() : nullptr;
  // Null when no listener was found.
  return object;
}

}  // namespace

void PointerRouter::MoveTo(Vec2 point) {
  // A pointer that reappears counts as moved even at its old position, so Settle tests it at once.
  moved = moved || !present || point != position;
  present = true;
  position = point;
}

void PointerRouter::Settle() {
  if (!present || (!moved && Time().unscaledNow - hoveredAt < kHoverRefreshSeconds)) return;
  // The exchange stands first so that the mark is cleared even when nothing is held.
  const bool dragOn = std::exchange(moved, false) && held;
  if (dragOn) Drag();
  Hover();
}

void PointerRouter::Hover() {
  const Hit hit = present ? HitTest(position) : Hit{};
  hoveredAt = Time().unscaledNow;
  top = hit.object;
  overInterface = hit.isInterface;

  std::vector<Link<Object>> under(hit.sensors.begin(), hit.sensors.end());
  // In the interface all ancestors count as hovered, so going from a button to its label doesn't
  // make the button hear an exit.
  for (Object* object = hit.object; object; object = hit.isInterface ? object->Parent() : nullptr) {
    under.emplace_back(object);
  }
  // `hovered` is replaced before any listener runs, and exits are told before enters.
  const std::vector<Link<Object>> before = std::exchange(hovered, under);
  for (const Link<Object>& object : before) {
    if (std::ranges::count(under, object) == 0) Tell(object, &PointerListener::OnPointerExit);
  }
  for (const Link<Object>& object : under) {
    if (std::ranges::count(before, object) == 0) Tell(object, &PointerListener::OnPointerEnter);
  }
}

void PointerRouter::Press() {
  if (held) return;
  // Movement up to the press isn't part of a drag.
  moved = false;
  // The targets below are chosen from `top`, which must first match the present position.
  Hover();
  held = clickable = true;
  pressPoint = dragPoint = position;
  pressed = top;
  clickTarget = Addressee<PointerListener>(top.Get(), overInterface);
  dragTarget = Addressee<DragListener>(top.Get(), overInterface);
  pressTaken = overInterface || dragTarget;
  Tell(clickTarget, &PointerListener::OnPointerDown, position);
}

void PointerRouter::Drag() {
  if (!dragging) {
    // On a plain button there is nothing to drag, so a hasty click still counts.
    if (pressTaken && !dragTarget) return;
    // At a canvas scale of 2 the pointer has to get 24 pixels away from where it was pressed.
    if (glm::distance(position, pressPoint) < kDragDistance * Canvas::Scale()) return;
    dragging = true;
    // Returning to the starting point doesn't make it a click again.
    clickable = false;
    Tell(dragTarget, &DragListener::OnBeginDrag);
  }
  // The first step includes the way to the threshold: pressed at 100 and first dragged at 115, it
  // reports 15.
  Tell(dragTarget, &DragListener::OnDrag, position, position - std::exchange(dragPoint, position));
}

void PointerRouter::Release() {
  if (!held) return;
  // Movement that Settle hasn't seen yet may still turn the press into a drag and rule out the
  // click.
  if (std::exchange(moved, false)) Drag();
  Hover();
  held = false;
  // Compares listeners rather than the objects hit, so a press on a button's label and a release
  // on its edge still click. It is settled before OnPointerUp can change anything.
  const bool clicked = clickable && clickTarget == Addressee<PointerListener>(top.Get(), overInterface);
  Tell(clickTarget, &PointerListener::OnPointerUp);
  if (clicked) Tell(clickTarget, &PointerListener::OnPointerClick);
  if (std::exchange(dragging, false)) Tell(dragTarget, &DragListener::OnEndDrag);
}

void PointerRouter::Leave() {
  // A press outlasts the pointer's leaving, so its drag and release still reach their targets.
  if (held) return;
  present = false;
  // With `present` false the hit is empty, so everything hovered hears its exit.
  Hover();
}

bool PointerRouter::TurnWheel(float notches) {
  // Brings `top` up to date if the pointer has moved, so the notches go to what lies under it now.
  Settle();
  Object* listener = Addressee<WheelListener>(top.Get(), overInterface);
  Tell(listener, &WheelListener::OnWheel, notches);
  return listener != nullptr;
}

}  // namespace engine
