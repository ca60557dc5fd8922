// Whole friend matches by clicks: a process for each device, and the real server.

#include <gtest/gtest.h>

#include "driver/ChildProcess.h"
#include "platform/Files.h"

namespace {

struct Scenario {
  const char* name;
  std::vector<std::string> options;
};

// GoogleTest finds this by argument-dependent lookup and prints the scenario's name instead of its
// bytes.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

class FriendMatch : public testing::TestWithParam<Scenario> {};

// The matches are played by a separate program. Its exit status is the verdict, and the one line
// read from it only explains a failure.
TEST_P(FriendMatch, EndsWithTheSameResultOnEveryDevice) {
  std::vector<std::string> command = GetParam().options;
  // The program goes in front of its options: {"--humans=2"} becomes {".../commonwood-autoplay",
  // "--humans=2"}.
  command.insert(command.begin(), platform::ProgramFolder() / "commonwood-autoplay");
  driver::ChildProcess autoplay(command);
  const std::string report = autoplay.ReadLine(std::chrono::minutes(14));
  EXPECT_EQ(autoplay.Wait(), 0) << report;
}

// The faults range from none, through one kind at a time, to all of kill, restart and delay
// together; the last two scenarios also pass --abandon-after.
INSTANTIATE_TEST_SUITE_P(
    Online, FriendMatch,
    testing::Values(Scenario{"TwoFriends", {"--humans=2"}},
                    Scenario{"ThreeFriendsAndABot", {"--humans=3", "--seats=4"}},
                    Scenario{"DevicesKilled", {"--humans=2", "--seats=3", "--faults=kill"}},
                    Scenario{"ServerKilled", {"--humans=2", "--seats=3", "--faults=restart"}},
                    Scenario{"EventsLateAndDoubled", {"--humans=3", "--faults=delay"}},
                    Scenario{"AllThreeAtOnce", {"--humans=2", "--faults=kill,restart,delay"}},
                    Scenario{"GuestGone", {"--humans=2", "--faults=guest", "--abandon-after=30"}},
                    Scenario{"OwnerGone", {"--humans=3", "--faults=owner,delay", "--abandon-after=30"}}));

}  // namespace
