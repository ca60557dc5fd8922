/*
 * Starts the built program from shell scripts, each in an empty temporary folder, and judges it by
 * its exit code, what it prints and the files it leaves. The first test covers starts that must
 * fail before there is a window. The other two need a display, keep the program running in the
 * background and follow its progress through its log, since a script can't look inside it.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

#include "driver/TemporaryFolder.h"
#include "platform/Files.h"

// These run the real program, and the last a real window: ./test provides the display.

namespace commonwood {
namespace {

using ::testing::HasSubstr;

// The exit code is -1 if the shell didn't end by itself, for example after a signal.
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
    // The character is kept as an int so that EOF stays distinct from every byte.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }

  driver::TemporaryFolder folder;
};

TEST_F(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLine) {
  // The copies called "alone" run from the temporary folder, away from the assets beside the real
  // program. The last case brings the assets along and removes a single table.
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
    // Exactly one line end also rules out a second message after the complaint.
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

TEST_F(ProgramTest, TheRealWindowTakesANicknameAndQuitsQuietly) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  // Keys sent before the window listens are lost, so the name is typed again each second until the
  // log shows it. The pattern allows text before Robin for that reason. If the program dies
  // meanwhile, the script leaves with 3 instead of looping. At the end timeout passes the kill on
  // to the program and returns its exit code.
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
  // The language came from LANGUAGE=de alone, as no setting was made by hand.
  EXPECT_THAT(platform::ReadFile(folder / "data/settings.json").value_or(""), HasSubstr("German"));
  EXPECT_THAT(platform::ReadFile(folder / "data/commonwood.log").value_or(""),
              ::testing::Not(HasSubstr(" failed: ")));
}

// Two games on one folder would each write their whole save over the other's.
TEST_F(ProgramTest, ASecondGameOnAFolderInUseIsSentAwayUntilTheFirstEndsEvenByAKill) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  // The function up waits up to 600 times 0.1 seconds for the log to hold the given number of
  // first pictures; the third game's is the second, as the refused one never gets that far. $first
  // is the process of timeout, so the game is its child, found by pgrep. Kill -9 leaves the game
  // no chance to tidy up, so the folder must become free by the process ending alone.
  const Outcome outcome = Run(R"sh(
    data=$XDG_DATA_HOME/commonwood/127.0.0.1_1 options='--window 832x468 --server ws://127.0.0.1:1'
    up() {
      for _ in $(seq 600); do
        [ "$(grep -cs 'The first picture is up' "$data/commonwood.log")" = "$1" ] && return
        sleep 0.1
      done
      false
    }
    timeout 200 "$game" --seed 1 $options & first=$!
    up 1 || exit 3
    timeout 30 "$game" --seed 2 $options 2>second.err; echo "the second ended with $?"
    kill -0 $first && echo "the first plays on"
    kill -9 "$(pgrep -P $first)"; wait $first
    timeout 200 "$game" --seed 3 $options & third=$!
    up 2 && echo "the third is up"
    kill $third; wait $third)sh");
  // One string for both lines, so that nothing else may be printed between the refusal and the
  // sign that the first game lives.
  EXPECT_THAT(outcome.output, HasSubstr("the second ended with 1\nthe first plays on\n"));
  EXPECT_THAT(outcome.output, HasSubstr("the third is up\n"));

  const std::filesystem::path data = folder / "commonwood/127.0.0.1_1";
  const std::string said = platform::ReadFile(folder / "second.err").value_or("");
  EXPECT_THAT(said, HasSubstr(fmt::format("another Commonwood is using {}", data.string())));
  EXPECT_THAT(said, HasSubstr("--data-dir"));
  EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;

  const std::string log = platform::ReadFile(data / "commonwood.log").value_or("");
  EXPECT_THAT(log, HasSubstr("starts with the seed 1\n"));
  // The game sent away must not write to the log of the one that holds the folder.
  EXPECT_THAT(log, ::testing::Not(HasSubstr("starts with the seed 2\n")));
  EXPECT_THAT(log, HasSubstr("starts with the seed 3\n"));
}

}  // namespace
}  // namespace commonwood
