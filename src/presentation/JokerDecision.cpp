/*
 * Each time the chooser is enabled, it takes the current play from the rules and offers the items
 * that the tree has room for and the selected cards do not exclude. If none is left, a message
 * replaces the explanation.
 */
#include "presentation/JokerDecision.h"

#include "board/cards/OrderCards.h"
#include "engine/ui/Text.h"
#include "localization/Translate.h"
#include "match/MainController.h"
#include "rules/Game.h"

namespace commonwood {

void JokerDecision::OnEnable() {
  Game& game = *Hub().gameController;
  game.hand->DisableItems();

  const Playability play = game.CurrentPlay();
  for (std::size_t i = 0; i < options.size(); ++i) {
    const cardItem item = kPlaceableItems[i];
    // Options and kPlaceableItems share the index, so both must keep the same order and length.
    options[i]->SetActive(play.room.Takes(item) && !Excludes(play.selected, item));
    if (i < earnings.size()) earnings[i]->text = std::to_string(game.PiecesAs(item));
  }
  Log("No temenos una carta de flor seleccionada: {} {} {}", play.room.flower > 0,
      !Excludes(play.selected, cardItem::flower), play.room.blossoms > 0);
  // Reads the active flags that the loop has just set, so it has to follow it.
  const bool none = std::ranges::none_of(options, [](const auto& option) { return option->IsActive(); });
  const int cards = static_cast<int>(play.selected.size());
  noOptions->SetActive(none);
  noOptions->Get<Text>()->text =
      ForCount(cards, "The tree has no room for a piece that this card could earn."_tr,
               "The tree has no room for a piece that these cards could earn."_tr);
  if (!explanation) return;
  explanation->Self().SetActive(!none);
  explanation->text = ForCount(
      cards, "Your card will count as the piece you choose. The number shows how many you get to place."_tr,
      "Your cards will count as the piece you choose. The number shows how many you get to place."_tr);
}

}  // namespace commonwood
