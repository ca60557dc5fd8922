#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// Something that links may point at.
class Linkable {
 public:
  Linkable() = default;
  Linkable(const Linkable&) = delete;
  Linkable& operator=(const Linkable&) = delete;

 protected:
  ~Linkable() { *alive = false; }

 private:
  template <class>
  friend class Link;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// A type's name as it is written in the source.
std::string NameOf(const std::type_info& type);

/// Throws the error for following an empty link; the engine logs it and the game goes on.
[[noreturn]] void ThrowBrokenLink(const std::type_info& link);

/// A weak handle to an object or component, which reads as empty once its target is destroyed.
/// A forward declaration of T is enough to hold one.
template <class T>
class Link {
 public:
  Link() = default;
  // NOLINTBEGIN(google-explicit-constructor): a link is assigned like the pointer it stands for.
  Link(std::nullptr_t) {}
  Link(T* target) : target(target), alive(target ? target->Linkable::alive : nullptr) {}
  Link(T& target) : Link(&target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Link(const Link<Derived>& other)
      : Link(other.Get()) {}
  // NOLINTEND(google-explicit-constructor)

  T* Get() const { return alive && *alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) ThrowBrokenLink(typeid(Link));
    return *target;
  }

  bool operator==(const Link& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

}  // namespace engine
