#pragma once

#include "board/spirits/SpiritPanel.h"

namespace commonwood {

/// The dryad's panel: announces one more piece, and closes by itself.
class SpiritItem : public SpiritPanel {
 public:
  /// The panel stays for half of this.
  float timeToDismiss = 4;

 private:
  void Open() override { StartRoutine(ConfirmSoon()); }
  void Give() override;
  void OnResumed() override;
  Routine ConfirmSoon();
};

}  // namespace commonwood
