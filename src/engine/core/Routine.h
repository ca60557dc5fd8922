#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct Task;

/// A timed script: a coroutine that a component starts with StartRoutine, or that another routine
/// awaits. It runs at once up to its first wait, and ends when its owner stops it, is hidden or is
/// destroyed. One that stops itself runs on to its next wait.
///
/// Pass arguments by value and never make a capturing lambda a routine. GCC 12 destroys temporaries
/// twice in some co_await expressions, so conditions capture by reference or `this` only, and braced
/// arguments are built on a line of their own.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
  };

  struct promise_type {
    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const noexcept { return false; }
  Handle await_suspend(Handle caller) noexcept;
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle(handle) {}
  Handle handle;
};

/// What a routine waits for. Every wait lasts at least until the next frame, EndOfFrame aside.
class [[nodiscard]] Wait {
 public:
  enum class Kind { NextFrame, EndOfFrame, GameTime, Condition };

  explicit Wait(Kind kind, float seconds = 0, std::function<bool()> condition = {})
      : kind(kind), seconds(seconds), condition(std::move(condition)) {}

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting);
  void await_resume() const noexcept {}

 private:
  Kind kind;
  float seconds;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return Wait(Wait::Kind::NextFrame); }
/// After this frame has been drawn.
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
/// Game time, which stands still while the game is paused.
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::GameTime, seconds); }
/// Tested once a frame, from the next frame on.
inline Wait Until(std::function<bool()> condition) {
  return Wait(Wait::Kind::Condition, 0, std::move(condition));
}
inline Wait While(std::function<bool()> condition) { return Until(std::not_fn(std::move(condition))); }

/// Calls `pose` once a frame for `seconds` of game time with the share that has passed, 0 first and 1 last.
Routine Over(float seconds, std::function<void(float)> pose);

/// Refers to a started routine; true for as long as that runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

  explicit operator bool() const;
  /// Does nothing when no routine runs.
  void Stop();

 private:
  std::weak_ptr<Task> task;
};

}  // namespace engine
