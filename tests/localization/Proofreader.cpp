/*
 * Hooks the game's after-frame callback, so that a text is checked without the test asking for it.
 * Each frame, Watch walks the object tree and collects texts that have rested long enough; Read
 * then shows them in every language at the current size and in German at each listed shape, Check
 * measures them, and Report fails the test once per text and fault. Reading steps the game itself,
 * so the `still` flag keeps the callback from starting a second reading inside the first.
 * Language, screen and frame time are put back afterwards.
 */
#include "localization/Proofreader.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/render/Composition.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "localization/LanguageFile.h"
#include "localization/Translate.h"
#include "localization/localizeUIText.h"
#include "menus/LanguageSelection.h"
#include "platform/Strings.h"

namespace commonwood {
namespace {

constexpr Vec2 kShapes[] = {{1024, 768}, {1280, 720}, {1440, 900}, {2160, 1080}, {2436, 1125}, {3840, 2160}};
/// In the interface's units.
constexpr float kSmallestLegible = 11;
/// A text that moves by no more pixels than this in a frame is at rest.
constexpr float kSway = 1;
constexpr int kFramesAtRest = 4;
/// Seconds in a frame while the game is held still.
constexpr float kStill = 1e-5F;

// An overhang of up to Canvas::Scale() on any side still counts as held.
bool Holds(const Rect& outer, const Rect& inner) {
  const Rect room = outer.Grown(Canvas::Scale());
  return room.Contains(inner.min) && room.Contains(inner.max);
}

// The object itself counts too. The climb ends with false at the missing parent above the root.
bool Scrolls(const Object* object) {
  return object && ((object->rect && object->rect->clips) || Scrolls(object->Parent()));
}

/// A number, a date, an id or a name.
bool NeedsNoTranslation(const Text& text) {
  // The whole text has to match, so "12:30" and "Anna2" pass. So does a lone capitalised word,
  // which is why Identify searches the English wordings before it asks here.
  static const std::regex kPlain(
      fmt::format(R"([^a-z]*|\S+ \d+, \d+ \d+:\d+|[Bb]ot.\d|{}|[A-Z][a-z]+\d?)", Proofreader::kNickname));
  return text.Self().GetAbove<LanguageSelection>() || std::regex_match(text.text, kPlain);
}

}  // namespace

// Maps each English wording back to its key, with the nickname filled in as the game would show
// it. A text with a name in it is therefore recognised only if that player is called kNickname. Of
// rows with the same English, the last one stays.
Proofreader::Proofreader(driver::Driver& game) : game(game), table(LanguageFile()) {
  for (const auto& row : LanguageRows()) {
    keyOfEnglish[platform::ReplaceAll(table.Lookup("English", row[0]), "%P%", kNickname)] = row[0];
  }
  game.afterFrame = [this] { Watch(); };
}

// The callback captures `this`, so it has to go before the proofreader does, and the game has to
// outlive both.
Proofreader::~Proofreader() { game.afterFrame = nullptr; }

void Proofreader::Look(const std::string& name) {
  game.Run(0.8F);
  SavePictures(name);
}

void Proofreader::Glimpse(const std::string& name, const Action& cause) {
  const float frameSeconds = std::exchange(game.options.frameSeconds, kStill);
  cause();
  // A text is counted once a frame and read at its fourth, so five steps leave one over.
  game.Step(kFramesAtRest + 1);
  SavePictures(name);
  game.options.frameSeconds = frameSeconds;
}

void Proofreader::SavePictures(const std::string& name) {
  const char* wish = std::getenv("PROOFS");
  std::istringstream proofs(wish ? wish : "");
  std::string folder, language;
  proofs >> folder;
  // Ends at the first incomplete group of language, width and height. With PROOFS unset that is
  // the first one, and nothing is saved.
  for (Vec2 size; proofs >> language >> size.x >> size.y;) {
    HoldingStill([&] {
      Show(language, size);
      game.Screenshot(fmt::format("{}/{}-{}-{}.png", folder, language, size.x, name));
    });
  }
}

void Proofreader::Watch() {
  // Show steps the game, which calls back here; without `still`, a reading would start itself
  // again.
  if (still || !Translate::instance || !Translate::instance->isInit) return;
  std::vector<Sighting> fresh;
  Gather(App().Root(), fresh);
  if (fresh.empty()) return;

  // The interface is scaled as a whole, so a text's fit depends on the language alone.
  HoldingStill([&] {
    for (const Language& language : kLanguages) Read(fresh, language.name, game.screen.size);
    for (const Vec2 shape : kShapes) Read(fresh, "German", shape);
  });
}

void Proofreader::Gather(Object& object, std::vector<Sighting>& fresh) {
  // Skips the children as well, so a panel that is fading in isn't read until its opacity reaches
  // 0.3.
  if (!object.IsShown() || object.opacity < 0.3F) return;
  for (const auto& child : object.OwnedChildren()) Gather(*child, fresh);
  Text* text = object.rect ? object.Get<Text>() : nullptr;
  if (!text || text->text.empty()) return;

  // One key may have several boxes.
  const Sighting sighting = Identify(*text);
  // The same key in a box of another width or font size is read again. Texts that need no
  // translation share "verbatim", so a counter going from 3 to 4 in one box is read once.
  const std::string identity = fmt::format("{}|{}|{}|{}", object.Parent()->name, object.rect->size.x,
                                           text->fontSize, sighting.key.empty() ? "verbatim" : sighting.key);
  if (read.contains(identity)) return;
  const Rect place = ScreenRectOf(object);
  Stay& stay = stays[text];
  // Compares with the corner of the frame before, not with where the text started. A jump sets the
  // count to 0, and the increment below makes that frame the first at rest.
  if (glm::distance(std::exchange(stay.corner, place.min), place.min) > kSway) stay.frames = 0;
  if (!place.Overlaps({{0, 0}, ScreenSize()}) || ++stay.frames < kFramesAtRest) return;
  stays.erase(text);
  read.insert(identity);
  fresh.push_back(sighting);
}

// A key that the text follows comes first, then an English wording written by code. What is left
// becomes its own key, so that Check can report the missing row, or gets an empty key if it needs
// no translation.
Proofreader::Sighting Proofreader::Identify(Text& text) const {
  const auto* localized = text.Self().Get<localizeUIText>();
  const bool follows = localized && localized->IsLive();
  if (follows && table.Has("English", localized->id)) return {text, localized->id};
  const auto known = keyOfEnglish.find(text.text);
  if (known != keyOfEnglish.end()) return {text, known->second, true};
  return {text, !follows && NeedsNoTranslation(text) ? "" : text.text};
}

void Proofreader::Read(const std::vector<Sighting>& sightings, std::string_view language, Vec2 screenSize) {
  Show(language, screenSize);
  for (const Sighting& sighting : sightings) {
    // The frames that Show steps may have hidden or destroyed a text since it was gathered.
    if (!sighting.text || !sighting.text->Self().IsShown()) continue;
    if (!sighting.translatedOnce) {
      Check(sighting);
      continue;
    }
    // Nothing rewrites such a text when the language changes, so its translation is put in for the
    // check and taken out again.
    const std::string was = std::exchange(sighting.text->text, Translate::Text(sighting.key, kNickname));
    Check(sighting);
    sighting.text->text = was;
  }
}

void Proofreader::Check(const Sighting& sighting) {
  Text& text = *sighting.text;
  Object& object = text.Self();
  const Rect place = ScreenRectOf(object);
  if (!sighting.key.empty() && !table.Has("English", sighting.key)) return Report(sighting, "has no row");
  const auto* localized = object.Get<localizeUIText>();
  if (localized && localized->IsLive() && !sighting.translatedOnce &&
      text.text != Translate::Text(sighting.key, localized->name)) {
    Report(sighting, "isn't translated");
  }
  if (text.MissingGlyphs() > 0) Report(sighting, "lacks a glyph");
  if (text.Overflows()) Report(sighting, "overflows its box");
  if (text.FittedSize() < kSmallestLegible) Report(sighting, "is too small to read");

  if (const Panel* sheet = object.GetAbove<Panel>(); sheet && !Holds(ScreenRectOf(sheet->Self()), place)) {
    Report(sighting, "sticks out of its panel");
  }
  // Stops below a clipping ancestor, since scrolled content may lie beyond the screen. Containers
  // between the text and its panels aren't measured.
  for (Object* above = &object; above->rect && !Scrolls(above->Parent()); above = above->Parent()) {
    const bool visible = above == &object || above->Get<Panel>();
    if (visible && !Holds({{0, 0}, ScreenSize()}, ScreenRectOf(*above)))
      Report(sighting, "leaves the screen");
  }
}

void Proofreader::Report(const Sighting& sighting, std::string_view fault) {
  // A text that fails alike at several shapes is reported for the first one only; its translation
  // is another text and is reported by itself.
  if (!reported.insert(fmt::format("{} {}", sighting.text->text, fault)).second) return;
  ADD_FAILURE() << fmt::format("\"{}\" on {} {} ({}, {} x {})", sighting.text->text,
                               sighting.text->Self().Parent()->name, fault, Translate::instance->language,
                               ScreenSize().x, ScreenSize().y);
}

void Proofreader::HoldingStill(const Action& work) {
  const std::string language = Translate::instance->language;
  const Vec2 screenSize = game.screen.size;
  const float frameSeconds = std::exchange(game.options.frameSeconds, kStill);
  still = true;
  work();
  // The frames that restore the language and screen also call Watch, so `still` is lowered only
  // after them.
  Show(language, screenSize);
  still = false;
  game.options.frameSeconds = frameSeconds;
}

void Proofreader::Show(std::string_view language, Vec2 screenSize) {
  Translate::instance->language = language;
  game.screen.size = screenSize;
  // What places itself by others needs a frame more.
  game.Step(2);
}

}  // namespace commonwood
