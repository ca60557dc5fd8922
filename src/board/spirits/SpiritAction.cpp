/*
 * Hands each kind of spirit action over to its own call on the in-game interface; the arguments
 * `id` and `nombre` go unused. `MakeSpiritAction` chooses the class from a kind's name.
 */
#include "board/spirits/SpiritAction.h"

#include "match/MainController.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"

namespace commonwood {

void SpiritAction_Branch::DoAction(const std::string& /*id*/, const std::string& /*nombre*/) {
  Hub().GamegUIController->BranchSpirit();
}

void SpiritAction_Item::DoAction(const std::string& /*id*/, const std::string& /*nombre*/) {
  Hub().GamegUIController->ItemSpirit();
}

bool SpiritAction_Item::CanActivate() const {
  const Game& game = *Hub().gameController;
  // With 2 placeholders, a `toGrow` of 1 leaves room for one more piece, while 2 doesn't. A joker
  // in `game.item` rules the action out whatever the count.
  return game.item != cardItem::joker && game.toGrow < game.GetPlaceHolderCount();
}

void SpiritAction_River::DoAction(const std::string& /*id*/, const std::string& /*nombre*/) {
  Hub().GamegUIController->RiverSpirit();
}

void SpiritAction_Source::DoAction(const std::string& /*id*/, const std::string& /*nombre*/) {
  Hub().GamegUIController->SourceSpirit();
}

std::shared_ptr<SpiritAction> MakeSpiritAction(std::string_view kind) {
  // Names are compared exactly, so "branch" gives null. A new kind needs its own line here.
  if (kind == "Branch") return std::make_shared<SpiritAction_Branch>();
  if (kind == "Item") return std::make_shared<SpiritAction_Item>();
  if (kind == "River") return std::make_shared<SpiritAction_River>();
  if (kind == "Source") return std::make_shared<SpiritAction_Source>();
  return nullptr;
}

}  // namespace commonwood
