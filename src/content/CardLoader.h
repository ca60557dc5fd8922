#pragma once

#include <string>
#include <vector>

#include "Prelude.h"
#include "board/Vocabulary.h"
#include "content/Lookup.h"
#include "engine/render/Picture.h"

namespace commonwood {

struct CardItem {
  cardItem id = cardItem::branch;
  Picture image;
  TipoPieza tipo = TipoPieza::branch;  ///< The piece it places; `trunk`, which no slot takes, for none.
};

struct CardSpirit {
  cardSpirit id = cardSpirit::none;
  Picture image;  ///< Empty for a card without a spirit.
};

struct CardBackground {
  std::string id;
  Picture image;
  Picture imageGUI;
};

struct CardData {
  std::string id;
  CardItem item;
  CardSpirit spirit;
  CardBackground fondo;
  Picture complete;  ///< The whole face.
};

/// What each kind of card carries, and its pictures.
struct CardLoader {
  std::vector<CardData> cards;

  const CardData* GetCard(const std::string& id) const { return FirstWith(cards, &CardData::id, id); }
};

}  // namespace commonwood
