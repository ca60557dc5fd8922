#pragma once

#include "Prelude.h"

namespace commonwood {

class FXLauncher;

/// What the four spirits' panels share. The interface shows one when its figure is used; the player
/// chooses, the spirit casts, and only then is the gift given.
class SpiritPanel : public Component {
 public:
  /// Plays once the panel has closed, so it must not lie inside it.
  Link<FXLauncher> cast;

  void OnEnable() final;

 protected:
  virtual void Open() = 0;
  virtual void Give() = 0;
  /// Whether the gift can bring the finish button back.
  virtual bool MayFinish() const { return true; }
  /// Once the player can go on placing.
  virtual void OnResumed() {}

  void Cast();
  void CloseAndCast();

 private:
  void ResumePlacing() const;
};

}  // namespace commonwood
