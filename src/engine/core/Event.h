#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// An event without arguments. A listener ends with the component that added it.
class Event {
 public:
  void AddListener(Component& owner, Action action) { listeners.push_back({owner, std::move(action)}); }
  void RemoveAllListeners() { listeners.clear(); }

  /// Calls the listeners that there were when it was raised.
  void Invoke() {
    std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
    for (const Listener& listener : std::vector(listeners)) listener.action();
  }

 private:
  struct Listener {
    Link<Component> owner;
    Action action;
  };
  std::vector<Listener> listeners;
};

}  // namespace engine
