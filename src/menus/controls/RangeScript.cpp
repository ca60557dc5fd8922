/*
 * Turns the slider's value into the hub's level and shows it: 1, 2 and 3 become 4, 5 and 6, and
 * anything else becomes -1, shown as "off".
 */
#include "menus/controls/RangeScript.h"

#include "engine/ui/Text.h"
#include "match/MainController.h"

namespace commonwood {

void RangeScript::UpdateText(float v) {
  Hub().level = v == 1 || v == 2 || v == 3 ? static_cast<int>(v) + 3 : -1;
  ShowLevel();
}

void RangeScript::ShowLevel() const { text->text = Hub().level == -1 ? "off" : std::to_string(Hub().level); }

}  // namespace commonwood
