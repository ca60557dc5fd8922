#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "driver/TemporaryFolder.h"
#include "platform/Assets.h"
#include "platform/Desktop.h"
#include "platform/Settings.h"

namespace platform {
namespace {

TEST(Files, AWriteThatFailsHalfwayIsReportedAndKeepsTheOldFile) {
  const driver::TemporaryFolder folder;
  ASSERT_TRUE(ReplaceFile(folder / "save", "old"));

  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const rlimit fullDisk{100, before.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  const bool written = ReplaceFile(folder / "save", std::string(1000, 'x'));
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFile(folder / "save"), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Settings, SurviveARestartAndNeverOverwriteAnUnreadableFile) {
  const driver::TemporaryFolder folder;
  for (const char* damaged : {R"({"Language": 7})", R"({"Langu)"}) {
    ASSERT_TRUE(ReplaceFile(folder / "settings", damaged));
    Settings settings(folder / "settings");
    EXPECT_EQ(settings.Get("Language", "none"), "none");
    EXPECT_TRUE(settings.Set("Language", "Greek"));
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
  EXPECT_EQ(LanguageOfLocale("kok_IN"), "Unknown");
}

}  // namespace
}  // namespace platform
