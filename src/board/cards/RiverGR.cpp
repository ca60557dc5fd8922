/*
 * Looks up a river card's record by id, shows its item and spirit images, and makes the picture
 * follow the card object.
 */
#include "board/cards/RiverGR.h"

#include "content/Region.h"
#include "match/MainController.h"

namespace commonwood {

void RiverGR::Init(const std::string& id, Object& card) {
  const RiverData& record = *Hub().loaders->riverLoader.GetRiver(id);
  ShowEmblems(record.item.image, record.spirit.image);
  Follow(card);
}

}  // namespace commonwood
