#include <gtest/gtest.h>

#include <cstdlib>

#include "driver/Driver.h"

namespace driver {
namespace {

namespace fs = std::filesystem;

// A process that is killed can't clear its temporary folder away, so a driver given a folder makes none.
TEST(DriverTest, MakesATemporaryFolderOnlyWhenGivenNoneAndTakesItAway) {
  const TemporaryFolder data, temporary;
  const std::string before = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  setenv("TMPDIR", temporary.Path().c_str(), 1);

  fs::path own;
  {
    const Driver given({.dataFolder = data / "device"});
    EXPECT_TRUE(fs::is_empty(temporary.Path()));
    EXPECT_TRUE(fs::is_directory(data / "device"));
  }
  {
    const Driver ownFolder;
    own = ownFolder.options.dataFolder;
    EXPECT_EQ(own.parent_path(), temporary.Path());
    EXPECT_TRUE(fs::is_directory(own));
  }
  EXPECT_FALSE(fs::exists(own));
  EXPECT_TRUE(fs::is_empty(temporary.Path()));

  before.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", before.c_str(), 1);
}

}  // namespace
}  // namespace driver
