/*
 * Translates the neighbouring Text when enabled, and tries again at a later enabling if the table
 * had not loaded yet.
 */
#include "localization/localizeTextMesh.h"

#include "engine/ui/Text.h"
#include "localization/Translate.h"

namespace commonwood {

void localizeTextMesh::OnEnable() {
  if (isLocalized || !Translate::instance) return;
  const Link<Text> text = Self().Get<Text>();
  if (const std::optional<std::string> translation = Translate::instance->Localize(text->text)) {
    text->text = *translation;
    isLocalized = true;
  }
}

}  // namespace commonwood
