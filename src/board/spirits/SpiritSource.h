#pragma once

#include "board/spirits/SpiritPanel.h"

namespace commonwood {

class CardUI;

/// The pegee's panel: the player keeps one of several cards from the deck, and the others are discarded.
class SpiritSource : public SpiritPanel {
 public:
  std::vector<Link<CardUI>> cards;
  /// The chosen one.
  Link<CardUI> c;

  void Selected(CardUI& card);

 private:
  void Open() override;
  void Give() override;
};

}  // namespace commonwood
