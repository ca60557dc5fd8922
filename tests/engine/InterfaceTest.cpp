/*
 * Builds widgets on a canvas in a driven game, feeds them pointer, key and text input, and checks
 * where they lie and what they do. Show puts a widget on the screen and lets the game run before a
 * test touches it, and Link variables filled by Into give the test the live parts. Input goes in
 * through the driver's helpers, or is pushed to the screen directly where a test needs control
 * over what arrives together.
 */
#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "engine/input/Collider.h"
#include "engine/render/Composition.h"
#include "scenes/kit/Kit.h"

namespace commonwood::kit {
namespace {

class InterfaceTest : public ::testing::Test {
 protected:
  Object& Show(const Widget& widget) {
    Object& shown = widget.AddTo(AddScreenCanvas(App().SceneRoot(), "Canvas", 0));
    game.Run(0.5F);
    return shown;
  }

  // Control must be let go afterwards, or the next key would count as a chord as well.
  void Chord(Key key) {
    game.screen.Push(KeyInput{Key::Control, true});
    game.Press(key);
    game.screen.Push(KeyInput{Key::Control, false});
  }

  driver::Driver game;
};

TEST_F(InterfaceTest, AnchorsAndFlowsFollowTheWindow) {
  Show(Row({Box(kInk).Size(100, 40), Box(kInk).Named("Grows").Grow().Fill(), Box(kInk).Size(50, 10).Hidden()})
           .Width(400)
           .Spacing(20)
           .At(kBottomRight, {-10, -10}));
  // The row is 400 wide and ends 10 short of the corner of a 1280 by 720 window, so it spans 870
  // to 1270. The first box and one gap take 120, which starts this one at 990. The hidden box
  // takes neither width nor gap, and Fill gives the height of the tallest, 40.
  EXPECT_EQ(ScreenRectOf(*game.Find("Grows")), (Rect{{990, 670}, {1270, 710}}));
  game.screen.size = {2560, 1920};
  // Everything doubles, as 2560 is twice 1280. The height has grown by more, but the smaller ratio
  // counts. No step is run in between, so the rectangle must follow the window at once.
  EXPECT_EQ(ScreenRectOf(*game.Find("Grows")), (Rect{{1980, 1820}, {2540, 1900}}));
}

TEST_F(InterfaceTest, TextWrapsThenShrinksThenReportsOverflow) {
  const std::string sentence = "The river is refilled from the deck";
  Link<Text> wrapped, shrunk, crammed;
  Show(Column({Verbatim(sentence).Width(150).Into(wrapped), Verbatim(sentence).Size(300, 26).Into(shrunk),
               Verbatim(sentence).Size(80, 20).Into(crammed)}));
  // With only a width given, the text keeps its size and grows downwards. A height as well makes
  // it shrink, and when even that isn't enough it reports the overflow.
  EXPECT_GT(ScreenRectOf(wrapped->Self()).Size().y, 3 * kTextSize);
  EXPECT_EQ(wrapped->FittedSize(), kTextSize);
  EXPECT_LT(shrunk->FittedSize(), kTextSize);
  EXPECT_FALSE(shrunk->Overflows());
  EXPECT_TRUE(crammed->Overflows());
}

TEST_F(InterfaceTest, TwoClicksNeverLandInOneFrame) {
  std::vector<std::int64_t> frames;
  Show(PrimaryButton("Go", [&frames] { frames.push_back(Time().frame); }).Named("Go"));
  const Vec2 point = ScreenRectOf(*game.Find("Go")).Centre();
  using enum PointerInput::Phase;
  // All four events are waiting before the first step. Two steps must give exactly two clicks, so
  // the second press is held over to the next frame.
  for (const auto phase : {Down, Up, Down, Up}) game.screen.Push(PointerInput{phase, point});
  game.Step(2);
  ASSERT_EQ(frames.size(), 2);
  EXPECT_NE(frames[0], frames[1]);
}

TEST_F(InterfaceTest, OnlyAnUncoveredEnabledButtonTakesAClick) {
  int clicks = 0;
  Link<Button> button;
  Link<Object> modal;
  Show(Layer("Screen", {PlainButton("Go", [&] { ++clicks; }).At(kTop).Into(button),
                        Modal("Modal", Paper({})).Into(modal)}));
  const Vec2 on = ScreenPointOf(button->Self());

  game.ClickAt(on);
  game.Drag(on, on + Vec2(40, 0));  // A hasty click.
  // Both count, the drag too, as it is short. The exchange also sets the count back to zero for
  // the refusals below.
  EXPECT_EQ(std::exchange(clicks, 0), 2);

  // Let go far from the button, so no click.
  game.Drag(on, on + Vec2(0, 200));
  modal->SetActive(true);
  game.ClickAt(on);
  modal->SetActive(false);
  button->interactable = false;
  game.ClickAt(on);
  EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceTest, InTheWorldTheNearerCentreTakesTheClickAndADragIsNone) {
  App().SceneRoot().AddChild("Camera", {0, 0, -10}).Add<Camera>();
  std::string clicked;
  // The discs have a radius of 2 but centres only 1 apart, so they overlap around the middle of
  // the screen at x = 640. There 630 is nearer to L and 650 nearer to R.
  for (const auto& [name, x] : {std::pair{"L", -0.5F}, {"R", 0.5F}}) {
    Object& disc = App().SceneRoot().AddChild(name, {x, 0, 0});
    disc.Add<Collider>().Circle(2);
    disc.Add<Button>([&] { clicked += disc.name; });
  }
  for (const bool touch : {false, true}) {
    game.options.touch = touch;
    game.ClickAt({630, 360});
    game.ClickAt({650, 360});
    // 40 pixels, which an interface button still takes as a click, are a drag here, so each pass
    // adds just "LR", by mouse and by touch.
    game.Drag({650, 360}, {690, 360});
  }
  EXPECT_EQ(clicked, "LRLR");
}

TEST_F(InterfaceTest, AFieldEditsWholeCharactersWithinItsLimit) {
  Link<InputField> field;
  Show(Field("Name", 5).Into(field));
  std::string submitted;
  field->onSubmit = [&](const std::string& text) { submitted = text; };

  // The field has no focus yet, so this must leave no trace in it.
  game.Type("lost");
  game.Click("Field");
  game.Type("añ木🌳");
  game.Press(Key::Left);
  // The caret stands before the tree, so this removes 木, all three bytes of it.
  game.Press(Key::Backspace);
  game.screen.Push(TextInput{"き", true});
  game.Press(Key::Backspace);  // The input method's, not the field's.
  game.screen.Push(TextInput{"", true});
  EXPECT_EQ(field->text, "añ🌳");

  game.screen.SetClipboard("<\n\xff\tb>c");
  // The line break, the tab and the byte that isn't UTF-8 are dropped, which leaves "<b>c". Three
  // of the five characters are taken, so only "<b" fits, at the caret before the tree.
  Chord(Key::V);
  Chord(Key::A);
  Chord(Key::C);
  game.Press(Key::Enter);
  EXPECT_EQ(submitted, "añ<b🌳");
  EXPECT_EQ(game.screen.Clipboard(), submitted);
  EXPECT_FALSE(field->IsFocused());
}

TEST_F(InterfaceTest, AListHidesWhatIsScrolledOutOfIt) {
  Link<Object> rows;
  Show(List({300, 200}, rows));
  int clicked = -1;
  for (int i = 0; i < 10; ++i) PlainButton(std::to_string(i), [&, i] { clicked = i; }).AddTo(*rows);
  // The rows were added after Show, so they need a frame to be laid out.
  game.Step();
  EXPECT_FALSE(game.CanClick("9"));

  game.Drag({640, 420}, {640, 300});
  // The drag began on the buttons, but it scrolls and must not click one.
  EXPECT_EQ(clicked, -1);
  EXPECT_FALSE(game.CanClick("0"));
  game.Wheel({640, 360}, -20);
  game.Click("9");
  EXPECT_EQ(clicked, 9);
}

}  // namespace
}  // namespace commonwood::kit
