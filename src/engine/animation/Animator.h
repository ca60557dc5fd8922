#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Animator;

/// Code attached to a state of an animator.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/) {}
  virtual void OnStateExit(Animator& /*animator*/) {}
};

/// A state machine driven by named bools and triggers. Each time it is shown it starts in the state
/// that was added first; bools keep their values, and triggers are dropped when it is hidden.
///
///     animator.AddState("Shut").When("Click", true, "Open");
///     animator.AddState("Open", 0.3F, [&](float t) { lid.opacity = t; }).When("Click", false, "Shut");
class Animator : public Component {
 public:
  /// Sets the look for progress 0..1 through a state.
  using Pose = std::function<void(float)>;

  class State {
   public:
    State& Looping();
    State& On(std::string trigger, std::string next);
    State& When(std::string parameter, bool value, std::string next);
    /// Goes on once the state has played to its end.
    State& Then(std::string next);
    State& With(std::unique_ptr<StateBehaviour> added);

   private:
    friend class Animator;
    struct Transition {
      enum class Cause { Trigger, Bool, End } cause;
      std::string parameter;
      bool value;
      std::string next;
    };

    std::string name;
    float seconds = 0;
    Pose pose;
    bool loops = false;
    std::vector<Transition> transitions;
    std::unique_ptr<StateBehaviour> behaviour;
  };

  /// Runs on while the game is paused.
  bool unscaledTime = false;

  State& AddState(std::string name, float seconds = 0, Pose pose = {});
  /// Its transitions apply in every state, ahead of that state's own.
  State& AnyState() { return anyState; }

  void SetBool(const std::string& parameter, bool value) { bools[parameter] = value; }
  bool GetBool(const std::string& parameter) const;
  /// Stays set until a transition uses it.
  void SetTrigger(const std::string& trigger) { triggers.insert(trigger); }
  void ResetTrigger(const std::string& trigger) { triggers.erase(trigger); }
  bool IsIn(std::string_view state) const { return current && current->name == state; }

  void OnDisable() override;
  void Animate() override;

 private:
  const std::string* NextState(const State& from);
  void Enter(State& state);

  std::deque<State> states;
  State anyState;
  State* current = nullptr;
  float elapsed = 0;
  bool finished = false;
  std::map<std::string, bool> bools;
  std::set<std::string> triggers;
};

}  // namespace engine
