/*
 * Runs a state machine over the states that were added. Animate counts time, follows at most one
 * transition, looking at the shared state's before the current one's, and then poses whichever
 * state it is in. Enter makes the switch and tells the behaviours, which may set bools and
 * triggers for NextState to find.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"

namespace engine {

Animator::State& Animator::State::Looping() {
  loops = true;
  return *this;
}

Animator::State& Animator::State::On(std::string trigger, std::string next) {
  transitions.push_back({Transition::Cause::Trigger, std::move(trigger), true, std::move(next)});
  return *this;
}

Animator::State& Animator::State::When(std::string parameter, bool value, std::string next) {
  transitions.push_back({Transition::Cause::Bool, std::move(parameter), value, std::move(next)});
  return *this;
}

Animator::State& Animator::State::Then(std::string next) {
  transitions.push_back({Transition::Cause::End, {}, true, std::move(next)});
  return *this;
}

Animator::State& Animator::State::With(std::unique_ptr<StateBehaviour> added) {
  behaviour = std::move(added);
  return *this;
}

Animator::State& Animator::AddState(std::string name, float seconds, Pose pose) {
  // A deque keeps its elements in place when it grows at the end, so the returned reference and
  // `current` stay valid.
  State& state = states.emplace_back();
  state.name = std::move(name);
  state.seconds = seconds;
  state.pose = std::move(pose);
  return state;
}

bool Animator::GetBool(const std::string& parameter) const {
  const auto found = bools.find(parameter);
  return found != bools.end() && found->second;
}

void Animator::OnDisable() {
  // Makes the next Animate enter the first state again. No OnStateExit is called here.
  current = nullptr;
  triggers.clear();
}

const std::string* Animator::NextState(const State& from) {
  using Cause = State::Transition::Cause;
  // The first transition that fires wins, and a trigger is used up only by being tested in its
  // turn.
  for (const State::Transition& transition : from.transitions) {
    // Without the check on the name, a bool's transition in `anyState` would re-enter its state on
    // every frame.
    const bool fires =
        transition.cause == Cause::Trigger ? !triggers.empty() && triggers.erase(transition.parameter) > 0
        : transition.cause == Cause::Bool
            ? GetBool(transition.parameter) == transition.value && transition.next != current->name
            : finished;
    if (fires) return &transition.next;
  }
  return nullptr;
}

void Animator::Enter(State& state) {
  if (current && current->behaviour) current->behaviour->OnStateExit(*this);
  current = &state;
  elapsed = 0;
  finished = false;
  if (state.behaviour) state.behaviour->OnStateEnter(*this);
}

void Animator::Animate() {
  if (states.empty()) return;
  if (current) {
    elapsed += unscaledTime ? Time().unscaledDelta : Time().delta;
  } else {
    Enter(states.front());
  }

  const std::string* next = NextState(anyState);
  if (!next) next = NextState(*current);
  if (next) {
    const auto state = std::ranges::find(states, *next, &State::name);
    if (state == states.end()) throw std::logic_error("no animator state is called " + *next);
    Enter(*state);
  }

  State& state = *current;
  // At 1.25 seconds, a loop of 0.5 goes back to 0.25.
  if (state.loops && state.seconds > 0) elapsed = std::fmod(elapsed, state.seconds);
  // `posed` is the previous frame's `finished`, so the final pose is set just once.
  const bool posed = std::exchange(finished, elapsed >= state.seconds);
  if (state.pose && !posed) state.pose(finished ? 1 : elapsed / state.seconds);
  // Setting the pose may lead to OnDisable, which clears `current`.
  if (current && state.behaviour) state.behaviour->OnStateUpdate(*this);
}

}  // namespace engine
