/*
 * Checks the order of component callbacks and the life of routines, frame by frame. Probes write
 * what happens to them into one trace, which belongs to the fixture, and a test steps the game and
 * compares the trace with what it expects. Since waking, enabling and starting are noted too,
 * tests clear or exchange the trace before the part they are about.
 */
#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "engine/core/Event.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Notes its callbacks, and runs whatever a test hands it in the middle of a routine.
class Probe : public Component {
 public:
  explicit Probe(Trace& trace) : trace(trace) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  // Runs midway inside a nested routine, one frame after the start, and then notes whether control
  // came back and whether the next wait was passed. A routine ended by midway must still reach
  // "after x", with its local string intact, but never "went on".
  Routine Script(Action midway) {
    const std::string local(100, 'x');  // On the heap, for the sanitizers to watch.
    co_await Step(std::move(midway));
    trace.push_back("after " + local.substr(0, 1));
    co_await NextFrame();
    trace.emplace_back("went on");
  }

  // Passes through each kind of wait in turn. The gate is read again through the pointer, so it
  // must outlive the routine.
  Routine Waits(const bool* gate) {
    trace.emplace_back("at once");
    co_await EndOfFrame();
    trace.push_back(fmt::format("end of {}", Time().frame));
    co_await Seconds(1);
    trace.push_back(fmt::format("second in {}", Time().frame));
    co_await Until([gate] { return *gate; });
    trace.emplace_back("opened");
  }

 private:
  static Routine Step(Action midway) {
    co_await NextFrame();
    midway();
  }
  void Note(const char* callback) { trace.push_back(Self().name + '.' + callback); }

  Trace& trace;
};

class EngineTest : public ::testing::Test {
 protected:
  Probe& AddProbe(const std::string& name = "probe") {
    return App().SceneRoot().AddChild(name).Add<Probe>(trace);
  }

  // Declared before the game so that it is destroyed after it, as the probes in the game hold a
  // reference to it.
  Trace trace;
  driver::Driver game;
};

TEST_F(EngineTest, ASubtreeWakesWholeBeforeItIsEnabledAndHiddenObjectsWait) {
  Link<Object> hidden;
  Object& root = game.Build([&](Object& self) {
    self.name = "a";
    self.Add<Probe>(trace);
    self.AddChild("b").Add<Probe>(trace);
    hidden = self.AddHiddenChild("c");
    hidden->Add<Probe>(trace);
  });
  game.Step();
  EXPECT_THAT(std::exchange(trace, {}),
              ElementsAre("a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable", "a.Start", "b.Start"));

  root.Destroy();
  // Destroy takes effect during the next step, so the link still holds here.
  EXPECT_TRUE(hidden);
  game.Step();
  // The hidden child never woke, so it gets no callback at its end either, though it is destroyed
  // with the rest.
  EXPECT_THAT(trace, ElementsAre("a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"));
  EXPECT_FALSE(hidden);
}

TEST_F(EngineTest, WaitsFollowGameTime) {
  bool gate = false;
  Probe& probe = AddProbe();
  game.Step();
  trace.clear();
  const RoutineHandle routine = probe.StartRoutine(probe.Waits(&gate));
  game.Step();
  Time().timeScale = 0;
  game.Step(100);
  Time().timeScale = 1;
  game.Run(5);
  EXPECT_TRUE(routine);
  gate = true;
  game.Step();
  EXPECT_FALSE(routine);
  // The first wait ends in frame 2. The 100 frames without game time bring the count to 102, and
  // one second of 30 frames brings it to 132. The closed gate then holds the routine through the
  // rest of the run.
  EXPECT_THAT(trace, ElementsAre("at once", "end of 2", "second in 132", "opened"));
}

TEST_F(EngineTest, ARoutineMayEndItselfInAnyWayAndRunsOnlyToItsNextWait) {
  App().AddScene(1, [](Object&) {});
  RoutineHandle own;
  const std::function<void(Probe&)> endings[] = {
      [&](Probe&) { own.Stop(); },
      [](Probe& probe) { probe.StopAllRoutines(); },
      [](Probe& probe) { probe.Self().Destroy(); },
      [](Probe&) { App().LoadScene(1); },
      [](Probe& probe) {
        // Being switched on again must not revive a routine that was ended by the switching off.
        probe.Self().SetActive(false);
        probe.Self().SetActive(true);
      },
  };
  for (const auto& ending : endings) {
    trace.clear();
    Probe& probe = AddProbe();
    // The ending runs a frame later, when own has been assigned, so the first case can stop the
    // routine through it.
    own = probe.StartRoutine(probe.Script([&] { ending(probe); }));
    game.Step(4);
    EXPECT_THAT(trace, ::testing::Contains("after x"));
    EXPECT_THAT(trace, ::testing::Not(::testing::Contains("went on")));
    EXPECT_FALSE(own);
  }
}

TEST_F(EngineTest, ARoutineThatThrowsEndsAloneAndIsReported) {
  Probe& failing = AddProbe("failing");
  Probe& sound = AddProbe();
  // Following an empty link throws, here in the middle of the routine.
  failing.StartRoutine(failing.Script([] { Link<Object>()->Destroy(); }));
  sound.StartRoutine(sound.Script([] {}));
  trace.clear();

  EXPECT_THROW(game.Step(), std::runtime_error);
  game.Step(2);
  EXPECT_THAT(App().LastFailure(), ::testing::HasSubstr("failing"));
  // Only the sound probe gets there: the exception left the step, but the other routine goes on in
  // the steps after it.
  EXPECT_EQ(std::ranges::count(trace, "went on"), 1);
}

TEST_F(EngineTest, OnlyKeptObjectsAndTheirListenersOutliveAScene) {
  App().AddScene(1, [](Object&) {});
  const Link<Probe> kept = AddProbe(), dropped = AddProbe();
  App().KeepAcrossScenes(kept->Self());
  Event event;
  int calls = 0;
  // The amounts differ so that the sum tells who was called: 1 for the kept one alone, 10 for the
  // dropped one, 11 for both.
  event.AddListener(*kept, [&] { calls += 1; });
  event.AddListener(*dropped, [&] { calls += 10; });

  App().LoadScene(1);
  game.Step();
  event.Invoke();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
