#include "board/cards/CardGR.h"

#include "content/Region.h"
#include "match/MainController.h"

namespace commonwood {
namespace {

/// Beyond the last place of any hand.
constexpr int kFrontPlace = 100;

}  // namespace

void CardGR::Init(const std::string& id, Object& card) {
  const CardData& record = *Hub().loaders->cardLoader.GetCard(id);
  ShowEmblems(record.item.image, record.spirit.image);
  if (BG) BG->picture = record.fondo.image;
  Card->picture = record.complete;
  Follow(card);
}

void CardGR::UpdateFrame() {
  CardGraphic::UpdateFrame();
  Frame2->color = FrameColor();
}

void CardGR::UpdateOrderInLayer(int position) {
  place = position;
  Stack();
}

// The card under the pointer comes to the front to be read. A selected one goes back into the fan, where it
// hides no neighbour.
void CardGR::Stack() const {
  const int order = 2 * (IsBig() && !ShowsSelected() ? kFrontPlace : place);
  if (Card->order == order + 1) return;
  for (SpriteRenderer* sprite : Self().GetAllBelow<SpriteRenderer>()) sprite->order = order;
  Card->order = order + 1;
}

}  // namespace commonwood
