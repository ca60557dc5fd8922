#include "presentation/DinamicText.h"

#include <charconv>

#include "engine/ui/Text.h"
#include "match/MainController.h"
#include "presentation/LabelLocator.h"
#include "rules/Game.h"

namespace commonwood {

void DinamicText::SetText(const std::string& middle, bool reset) {
  Self().SetActive(true);
  text->text = msg1 + middle + msg2;

  int pieces = 0;
  const char* end = middle.data() + middle.size();
  const auto [stop, error] = std::from_chars(middle.data(), end, pieces);
  if (!label || error != std::errc() || stop != end) return;

  label->Self().SetActive(pieces > 0);
  if (pieces > 0) {
    label->Locate(reset);
  } else {
    Hub().gameController->DisablePlaceHolders();
  }
}

bool DinamicText::GetCommonColor() const { return label->CommonColor(); }

void DinamicText::SetCommonColor(bool v) { label->SetCommonColor(v); }

bool DinamicText::IsSelected() const { return label->IsSelected(); }

}  // namespace commonwood
