/*
 * Switches a component on and off, telling the World only of real changes, and starts and stops
 * its routines.
 */
#include "engine/core/Component.h"

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "platform/Log.h"

namespace engine {

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) != value) App().Objects().Notify({this});
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Not `live`, which is set only after Awake.
  if (enabled && object->IsShown()) return App().Objects().routines.Start(*this, std::move(routine));
  if (!object->IsDying()) platform::LogWarning("{} is hidden and starts no routine", object->name);
  return {};
}

// Nothing is searched for: routines begun in era 2 count as stopped once this reads 3.
void Component::StopAllRoutines() { ++routineEra; }

}  // namespace engine
