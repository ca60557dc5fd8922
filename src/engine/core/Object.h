#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace engine {

/// One bit for each culling layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kDefaultLayer = 1;

/// A node of the scene: a transform, an active flag, components and children.
class Object final : public Linkable {
 public:
  explicit Object(std::string name) : name(std::move(name)) {}

  std::string name;
  Vec3 localPosition{0};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1};
  /// Present on elements of the interface.
  std::optional<RectTransform> rect;
  /// Fades everything from here down.
  float opacity = 1;
  /// When false, the pointer passes through everything from here down.
  bool takesPointer = true;
  /// New children start on their parent's layer.
  LayerMask layer = kDefaultLayer;

  // The tree.

  Object& AddChild(std::string childName, Vec3 position = Vec3(0));
  Object& AddHiddenChild(std::string childName);
  Object& AddElement(std::string childName, const RectTransform& place);
  /// Runs `build` on a new child that is shown only afterwards, so that Awake finds its links in place.
  Object& BuildChild(std::string childName, const std::function<void(Object&)>& build);

  Object* Parent() const { return parent; }
  /// Keeps the local transform.
  void SetParent(Object& newParent);
  /// A copy, so the tree may change while it is walked.
  std::vector<Object*> Children() const;
  const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return children; }
  void SetSiblingIndex(std::size_t index);
  /// The first object of that name below this one, hidden ones included.
  Object* Find(std::string_view wanted) const;
  bool IsWithin(const Object& ancestor) const;

  // Showing and destroying.

  void SetActive(bool value);
  /// The object's own flag.
  bool IsActive() const { return active; }
  /// Active, as are all its ancestors.
  bool IsShown() const { return shown; }
  /// Leaves its parent's children and the picture at once; callbacks and links end with the frame.
  void Destroy();
  void DestroyChildren();
  /// Destroyed in this frame, or being unloaded with its scene.
  bool IsDying() const;

  // Components.

  /// On a shown object Awake and OnEnable run before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned), PhasesOf<T>());
    return component;
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// Every T on this object and below it, hidden ones included.
  template <class T>
  std::vector<T*> GetAllBelow() const {
    std::vector<T*> all;
    Visit([&all](Component& component) {
      if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }

  /// The first T on this object or below it.
  template <class T>
  T* GetBelow() const {
    const std::vector<T*> all = GetAllBelow<T>();
    return all.empty() ? nullptr : all.front();
  }

  /// The nearest T on this object or above it.
  template <class T>
  T* GetAbove() const {
    T* own = Get<T>();
    return own || !parent ? own : parent->GetAbove<T>();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // World space. For an element of a screen canvas that is pixels, as of the last layout: prefer
  // ScreenPointOf and ScreenRectOf for those.

  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const;
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 WorldScale() const;
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

 private:
  friend class World;
  enum Phase : unsigned { kUpdate = 1, kAnimate = 2, kLateUpdate = 4 };

  /// Most components do nothing per frame, and those are never visited.
  template <class T>
  static constexpr unsigned PhasesOf() {
    using Inherited = void (Component::*)();
    constexpr bool kIdleUpdate = requires { requires std::same_as<decltype(&T::Update), Inherited>; };
    constexpr bool kIdleAnimate = requires { requires std::same_as<decltype(&T::Animate), Inherited>; };
    constexpr bool kIdleLate = requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
    return (kIdleUpdate ? 0U : kUpdate) | (kIdleAnimate ? 0U : kAnimate) | (kIdleLate ? 0U : kLateUpdate);
  }

  void Attach(std::unique_ptr<Component> component, unsigned phases);
  Object& Adopt(std::string childName, bool startsActive);
  std::unique_ptr<Object> Detach();
  void Visit(const std::function<void(Component&)>& visitor) const;
  void Refresh();
  void SpreadShown(bool parentShown, std::vector<Component*>& affected);

  Object* parent = nullptr;
  std::vector<std::unique_ptr<Object>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool active = true;
  bool shown = false;
  bool withheld = false;  // Still being built, or already being buried.
  bool doomed = false;
};

/// A template: turns a fresh, hidden object into a T and returns that component.
template <class T>
using Prefab = std::function<T&(Object& self)>;

/// Builds the template as the last child of `parent`, then shows it.
template <class T>
T& Instantiate(const Prefab<T>& prefab, Object& parent) {
  T* made = nullptr;
  parent.BuildChild("Instance", [&](Object& self) { made = &prefab(self); });
  return *made;
}

/// Shows or hides every object that is still there.
void SetActive(const std::vector<Link<Object>>& objects, bool active);

}  // namespace engine
