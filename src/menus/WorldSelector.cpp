#include "menus/WorldSelector.h"

#include <algorithm>
#include "content/RegionLoader.h"
#include "engine/ui/Text.h"
#include "match/MainController.h"
#include "menus/MenuGuiController.h"

namespace commonwood {

// Read anew at every showing, because an invitation or a saved match may have changed the region since.
void WorldSelector::OnEnable() {
  list = Hub().regionLoader->regionsId();
  for (const std::string& id : list) Log("{}", id);
  initial = static_cast<std::size_t>(std::ranges::find(list, Hub().region) - list.begin());
  TurnTo(initial);
}

void WorldSelector::TurnTo(std::size_t position) {
  pos = position % list.size();
  Hub().UpdateRegion(list[pos]);
  nombre->text = Hub().loaders->nombre;
  tree->text = Hub().loaders->tree;
}

void WorldSelector::Back() {
  TurnTo(initial);
  const bool online = !Menu().solo;
  Menu().ToMainMenu();
  if (online) Menu().toWorldSelection(false);
}

void WorldSelector::Continue() {
  if (std::ranges::count(allowed, static_cast<WorldType>(pos)) > 0) Menu().ContinueFromWorldSelection();
}

}  // namespace commonwood
