/*
 * Keeps the scene tree, in which parents own their children and an object is moved or destroyed by
 * first taking it out with Detach. Whether an object is shown is cached in `shown`. A change of
 * parent or active flag goes through Refresh, where SpreadShown updates the subtree and gathers
 * the affected components, so that the World hears of them all in one call. World transforms
 * aren't cached: they are worked out by climbing the parents on each call.
 */
#include "engine/core/Object.h"

#include "engine/Engine.h"
#include "engine/core/World.h"

namespace engine {

Object& Object::Adopt(std::string childName, bool startsActive) {
  Object& child = *children.emplace_back(std::make_unique<Object>(std::move(childName)));
  child.parent = this;
  child.layer = layer;
  child.active = startsActive;
  // Set directly, without Refresh, as a new child has no components to notify.
  child.shown = shown && startsActive;
  return child;
}

Object& Object::AddChild(std::string childName, Vec3 position) {
  Object& child = Adopt(std::move(childName), true);
  child.localPosition = position;
  return child;
}

Object& Object::AddHiddenChild(std::string childName) { return Adopt(std::move(childName), false); }

Object& Object::AddElement(std::string childName, const RectTransform& place) {
  Object& child = Adopt(std::move(childName), true);
  child.rect = place;
  return child;
}

Object& Object::BuildChild(std::string childName, const std::function<void(Object&)>& build) {
  Object& child = Adopt(std::move(childName), true);
  child.shown = false;
  // While this is set, even SetActive inside `build` can't show the child. Components added
  // meanwhile are announced together by the Refresh below.
  child.withheld = true;
  build(child);
  child.withheld = false;
  child.Refresh();
  return child;
}

// Needs a parent. The caller must hold on to the result, or the object dies with it. `parent` is
// left as it was, which SetSiblingIndex relies on to put the object back.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent->children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::SetParent(Object& newParent) {
  // An object moved below itself would own its own ancestor and be cut off from the tree.
  if (doomed || newParent.IsWithin(*this)) return;
  std::unique_ptr<Object> self = Detach();
  newParent.children.push_back(std::move(self));
  parent = &newParent;
  Refresh();
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> copy;
  copy.reserve(children.size());
  for (const auto& child : children) copy.push_back(child.get());
  return copy;
}

void Object::SetSiblingIndex(std::size_t index) {
  if (doomed) return;
  std::unique_ptr<Object> self = Detach();
  auto& siblings = parent->children;
  // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C. Anything
  // too large means last.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                  std::move(self));
}

// Searches depth first: everything below one child comes before the next sibling.
Object* Object::Find(std::string_view wanted) const {
  for (const auto& child : children) {
    if (child->name == wanted) return child.get();
    if (Object* found = child->Find(wanted)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Object::SetActive(bool value) {
  if (std::exchange(active, value) != value) Refresh();
}

void Object::Refresh() {
  std::vector<Component*> affected;
  SpreadShown(parent->shown, affected);
  App().Objects().Notify(affected);
}

void Object::SpreadShown(bool parentShown, std::vector<Component*>& affected) {
  const bool nowShown = parentShown && active && !withheld;
  // What lies below depends on this result alone, so when it stays the same the whole branch can
  // be skipped.
  if (std::exchange(shown, nowShown) == nowShown) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) child->SpreadShown(shown, affected);
}

void Object::Destroy() {
  // The flag makes a second call harmless, when the object is no longer among its siblings to be
  // found.
  if (!std::exchange(doomed, true)) App().Objects().Doom(Detach());
}

void Object::DestroyChildren() {
  // Walks a copy, because Destroy erases from `children`.
  for (Object* child : Children()) child->Destroy();
}

bool Object::IsDying() const { return doomed || (parent && parent->IsDying()); }

void Object::Attach(std::unique_ptr<Component> component, unsigned phases) {
  component->object = this;
  component->phases = phases;
  Component* added = components.emplace_back(std::move(component)).get();
  // On a hidden object the component waits until SpreadShown gathers it.
  if (shown) App().Objects().Notify({added});
}

void Object::Visit(const std::function<void(Component&)>& visitor) const {
  for (const auto& component : components) visitor(*component);
  for (const auto& child : children) child->Visit(visitor);
}

Mat4 Object::LocalMatrix() const {
  Mat4 matrix = glm::mat4_cast(localRotation);
  // Scaling the columns applies scale before rotation, the order that Position also follows.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
  matrix[3] = glm::vec4(rect ? localPosition + Vec3(rect->centre, 0) : localPosition, 1);
  return matrix;
}

Mat4 Object::WorldMatrix() const { return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

// Carries the origin up through each parent: a child at x = 1 below a root at x = 10 with scale 2
// ends at 2 * 1 + 10 = 12.
Vec3 Object::Position() const {
  Vec3 point(0);
  for (const Object* object = this; object; object = object->parent) {
    point = object->localRotation * (object->localScale * point) + object->localPosition;
    if (object->rect) point += Vec3(object->rect->centre, 0);
  }
  return point;
}

void Object::SetPosition(Vec3 position) {
  // A flat parent may have lost its depth; that must not make it impossible to invert.
  Mat4 above = parent->WorldMatrix();
  if (above[2] == glm::vec4(0)) above[2].z = 1;
  // An ancestor with no width or height can't be inverted, so the object stays where it is.
  if (glm::determinant(above) == 0) return;
  localPosition = glm::inverse(above) * glm::vec4(position, 1);
  if (rect) localPosition -= Vec3(rect->centre, 0);
}

Quat Object::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void Object::SetRotation(Quat rotation) {
  // Normalised so that rounding errors don't pile up over repeated turns.
  localRotation = glm::normalize(glm::inverse(parent->Rotation()) * rotation);
}

Vec3 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

// `axis` must have length 1. An object at (3, 0, 0), turned 90 degrees about z around (1, 0, 0),
// lands at (1, 2, 0) and turns by the same angle itself.
void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = glm::angleAxis(glm::radians(degrees), axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

void SetActive(const std::vector<Link<Object>>& objects, bool active) {
  for (const Link<Object>& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace engine
