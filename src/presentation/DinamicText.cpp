/*
 * Writes the framed text and, where its middle is a number, lets that number decide between
 * showing the chooser and disabling the placeholders.
 */
#include "presentation/DinamicText.h"

#include "engine/ui/Text.h"
#include "match/MainController.h"
#include "platform/Strings.h"
#include "presentation/LabelLocator.h"
#include "rules/Game.h"

namespace commonwood {

void DinamicText::SetText(const std::string& middle, bool reset) {
  Self().SetActive(true);
  text->text = msg1 + middle + msg2;

  // A middle that doesn't parse changes only the text, so the chooser and the placeholders stay as
  // they were.
  const std::optional<int> pieces = platform::ParseNumber<int>(middle);
  if (!label || !pieces) return;

  label->Self().SetActive(*pieces > 0);
  if (*pieces > 0) {
    label->Locate(reset);
  } else {
    Hub().gameController->DisablePlaceHolders();
  }
}

bool DinamicText::GetCommonColor() const { return label->CommonColor(); }

void DinamicText::SetCommonColor(bool v) { label->SetCommonColor(v); }

bool DinamicText::IsSelected() const { return label->IsSelected(); }

}  // namespace commonwood
