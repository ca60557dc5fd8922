#pragma once

namespace commonwood {

/// The numbers of the effects in every region's sound table.
enum SoundId : int {
  kSoundCard,
  kSoundRefusal,
  kSoundDrag,
  kSoundPlace,
  kSoundGrow,
  kSoundSpirit,
  kSoundYourTurn,
  kSoundWin,
  kSoundLose,
  kSoundDraw,
  kSoundCount,
};

}  // namespace commonwood
