/*
 * Checks files, locks, settings, packages and locale names against the real system. Tests that
 * need files make a temporary folder of their own, so they share none. Failures are brought about
 * for real, by a killed child process, a lowered size limit or a path that runs through something
 * that is no folder. They are then judged by the error told and by what is left on the disk.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "driver/TemporaryFolder.h"
#include "platform/Assets.h"
#include "platform/Desktop.h"
#include "platform/FileLock.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

/// Writes `file` over and over in a child process, and kills it in the middle of a write.
void KillWhileWriting(const fs::path& file) {
  const pid_t writer = fork();
  if (writer == 0) {
    // The child never leaves this loop, so it can't run on into the test. A write of 8 MiB (8 <<
    // 20 = 8,388,608 bytes) lasts long enough for the parent to catch its draft.
    for (;;) static_cast<void>(ReplaceFile(file, std::string(std::size_t{8} << 20, 'x')));
  }
  // Gives up after 10,000 sleeps of 500 microseconds, at least 5 seconds. The child is killed
  // either way, so the caller has to check that a draft was really left.
  for (int tries = 0; tries < 10'000; ++tries) {
    const auto names = Names(file.parent_path());
    if (std::ranges::any_of(names, [](const std::string& name) { return name.starts_with("save.new-"); }))
      break;
    usleep(500);
  }
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
}

TEST(Files, AWriteRemovesTheDraftsOfItsFileThatCanNoLongerBeFinished) {
  const driver::TemporaryFolder folder;
  KillWhileWriting(folder / "save");
  ASSERT_THAT(Names(folder.Path()), testing::Contains(testing::StartsWith("save.new-")))
      << "no write was cut";

  // Not drafts of "save", and one that a living writer holds.
  const std::vector<std::string> others = {"save.new-AbC12",   "save.new-AbC1234",
                                           "save.new-AbC12.",  "other.new-AbC123",
                                           "xsave.new-AbC123", "save.slot0.unreadable.new-AbC123",
                                           "save.new-Held01"};
  for (const std::string& name : others) ASSERT_TRUE(ReplaceFile(folder / name, "draft"));
  // The flock belongs to this one opening of the file, so it also stands against a second opening
  // within the same process. It has to last until the write to "save" is over.
  const int held = open((folder / "save.new-Held01").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  ASSERT_TRUE(ReplaceFile(folder / "save.new-AbC123", "left by a kill"));

  ASSERT_TRUE(ReplaceFile(folder / "save", "new"));
  close(held);
  // The write takes away the killed child's draft and AbC123, which has six letters or digits and
  // no lock. Endings of five or seven characters, one with a dot, drafts of other files and the
  // locked one stay: seven names, and "save" makes eight.
  std::set<std::string> expected(others.begin(), others.end());
  expected.insert("save");
  EXPECT_EQ(Names(folder.Path()), expected);
  EXPECT_EQ(ReadFile(folder / "save"), "new");
}

// Permissions would not stop root, so the failures come from what is in the way: a plain file used
// as a folder, and a folder where the file should go.
TEST(Files, AFailedWriteIsToldWithItsCauseEvenToRoot) {
  const driver::TemporaryFolder folder;
  ASSERT_TRUE(ReplaceFile(folder / "file", "a file"));
  fs::create_directory(folder / "folder");
  std::vector<std::pair<fs::path, std::error_code>> heard;
  const WriteFailureTap tap(
      [&](const fs::path& file, std::error_code error) { heard.emplace_back(file, error); });

  EXPECT_FALSE(ReplaceFile(folder / "file" / "save", "x"));
  EXPECT_FALSE(ReplaceFile(folder / "folder", "x"));
  EXPECT_TRUE(ReplaceFile(folder / "save", "x"));
  EXPECT_THAT(heard, testing::ElementsAre(testing::Pair(folder / "file" / "save", std::errc::not_a_directory),
                                          testing::Pair(folder / "folder", std::errc::is_a_directory)));

  // The log can't stop the game: it goes to the terminal, and the game tells why.
  EXPECT_EQ(LogToFile(folder / "file" / "commonwood.log"), std::errc::not_a_directory);
  EXPECT_EQ(LogToFile(folder / "commonwood.log"), std::error_code());
  Log("still heard");
  EXPECT_THAT(ReadFile(folder / "commonwood.log").value_or(""), testing::HasSubstr("still heard"));
}

TEST(Files, AWriteThatFailsHalfwayIsReportedAndKeepsTheOldFile) {
  const driver::TemporaryFolder folder;
  ASSERT_TRUE(ReplaceFile(folder / "save", "old"));

  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Of the 1000 bytes written below, 100 fit. The hard limit keeps its value, because without
  // privileges it could not be raised again.
  const rlimit fullDisk{100, before.rlim_max};
  // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, it leaves the
  // write to fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  const bool written = ReplaceFile(folder / "save", std::string(1000, 'x'));
  // Restored before anything is reported, as the limit holds for whatever file this process
  // writes, redirected test output included.
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFile(folder / "save"), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(FileLock, KeepsOthersOffUntilItsProcessEndsEvenByAKill) {
  const driver::TemporaryFolder folder;
  const fs::path file = folder / "lock";
  int told[2];
  ASSERT_EQ(pipe(told), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const FileLock lock(file);
    const char held = lock.Held() ? 'y' : 'n';
    static_cast<void>(write(told[1], &held, 1));
    // Ends the child after 60 seconds if the parent leaves the test early and never kills it.
    alarm(60);
    for (;;) pause();
  }
  char held = 0;
  // Blocks until the child has tried for the lock, so the checks below can't run ahead of it.
  ASSERT_EQ(read(told[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  EXPECT_TRUE(FileLock(file).HeldElsewhere());

  kill(holder, SIGKILL);
  // kill only sends the signal; the lock is sure to be free once the process has ended.
  waitpid(holder, nullptr, 0);
  const FileLock after(file);
  EXPECT_TRUE(after.Held());
  EXPECT_TRUE(FileLock(file).HeldElsewhere()) << "a second lock in one process must not share the first";

  // One that can't be had at all is not one that somebody else holds.
  const FileLock nowhere("/dev/null/lock");
  EXPECT_FALSE(nowhere.Held());
  EXPECT_FALSE(nowhere.HeldElsewhere());
  EXPECT_EQ(nowhere.Failure(), std::errc::not_a_directory);
  close(told[0]);
  close(told[1]);
}

TEST(Settings, SurviveARestartAndNeverOverwriteAnUnreadableFile) {
  const driver::TemporaryFolder folder;
  // The first is sound JSON with a number where text is wanted, the second is cut short. The
  // second round finds the name "settings.unreadable" taken and moves on to "-2".
  for (const char* damaged : {R"({"Language": 7})", R"({"Langu)"}) {
    ASSERT_TRUE(ReplaceFile(folder / "settings", damaged));
    Settings settings(folder / "settings");
    EXPECT_EQ(settings.Get("Language", "none"), "none");
    EXPECT_TRUE(settings.Set("Language", "Greek"));
    // Read by a second object while the first still lives, so Set must already have written the
    // file.
    EXPECT_EQ(Settings(folder / "settings").Get("Language"), "Greek");
  }
  EXPECT_EQ(ReadFile(folder / "settings.unreadable"), R"({"Language": 7})");
  EXPECT_EQ(ReadFile(folder / "settings.unreadable-2"), R"({"Langu)");
}

TEST(Package, RefusesWhatIsNoZipFile) {
  const driver::TemporaryFolder folder;
  ASSERT_TRUE(ReplaceFile(folder / "cards", "PK but not quite"));
  EXPECT_THROW(Package(folder / "cards"), AssetError);
  EXPECT_THROW(Package(folder / "absent"), AssetError);
}

TEST(Desktop, NamesTheLanguageOfALocale) {
  EXPECT_EQ(LanguageOfLocale("de_AT.UTF-8"), "German");
  EXPECT_EQ(LanguageOfLocale("zh_TW.UTF-8"), "ChineseTraditional");
  EXPECT_EQ(LanguageOfLocale("zh_CN"), "Chinese");
  // "kok" begins with "ko", the code of Korean, so two matching letters must not be enough.
  EXPECT_EQ(LanguageOfLocale("kok_IN"), "Unknown");
}

}  // namespace
}  // namespace platform
