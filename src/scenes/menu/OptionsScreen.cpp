/*
 * Builds the options screen, whose two pages share one screen object and take turns on it, and the
 * language chooser, which the login uses too. AddOptions creates the Options component, hands it
 * to the controller and names the pages. ShowOptions finds the pages again by those names, so it
 * can be called only after AddOptions. The settings' labels and slider are linked to the
 * component, which thereby reaches them later.
 */
#include <algorithm>
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/MainController.h"
#include "menus/LanguageSelection.h"
#include "menus/Options.h"
#include "menus/controls/HideOnPC.h"
#include "menus/controls/OpenURL.h"
#include "scenes/menu/Screens.h"

namespace commonwood::kit {

namespace {

// The order must match OptionsPage, whose value is the index: Friends is 1 and gives
// "FriendsPage". AddOptions names the pages from the same array.
constexpr const char* kPageNames[] = {"SettingsPage", "FriendsPage"};

std::vector<LanguageSelection::Entry> Languages() {
  // The first string is the language's key and also gives the name of its picture; the second is
  // what the player reads, in the language's own tongue, so that it can be found whichever
  // language is on.
  static constexpr std::pair<const char*, const char*> kOwnNames[] = {
      {"English", "English"},
      {"Spanish", "Español"},
      {"French", "Français"},
      {"German", "Deutsch"},
      {"Italian", "Italiano"},
      {"Portuguese", "Português"},
      {"Dutch", "Nederlands"},
      {"Polish", "Polski"},
      {"Russian", "Русский"},
      {"Greek", "Ελληνικά"},
      {"Hebrew", "עברית"},
      {"Vietnamese", "Tiếng Việt"},
      {"Korean", "한국어"},
      {"Japanese", "日本語"},
      {"ChineseSimplified", "简体中文"},
      {"ChineseTraditional", "繁體中文"},
  };
  std::vector<LanguageSelection::Entry> entries;
  for (const auto& [lang, ownName] : kOwnNames) {
    std::string file = lang;
    // The pictures have lowercase names, so "ChineseSimplified" loads
    // art/languages/chinesesimplified.svg. The letter is taken as unsigned because tolower is
    // undefined for negative values other than EOF.
    std::ranges::transform(file, file.begin(), [](unsigned char letter) { return std::tolower(letter); });
    entries.push_back({lang, ownName, Picture::Load("art/languages/" + file + ".svg")});
  }
  return entries;
}

// The name grows into the spare room and so pushes the controls to the far end of the strip.
Widget Setting(const std::string& icon, std::string name, Widgets controls) {
  return Strip({Icon(icon, 28, kLeafGreen),
                Label(std::move(name)).Size(110, 56).FontSize(18).TextAlign(Align::Start).Grow()},
               76)
      .Holding(std::move(controls));
}

Widget SettingsPage(Options& options) {
  // Sits on the options' own object, so the reference that the button's callbacks keep lasts as
  // long as the screen does.
  const OpenURL& webPage = options.Self().Add<OpenURL>();
  return SideSheet(
      "Options"_tr, [] { Menu().ToMainMenu(); },
      {
          Setting("sound", "Volume"_tr,
                  {
                      SliderBar(10, [&options](float v) { options.SetMusic(v); })
                          .Named("VolumeSlider")
                          .Width(202)
                          .Into(options.sounds),
                      Verbatim().Size(64, 36).TextAlign(Align::End).Into(options.soundText),
                  }),
          Setting("globe", "Language"_tr, {LanguageChooser()}),
          Setting("person", "Nickname"_tr, {Verbatim().Size(276, 36).Into(options.nicknameOne)}),
          Setting("friends", "Player ID"_tr,
                  {Verbatim().Size(172, 36).Into(options.FriendIdOne), CopyIdButton()})
              .With(ShownWhen([] { return !Hub().friendId.empty(); })),
          PlainButton("Sign in or out"_tr, [] { Menu().Sign(); })
              .Named("SignButton")
              .With(Adding<HideOnPC>()),
          PlainButton("Visit our web page"_tr, [&webPage] { webPage.Click(); }).With(ShownWhen([&webPage] {
            return !webPage.url.empty();
          })),
      });
}

}  // namespace

// The row is described empty, as its parts need the LanguageSelection that is added when the row
// is built. They are then added in the order in which they stand. Each call makes a chooser with a
// component and a list of its own, so the login and the options don't share one.
Widget LanguageChooser() {
  return Row({}).Named("LanguageChooser").Spacing(6).With([](Object& self) {
    auto& chooser = self.Add<LanguageSelection>();
    chooser.languages = Languages();
    IconButton(
        "left", [&chooser] { chooser.Prev(); }, kPaperShade)
        .Named("PreviousLanguage")
        .Size(44, 44)
        .AddTo(self);
    Art({}, {52, 36}).Into(chooser.flag).AddTo(self);
    Verbatim().Size(118, 36).TextAlign(Align::Start).Into(chooser.ownName).AddTo(self);
    IconButton(
        "right", [&chooser] { chooser.Next(); }, kPaperShade)
        .Named("NextLanguage")
        .Size(44, 44)
        .AddTo(self);
  });
}

void ShowOptions(OptionsPage page) {
  for (const char* name : kPageNames) {
    // This compares pointers and not text, which works because both sides come from the same
    // array. One page is switched on and the other off.
    Menu().options->Self().Find(name)->SetActive(name == kPageNames[static_cast<int>(page)]);
  }
  // Comes after the switch, so that the page from the last visit isn't seen first.
  Menu().ShowScreen(MenuGuiController::kOptions);
}

void AddOptions(const MenuStage& stage) {
  Object& screen = stage.AddScreen(MenuGuiController::kOptions, "OptionsScreen");
  auto& options = screen.Add<Options>();
  // The other screens reach the options through this link, so it is set before any of them is
  // built.
  stage.gui.options = options;
  SettingsPage(options).Named(kPageNames[0]).AddTo(screen);
  FriendsPage(options).Named(kPageNames[1]).AddTo(screen);
  // The id may arrive while the screen is open.
  EachFrame([&options](Object&) { options.ShowIdentity(); })(screen);
}

}  // namespace commonwood::kit
