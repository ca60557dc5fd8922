/*
 * Defines the themed widgets as recipes: a function returns a Widget loaded with steps, and no
 * object exists until the recipe is built. The private helpers hold what the widgets share: flows,
 * sheets, lettering and the make-up of a pressable control. Steps run in the order they were
 * chained, so a helper's own steps come first, and what is chained after it can adjust the parts
 * it added.
 */
#include "scenes/kit/Kit.h"

#include "engine/ui/ScrollList.h"
#include "localization/localizeUIText.h"
#include "scenes/kit/ButtonLook.h"

namespace commonwood::kit {
namespace {

constexpr float kSpacing = 12;
constexpr float kDiscSize = 46;
constexpr Color kShadow = Color::Hex(0x14241c, 0.32F);
constexpr Color kOutline = Color::Hex(0x8a6b4f, 0.28F);

// The flow is set in the first step, because Spacing, Padding and Aligned change an existing flow
// and can't create one.
Widget Lined(std::string name, Flow::Axis axis, Widgets children) {
  return Widget(std::move(name))
      .With([axis](Object& self) {
        self.rect->flow = Flow{.axis = axis, .spacing = kSpacing, .fitWidth = true, .fitHeight = true};
      })
      .Holding(std::move(children));
}

/// A panel that stands off what lies behind it and stops the pointer.
Panel& AddSheet(Object& self, Color color, float radius, float shadow) {
  auto& panel = self.Add<Panel>(color, radius);
  panel.shadow = shadow;
  panel.shadowColor = kShadow;
  panel.raycastTarget = true;
  return panel;
}

Widget Lettering(std::string text, float size, Color ink) {
  return Widget("Text").With([=](Object& self) {
    auto& lettering = self.Add<Text>(text, size, ink);
    // Fitting is the default; a Width or Height chained later turns it off for that side.
    lettering.fitWidth = lettering.fitHeight = true;
  });
}

Widget Translated(std::string key, float size, Color ink) {
  return Lettering(std::move(key), size, ink).With([](Object& self) { self.Add<localizeUIText>(); });
}

// `Control` has to be something that Get<Button> finds, because ButtonLook fetches the button that
// way when it is enabled; Toggle serves as well. The steps that `widget` already carries run
// first, so its content is built before the panel and the control are added.
template <class Control>
Widget Pressable(Widget widget, Color face, float radius, Action onClick) {
  return std::move(widget).With([=](Object& self) {
    Panel& panel = AddSheet(self, face, radius, 4);
    panel.border = 1;
    panel.borderColor = kOutline;
    self.Add<Control>().onClick = onClick;
    self.Add<ButtonLook>(face);
  });
}

Widget TextButton(const std::string& key, Action onClick, const std::string& icon, Color face) {
  constexpr float kIconSize = 24, kMargin = 16;
  // With an icon at one end, the text keeps to the middle of what is left.
  const float iconRoom = icon.empty() ? 0 : kIconSize + 4;
  // With an icon, iconRoom is 28, so the label is inset by 16 + 14 = 30 on both sides and then
  // moved 14 to the right. On a button 260 wide it covers 44 to 244, which leaves 4 after the icon
  // (16 to 40) and the usual margin of 16 at the right.
  Widgets content{Label(key).Stretch({kMargin + iconRoom / 2, 3}).With([iconRoom](Object& self) {
    // This has to follow Stretch, which sets the position to zero.
    self.rect->position.x = iconRoom / 2;
    self.Get<Text>()->leastScale = 0.65F;
  })};
  if (!icon.empty()) content.push_back(Icon(icon, kIconSize).At(kLeft, {kMargin, 0}));
  return Pressable<Button>(Widget(key).Size(kButtonSize.x, kButtonSize.y).Holding(std::move(content)), face,
                           kRound, std::move(onClick));
}

Widget Tile(std::string name, Widgets content) {
  return Column(std::move(content)).Named(std::move(name)).Spacing(6).Padding(12, 10);
}

}  // namespace

Widget Row(Widgets children) { return Lined("Row", Flow::kRow, std::move(children)); }

Widget Column(Widgets children) { return Lined("Column", Flow::kColumn, std::move(children)); }

Widget Layer(std::string name, Widgets children) {
  return Widget(std::move(name)).Stretch().Holding(std::move(children));
}

// Square, so that it serves in a row and in a column alike.
Widget Gap(float size) { return Widget("Gap").Size(size, size); }

Widget Box(Color color, float radius) {
  return Widget("Box").With([=](Object& self) { self.Add<Panel>(color, radius); });
}

Widget Paper(Widgets children) {
  return Column(std::move(children)).Named("Paper").Spacing(14).Padding(30, 24).With([](Object& self) {
    AddSheet(self, kPaper, kCornerRadius, 10).shadowOffset.y = 5;
  });
}

Widget Pill(Widgets children) {
  return Row(std::move(children)).Named("Pill").Spacing(10).Padding(20, 9).With([](Object& self) {
    // AddSheet makes its panel stop the pointer, so the pill has to turn that off again.
    AddSheet(self, kDeepGreen, kRound, 4).raycastTarget = false;
  });
}

Widget Modal(std::string name, Widget dialog) {
  // The dimming box and the dialog ease in, and the box lets the pointer through in any case. The
  // clear panel on the layer itself has no such delay, so it stops clicks from the moment the
  // modal is shown. An offset of {0, 0} makes the box fade without sliding, which would bare an
  // edge of the screen.
  return Layer(std::move(name), {Box(Color::Hex(0x12261e, 0.5F), 0).Stretch().Appearing({0, 0}),
                                 std::move(dialog).At(kCentre).Appearing()})
      .With([](Object& self) { self.Add<Panel>(kClear).raycastTarget = true; })
      .Hidden();
}

Widget List(Vec2 size, Link<Object>& rows) {
  // The list clips its content, so the rows are padded by kShadowRoom to keep their shadows from
  // being cut off at the edges.
  constexpr float kThumbWidth = 5, kShadowRoom = 8;
  return Widget("List").Size(size.x, size.y).With([&rows](Object& self) {
    self.rect->clips = true;
    // An invisible panel gives the pointer something to hit between the rows as well.
    self.Add<Panel>(kClear).raycastTarget = true;
    auto& list = self.Add<ScrollList>();
    Column({})
        .Named("Rows")
        .At(kTop)
        .Width(0)
        .Spacing(8)
        .Padding(kShadowRoom, kShadowRoom)
        .Into(rows)
        .AddTo(self);
    // AddTo has just filled `rows`, so it can be used here. At(kTop) put both anchors at the
    // middle; moving them to 0 and 1 makes the column span the list, and the width of 0 then means
    // no more and no less than that span. The height still follows the rows.
    rows->rect->anchorMin.x = 0;
    rows->rect->anchorMax.x = 1;
    list.content = rows;
    Box(kSoftInk.WithAlpha(0.5F), kRound).At(kTopRight).Width(kThumbWidth).Into(list.thumb).AddTo(self);
  });
}

Widget Heading(std::string key) { return Translated(std::move(key), kHeadingSize, kDeepGreen); }

Widget Label(std::string key) { return Translated(std::move(key), kTextSize, kInk); }

Widget Note(std::string key) {
  return Translated(std::move(key), kNoteSize, kSoftInk).Tune<Text>([](Text& text) {
    text.leastScale = 0.75F;
  });
}

Widget Verbatim(std::string text) { return Lettering(std::move(text), kTextSize, kInk); }

Widget Art(Picture picture, Vec2 size) {
  return Widget("Picture").Size(size.x, size.y).With([picture = std::move(picture)](Object& self) {
    self.Add<Image>(picture);
  });
}

Widget Icon(const std::string& name, float size, Color color) {
  return Art(Picture::Load("art/icons/" + name + ".svg"), Vec2(size))
      .Named("Icon")
      .Tune<Image>([color](Image& image) { image.color = color; });
}

Widget PrimaryButton(std::string key, Action onClick, const std::string& icon) {
  return TextButton(key, std::move(onClick), icon, kAccent);
}

Widget PlainButton(std::string key, Action onClick, const std::string& icon) {
  return TextButton(key, std::move(onClick), icon, kPaper);
}

Widget IconButton(const std::string& icon, Action onClick, Color face) {
  // The icon's colour follows the face: ink on kPaper, paper on kDeepGreen.
  return Pressable<Button>(Widget(icon).Size(kDiscSize, kDiscSize).Holding({Icon(icon, 26, InkOn(face))}),
                           face, kRound, std::move(onClick));
}

Widget TileButton(std::string name, Widgets content, Action onClick, Color face) {
  return Pressable<Button>(Tile(std::move(name), std::move(content)), face, 14, std::move(onClick));
}

Widget Choice(std::string name, Widgets content) {
  // The click action is empty, as the choice lives in the toggle's isOn. Pressable's step has run
  // by the time of the one below, so both parts it fetches exist. Setting onFace is what makes
  // ButtonLook heed isOn.
  return Pressable<Toggle>(Tile(std::move(name), std::move(content)), kPaper, 14, {}).With([](Object& self) {
    self.Get<Toggle>()->exclusive = true;
    self.Get<ButtonLook>()->onFace = kAccent;
  });
}

Widget SliderBar(float maxValue, std::function<void(float)> onChange) {
  constexpr float kHeight = 44, kHandleSize = 28, kTrackHeight = 10;
  return Widget("Slider").Size(kButtonSize.x, kHeight).With([=](Object& self) {
    // The clear panel takes the pointer over the full height of 44, not just on the track, which
    // is 10 high.
    self.Add<Panel>(kClear).raycastTarget = true;
    auto& slider = self.Add<Slider>();
    slider.maxValue = maxValue;
    slider.wholeNumbers = true;
    slider.onValueChanged = onChange;
    const auto knob = [](Object& handle) {
      Panel& panel = AddSheet(handle, kAccent, kRound, 3);
      panel.border = 3;
      panel.borderColor = kWhite;
    };
    // The inset is 14 at the ends, half a handle, so the handle stays within the widget at both
    // extremes; above and below it is (44 - 10) / 2 = 17. A slider 260 wide has a track of 232.
    // Into refers to members of the slider added above, which is sound because AddTo builds at
    // once, within this step.
    Box(Color::Hex(0xd9cba9), kRound)
        .Stretch({kHandleSize / 2, (kHeight - kTrackHeight) / 2})
        .Into(slider.track)
        .Holding({Box(kDeepGreen, kRound).Stretch().Into(slider.fill),
                  Widget("Handle").Size(kHandleSize, kHandleSize).With(knob).Into(slider.handle)})
        .AddTo(self);
  });
}

Widget Field(std::string hintKey, std::size_t characterLimit) {
  return Widget("Field").Size(kButtonSize.x, kButtonSize.y).With([=](Object& self) {
    auto& well = self.Add<Panel>(Color::Hex(0xfffdf6), 12);
    well.border = 2;
    well.borderColor = Color::Hex(0xc9b892);
    auto& field = self.Add<InputField>();
    field.color = kInk;
    field.padding = 16;
    field.selectionColor = kAccent.WithAlpha(0.4F);
    field.characterLimit = characterLimit;
    // The hint is inset by the field's padding plus 4, so 20 at the sides. The padding has to be
    // set before this line reads it.
    Label(hintKey)
        .Stretch({field.padding + 4, 4})
        .TextAlign(Align::Start)
        .Ink(kSoftInk.WithAlpha(0.6F))
        .Into(field.placeholder)
        .AddTo(self);
  });
}

}  // namespace commonwood::kit
