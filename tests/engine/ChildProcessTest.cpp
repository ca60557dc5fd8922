// The conductor of a friend match stops the server and lets it go on, and must tell that from its end.

#include <gmock/gmock.h>

#include <thread>

#include "driver/ChildProcess.h"

namespace driver {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// Polls for about ten seconds at most, 1000 times 10 ms. It asks HasEnded and not Wait, so that a
// test can look at the child before it is waited for.
bool EndsSoon(const ChildProcess& child) {
  for (int i = 0; i < 1000 && !child.HasEnded(); ++i) std::this_thread::sleep_for(10ms);
  return child.HasEnded();
}

// Repeated 200 times because the signals take effect in their own time, and a wrong answer may
// come only in some rounds.
TEST(ChildProcessTest, AStoppedChildHasNotEnded) {
  ChildProcess child({"sleep", "60"});
  for (int round = 0; round < 200; ++round) {
    child.Pause();
    ASSERT_FALSE(child.HasEnded()) << "stopped, round " << round;
    ASSERT_EQ(child.Describe(), "stopped, not ended") << "round " << round;
    child.Continue();
    ASSERT_FALSE(child.HasEnded()) << "going on, round " << round;
    // It may not yet have been woken.
    ASSERT_THAT(child.Describe(), AnyOf("running", "stopped, not ended")) << "round " << round;
  }
  // Stop gives -1 for a child ended by a signal, as Wait does in the cases below.
  EXPECT_EQ(child.Stop(SIGKILL), -1);
}

struct Ending {
  // Becomes part of the test's name, so it may hold only letters and digits.
  const char* name;
  std::vector<std::string> command;
  // Brings the end about. It does nothing for a command that ends by itself.
  std::function<void(ChildProcess&)> end;
  int code;
  std::string told;
};

// GoogleTest finds this by its name and prints the parameter with it, instead of its bytes.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class ChildProcessEnding : public TestWithParam<Ending> {};

// Before it is waited for, when a report is made, and after.
TEST_P(ChildProcessEnding, IsToldAsItWas) {
  const Ending& ending = GetParam();
  ChildProcess child(ending.command);
  ending.end(child);
  ASSERT_TRUE(EndsSoon(child));
  EXPECT_EQ(child.Describe(), ending.told);
  EXPECT_EQ(child.Wait(), ending.code);
  EXPECT_TRUE(child.HasEnded());
  // The same words as before Wait: collecting the exit status must not lose how the child ended.
  EXPECT_EQ(child.Describe(), ending.told);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ChildProcessEnding,
    Values(Ending{"ExitCode", {"sh", "-c", "exit 3"}, [](ChildProcess&) {}, 3, "exited with code 3"},
           Ending{"Signal",
                  {"sleep", "60"},
                  [](ChildProcess& child) { child.Signal(SIGTERM); },
                  -1,
                  fmt::format("ended by signal {} ({})", SIGTERM, strsignal(SIGTERM))},
           Ending{"KilledWhileStopped",
                  {"sleep", "60"},
                  [](ChildProcess& child) {
                    // SIGKILL ends even a stopped process, so no Continue is needed. SIGTERM would
                    // stay pending until the child went on.
                    child.Pause();
                    child.Signal(SIGKILL);
                  },
                  -1,
                  fmt::format("ended by signal {} ({})", SIGKILL, strsignal(SIGKILL))}),
    [](const TestParamInfo<Ending>& info) { return info.param.name; });

}  // namespace
}  // namespace driver
