#include "presentation/JokerDecision.h"

#include "board/OrderCards.h"
#include "board/PlayerController.h"
#include "match/MainController.h"
#include "rules/Game.h"

namespace commonwood {

bool JokerDecision::Excludes(const CardFaces& selected, cardItem item) {
  if (std::ranges::any_of(selected, &CardFace::IsJoker)) return false;
  return std::ranges::count(selected, item, &CardFace::item) % 2 == 1;
}

void JokerDecision::OnEnable() {
  Game& game = *Hub().gameController;
  game.hand->DisableItems();

  const CardFaces selected = game.SelectedFaces();
  const auto hasSlot = [&game](cardItem item) { return game.GetPlaceHolderCount(ItemToPiece(item)) > 0; };
  const bool hasBlossom = Hub().playerController->GetPlayer().reserve.Blossoms() > 0;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const cardItem item = kPlaceableItems[i];
    options[i]->SetActive(hasSlot(item) && !Excludes(selected, item) && (item != cardItem::flower || hasBlossom));
  }
  Log("No temenos una carta de flor seleccionada: {} {} {}", hasSlot(cardItem::flower),
      !Excludes(selected, cardItem::flower), hasBlossom);
  noOptions->SetActive(std::ranges::none_of(options, [](const auto& option) { return option->IsActive(); }));
}

}  // namespace commonwood
