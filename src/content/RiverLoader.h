#pragma once

#include <string>
#include <vector>

#include "Prelude.h"
#include "board/Vocabulary.h"
#include "content/Lookup.h"
#include "engine/render/Picture.h"

namespace commonwood {

struct RiverItem {
  cardItem id = cardItem::branch;
  Picture image;
};

struct RiverSpirit {
  cardSpirit id = cardSpirit::none;
  Picture image;  ///< Empty for a card without a spirit.
};

struct RiverData {
  std::string id;
  RiverItem item;
  RiverSpirit spirit;
};

/// The emblems of the cards in the river. What such a card means is the card table's business.
struct RiverLoader {
  std::vector<RiverData> rivers;

  const RiverData* GetRiver(const std::string& id) const { return FirstWith(rivers, &RiverData::id, id); }
};

}  // namespace commonwood
