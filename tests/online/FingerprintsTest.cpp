// What the conductor of a friend match makes of the devices' lines about the match's records.

#include "autoplay/Fingerprints.h"

#include <gmock/gmock.h>

namespace autoplay {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

void HearAll(Fingerprints& fingerprints, std::initializer_list<const char*> lines) {
  for (const char* line : lines) EXPECT_TRUE(fingerprints.Hear(line)) << line;
}

// A kept turn that wins or draws the match starts no further turn: its record comes as the last, to every
// device, and that is how the turn comes.
TEST(Fingerprints, KeptTurnThatEndsTheMatchComesAsTheLastRecord) {
  Fingerprints fingerprints;
  HearAll(fingerprints,
          {"turn 40 00000000000000aa", "kept 41 00000000000000bb", "final 41 00000000000000bb"});
  EXPECT_EQ(fingerprints.Hear("final 41 00000000000000bb"), 41);
  EXPECT_NO_THROW(fingerprints.CheckKeptCame());
  EXPECT_EQ(fingerprints.Hear("result Anna wins at version 41"), std::nullopt);
}

TEST(Fingerprints, EveryDeviceTellsOfTheSameRecordAtAVersion) {
  {
    Fingerprints fingerprints;
    HearAll(fingerprints, {"final 41 00000000000000bb"});
    EXPECT_THAT([&] { fingerprints.Hear("final 41 00000000000000cc"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("version 41 came as another")));
  }
  {
    Fingerprints fingerprints;
    HearAll(fingerprints, {"kept 41 00000000000000bb"});
    EXPECT_THAT([&] { fingerprints.Hear("final 41 00000000000000cc"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("version 41 came as another")));
  }
  {
    Fingerprints fingerprints;
    HearAll(fingerprints, {"turn 41 00000000000000bb"});
    EXPECT_THAT([&] { fingerprints.Hear("kept 41 00000000000000cc"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("version 41 was kept as another")));
  }
  // Neither a turn of another version nor the end of the match at another brings the kept one.
  Fingerprints fingerprints;
  HearAll(fingerprints,
          {"kept 41 00000000000000bb", "turn 42 00000000000000cc", "final 43 00000000000000dd"});
  EXPECT_THAT([&] { fingerprints.CheckKeptCame(); },
              ThrowsMessage<std::runtime_error>(HasSubstr("version 41 never came")));
  // The device has gone for good, and the seat's new player played that turn instead.
  fingerprints.ForgetKept(41);
  EXPECT_NO_THROW(fingerprints.CheckKeptCame());
}

}  // namespace
}  // namespace autoplay
