/*
 * Takes components through their lives: Notify wakes, enables and disables them, the phases start
 * and call them, and Bury ends them. Callbacks go through Guard, so an exception is recorded and
 * the next component still gets its turn. The lists that phases walk only grow until Bury; a
 * hidden component is merely marked as not live and is struck off there.
 */
#include "engine/core/World.h"

#include "platform/Log.h"

namespace engine {

World::World() { root.shown = true; }

void World::Notify(const std::vector<Component*>& components) {
  // Any callback may show or hide things, so each component is judged afresh when its turn comes.
  for (Component* component : components) {
    if (component->awake || !component->Self().IsShown()) continue;
    // Set before the call, so that a nested Notify from within Awake doesn't wake the component
    // twice.
    component->awake = true;
    Guard(*component, [&] { component->Awake(); });
  }
  // A second pass, so the shown components of the batch have all had their Awake before this loop
  // enables the first.
  for (Component* component : components) {
    const bool live = component->enabled && component->Self().IsShown();
    // This comes before the test for a change, so routines started on a component that was already
    // hidden stop too.
    if (!live) component->StopAllRoutines();
    if (live == component->live) continue;
    component->live = live;
    if (live) {
      Enlist(*component);
      Guard(*component, [&] { component->OnEnable(); });
    } else {
      anyHidden = true;
      Guard(*component, [&] { component->OnDisable(); });
    }
  }
}

void World::Enlist(Component& component) {
  // A component hidden and shown again before its Start stands here twice; RunStarts lets only the
  // first entry through.
  if (!component.started) starting.push_back(&component);
  // One that is hidden and shown again before the lists are cleared is still on them, and mustn't
  // be called twice a frame.
  if (std::exchange(component.enlisted, true)) return;
  if (component.phases & Object::kUpdate) updating.push_back(&component);
  if (component.phases & Object::kAnimate) animating.push_back(&component);
  if (component.phases & Object::kLateUpdate) lateUpdating.push_back(&component);
}

void World::StrikeOffHidden() {
  if (!std::exchange(anyHidden, false)) return;
  for (auto* list : {&starting, &updating, &animating, &lateUpdating}) {
    std::erase_if(*list, [](Component* component) {
      // Clearing the mark for a hidden component lets Enlist add it again when it is next shown.
      component->enlisted = component->live;
      return !component->live;
    });
  }
}

void World::RunStarts() {
  // A Start may show further components, which fill the list anew, so this goes on until none are
  // left.
  while (!starting.empty()) {
    for (Component* component : std::exchange(starting, {})) {
      if (!component->live || std::exchange(component->started, true)) continue;
      Guard(*component, [&] { component->Start(); });
    }
  }
}

void World::RunPhase(const std::vector<Component*>& list, void (Component::*phase)()) {
  RunStarts();
  // NOLINTNEXTLINE(modernize-loop-convert): a callback may show more components, which join the list.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component& component = *list[i];
    // A component that was hidden before its Start and shown again during this phase is live but
    // not started, and waits for the next RunStarts.
    if (component.live && component.started) Guard(component, [&] { (component.*phase)(); });
  }
}

void World::Broadcast(const std::function<void(Component&)>& call) {
  for (Component* component : root.GetAllBelow<Component>()) {
    if (component->awake) Guard(*component, [&] { call(*component); });
  }
}

void World::Bury() {
  // Nothing is freed until every last word has been said, so those may still follow their links.
  std::vector<std::unique_ptr<Object>> dead;
  // OnDestroy may doom more objects; they form the next batch, which begins at `first`.
  while (!doomed.empty()) {
    const std::size_t first = dead.size();
    for (auto& object : std::exchange(doomed, {})) dead.push_back(std::move(object));
    for (std::size_t i = first; i < dead.size(); ++i) {
      dead[i]->withheld = true;
      dead[i]->Refresh();
      for (Component* component : dead[i]->GetAllBelow<Component>()) {
        if (component->awake) Guard(*component, [&] { component->OnDestroy(); });
      }
    }
  }
  routines.Sweep();
  // StrikeOffHidden reads the components on the lists, so it must run before `dead` goes out of
  // scope and frees them.
  StrikeOffHidden();
}

void World::Report(const Component& culprit, const std::exception& error) {
  ++failures;
  std::string path = culprit.Self().name;
  // The names are put in front one by one, leaving out the root: Icon in Button in Panel gives
  // "Panel/Button/Icon".
  for (const Object* above = culprit.Self().Parent(); above && above != &root; above = above->Parent()) {
    path.insert(0, above->name + '/');
  }
  lastFailure = fmt::format("{} on {} failed: {}", NameOf(typeid(culprit)), path, error.what());
  platform::LogError("{}", lastFailure);
}

}  // namespace engine
