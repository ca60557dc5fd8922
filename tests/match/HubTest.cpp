/*
 * Tests that a second hub gives way to the first, and that asking for an unknown region changes
 * nothing but the log.
 */
#include <gmock/gmock.h>

#include "content/Region.h"
#include "driver/GameDriver.h"
#include "driver/LogCapture.h"
#include "match/MainController.h"

namespace commonwood {
namespace {

TEST(Hub, ASecondOneRemovesItself) {
  driver::GameDriver app;
  app.ToMainMenu();
  MainController* first = &Hub();
  // A Link turns false once its component is gone, which the last check relies on.
  const Link<MainController> second =
      app.Build([](Object& self) { self.Add<MainController>(); }).Get<MainController>();
  app.Step(2);
  EXPECT_EQ(MainController::Instance, first);
  EXPECT_FALSE(second);
}

TEST(Hub, RefusesARegionThatDoesNotExist) {
  driver::GameDriver app;
  app.ToMainMenu();
  const driver::LogCapture log;
  // A valid region comes first, so there is a known one to fall back on.
  Hub().UpdateRegion("Region_001");
  Hub().UpdateRegion("../Region_007");
  EXPECT_TRUE(log.Contains("no region"));
  EXPECT_EQ(Hub().loaders->id, "Region_001");
  EXPECT_EQ(Hub().GetWorld(), "world2");
}

}  // namespace
}  // namespace commonwood
