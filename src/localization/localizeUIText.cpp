/*
 * Compares the Text with what was last written there: a difference means a new key, while a new
 * name or language translates the old key again.
 */
#include "localization/localizeUIText.h"

#include "localization/Translate.h"

namespace commonwood {

void localizeUIText::SetKey(const std::string& key) {
  if (key == id) return;
  Self().Get<Text>()->text = key;
  isLocalized = false;
  Localize();
}

void localizeUIText::Localize() {
  if (!text) text = Self().Get<Text>();
  const Translate* translate = Translate::instance.Get();
  const bool ready = translate && translate->isInit;
  const bool sameKey = isLocalized && text->text == last;
  if (sameKey && name == lastName && (!ready || txt == translate->language)) return;

  // Without a table the key is shown, but still with its name filled in.
  if (!sameKey) id = text->text;
  text->text = last = Translate::Text(id, name);
  lastName = name;
  isLocalized = true;
  // `txt` is not updated here, so the first call after the table loads sees another language and
  // translates `id` again.
  if (!ready) return;

  txt = translate->language;
  text->font = translate->gameFont;
  if (const Language* language = FindLanguage(txt)) text->language = language->code;
}

}  // namespace commonwood
