#include "presentation/JokerDecision.h"

#include "board/cards/OrderCards.h"
#include "match/MainController.h"
#include "rules/Game.h"

namespace commonwood {

void JokerDecision::OnEnable() {
  Game& game = *Hub().gameController;
  game.hand->DisableItems();

  const Playability play = game.CurrentPlay();
  for (std::size_t i = 0; i < options.size(); ++i) {
    const cardItem item = kPlaceableItems[i];
    options[i]->SetActive(play.room.Takes(item) && !Excludes(play.selected, item));
  }
  Log("No temenos una carta de flor seleccionada: {} {} {}", play.room.flower > 0,
      !Excludes(play.selected, cardItem::flower), play.room.blossoms > 0);
  noOptions->SetActive(std::ranges::none_of(options, [](const auto& option) { return option->IsActive(); }));
}

}  // namespace commonwood
