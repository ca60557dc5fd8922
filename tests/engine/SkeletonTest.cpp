/*
 * Checks how animation clips turn into joint poses over time, and that damaged rig files are
 * refused with a message that names the file. The first part uses a skeleton built in code, the
 * second writes small JSON files and loads them through the asset folder. That folder is a setting
 * of the whole process, so the fixture puts it back.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "driver/TemporaryFolder.h"
#include "engine/animation/AnimationState.h"
#include "platform/Assets.h"

namespace engine {
namespace {

Skeleton Arm() {
  using enum Timeline::Property;
  Skeleton arm;
  arm.joints.resize(1);
  // Turns evenly from 0 to 90 in two seconds, so one second into the clip is 45. The other clip
  // stays at 10.
  arm.clips["raise"] = {2, {{0, Turn, {{0, {0, 0}}, {2, {90, 0}}}}}};
  arm.clips["tilt"] = {1, {{0, Turn, {{0, {10, 0}}}}}};
  return arm;
}

float TurnAfter(AnimationState& state, float seconds) {
  std::array<JointPose, 1> poses;
  state.Advance(seconds);
  state.Pose(poses);
  return poses[0].turn;
}

TEST(Skeleton, ClipsHoldOrLoopAndTracksAddUp) {
  const Skeleton arm = Arm();
  AnimationState state(arm);
  state.SetAnimation(0, "raise", false)->timeScale = 2;
  // Half a second at double speed is one second of the clip. Five more run past its end, where it
  // holds at 90.
  EXPECT_FLOAT_EQ(TurnAfter(state, 0.5f), 45);
  EXPECT_FLOAT_EQ(TurnAfter(state, 5), 90);

  state.SetAnimation(0, "raise", true);
  EXPECT_FLOAT_EQ(TurnAfter(state, 0), 90) << "a new clip takes over without a jump";
  // Three seconds into a looping clip of two is one second into its second round. The double speed
  // belonged to the earlier entry and is gone.
  EXPECT_FLOAT_EQ(TurnAfter(state, 3), 45);

  state.SetAnimation(1, "tilt", true);
  EXPECT_FALSE(state.SetAnimation(1, "unknown", true));
  // 45 from track 0 and 10 from track 1. The unknown clip was refused and left the tilt in place.
  EXPECT_FLOAT_EQ(TurnAfter(state, 0), 55);
}

class DamagedRig : public testing::Test {
 protected:
  DamagedRig() { platform::UseAssetFolder(folder.Path()); }
  ~DamagedRig() override { platform::UseAssetFolder(shipped); }

  std::string Complaint(const std::string& joints, const std::string& clips) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before Load reads it.
    std::ofstream(folder / "rig.json") << R"({"clips": ["clips.json"], "joints": )" << joints << "}";
    std::ofstream(folder / "clips.json") << R"({"c": {"duration": 1, "joints": )" << clips << "}}";
    try {
      Skeleton::Load("rig.json");
    } catch (const platform::AssetError& error) {
      return error.what();
    }
    return "";
  }

  // Initialised before the constructor's body changes the folder, so it keeps the one to go back
  // to.
  const std::filesystem::path shipped = platform::AssetFolder();
  driver::TemporaryFolder folder;
};

TEST_F(DamagedRig, IsRefusedWithTheFileNamed) {
  const std::string joint = R"([{"name": "a", "at": [0, 0]}])";
  // The sound rig comes first, to show that the later complaints are due to the damage alone.
  EXPECT_EQ(Complaint(joint, R"({"a": {"turn": [[0, 1]]}})"), "");
  EXPECT_EQ(Complaint(joint, R"({"b": {"turn": [[0, 1]]}})"), "clips.json: no joint b");
  EXPECT_EQ(Complaint(joint, R"({"a": {"turn": []}})"), "clips.json: turn needs keys in order of time");
  EXPECT_EQ(Complaint(R"([{"name": "a", "parent": "a", "at": [0, 0]}])", "{}"),
            "rig.json: a hangs from a loop of joints");
}

}  // namespace
}  // namespace engine
