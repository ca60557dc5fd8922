#pragma once

#include "board/spirits/SpiritPanel.h"

namespace commonwood {

/// The naiad's panel: stays while the player draws one card from the river.
class SpiritRiver : public SpiritPanel {
 public:
  void OnDisable() override;

 private:
  void Open() override;
  void Give() override;
};

}  // namespace commonwood
