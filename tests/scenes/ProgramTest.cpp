#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

#include "driver/TemporaryFolder.h"
#include "platform/Files.h"

// These run the real program, and the last a real window: ./test provides the display.

namespace commonwood {
namespace {

using ::testing::HasSubstr;

struct Outcome {
  int exitCode;
  std::string output;
};

class ProgramTest : public ::testing::Test {
 protected:
  /// Runs a shell script in an empty folder, with the program's path in $game.
  Outcome Run(const std::string& script) const {
    // The graphics driver is unloaded before the leak check, which then can't tell whose its memory was.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    const std::string command =
        fmt::format("cd '{0}'; export XDG_DATA_HOME='{0}' game='{1}'; ({2}) 2>&1", folder.Path().string(),
                    (platform::ProgramFolder() / "commonwood").string(), script);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }

  driver::TemporaryFolder folder;
};

TEST_F(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"\"$game\" --frobnicate", "--frobnicate"},
      {"\"$game\" --seed many", "--seed"},
      {"\"$game\" --window 12x", "--window"},
      {"\"$game\" --server http://example.invalid", "--server"},
      {"\"$game\" --data-dir /dev/null/save", "/dev/null/save"},
      {"env -u DISPLAY -u WAYLAND_DISPLAY \"$game\"", "no display"},
      {"cp \"$game\" alone; ./alone", "missing asset"},
      {"cp \"$game\" alone; cp -r \"${game%/*}/assets\" .; rm assets/tables/cards.json; ./alone",
       "cards.json"},
  };
  for (const auto& [script, complaint] : cases) {
    const Outcome outcome = Run(script);
    EXPECT_EQ(outcome.exitCode, 1) << script;
    EXPECT_THAT(outcome.output, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

TEST_F(ProgramTest, TheRealWindowTakesANicknameAndQuitsQuietly) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  const Outcome outcome = Run(R"(
    LANGUAGE=de timeout 200 "$game" --data-dir data --window 1280x720 --server ws://127.0.0.1:1 & pid=$!
    until grep -qs 'guardando nickname: .*Robin' data/commonwood.log; do
      kill -0 $pid || exit 3
      xdotool mousemove 40 400 search --name '^Commonwood$' windowfocus type Robin >/dev/null 2>&1
      xdotool key Return
      sleep 1
    done
    kill $pid; wait $pid)");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.output, "");
  EXPECT_THAT(platform::ReadFile(folder / "data/settings.json").value_or(""), HasSubstr("German"));
  EXPECT_THAT(platform::ReadFile(folder / "data/commonwood.log").value_or(""),
              ::testing::Not(HasSubstr(" failed: ")));
}

}  // namespace
}  // namespace commonwood
