/*
 * Sets up the four spirits on their two stands, together with their effects and a second, close
 * view of each on a screen canvas. AddFigure creates the LoadSpirit first, and the helpers then
 * fill its links to buttons, hints, sequences and animator. Clicks on the body, the hints or the
 * portrait all end in Use, which asks the figure whether it can be used. The zoom animator fades
 * the figure and its portrait against each other, and WhileInteractable ties the halo and the
 * close hint to the portrait's button.
 */
#include "scenes/match/Spirits.h"

#include "content/Region.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MainController.h"
#include "menus/PlaySound.h"
#include "presentation/KeepToSide.h"
#include "presentation/Layers.h"
#include "presentation/ZoomSpirit.h"
#include "scenes/Effects.h"
#include "scenes/kit/ButtonLook.h"
#include "scenes/match/SpiritLook.h"

namespace commonwood {
namespace {

using namespace kit;

// The side is also used as a number below, to place, slide and mirror things, so its sign matters.
constexpr Side kTerraSide = kLeftSide, kAquaSide = kRightSide;
/// Where a figure's feet are.
constexpr float kFromSide = 2.9F, kFeetHeight = 1;
constexpr Vec3 kHeart{0, 2.2F, 0};
constexpr Vec3 kCrown{0, 8, 0};
constexpr Vec2 kHintSize{190, 44};
constexpr float kPortraitSize = 92;

/// A click on anything that stands for the figure.
Action Use(Link<LoadSpirit> figure) {
  // The check is made at the moment of the click, so a button that is still visible when the
  // figure stops being usable does nothing. The link is captured by value, as the action outlives
  // this call.
  return [figure] {
    if (figure->IsInteractuable()) figure->ClickAction();
  };
}

Widget::Step Looping(float seconds, void (*pose)(Object&, float)) {
  // `pose` is a plain function pointer, so it can't capture anything and must work on the object
  // it is given. It receives the pulse, not the time.
  return [=](Object& self) {
    self.Add<Animator>()
        .AddState("Loop", seconds, [&self, pose](float t) { pose(self, ease::Pulse(t)); })
        .Looping();
  };
}

/// A bobbing button that says what the figure gives.
Widget Hint(const SpiritLook& look, LoadSpirit& figure) {
  // Made twice for each figure, for the world canvas and for the close view, and hidden in both
  // until something shows it.
  return Layer("Hint", {PrimaryButton(look.hint, Use(figure)).Size(kHintSize.x, kHintSize.y).FontSize(15)})
      .Hidden()
      .With(Looping(1.4F, [](Object& self, float swell) { self.localPosition.y = -5 * swell; }));
}

Object& AddEffect(LoadSpirit& figure, const std::string& name) {
  return figure.Self().AddChild(name, kHeart);
}

void AddUsableGlow(LoadSpirit& figure, const SpiritLook& look) {
  Object& effect = AddEffect(figure, "Usable");
  AddGlow(effect, "Glow", 3.4F);
  Object& canvas =
      AddWorldCanvas(effect, "HintCanvas", kHintSize, kCanvasUnitsPerWorldUnit, sorting::kTreeOver);
  // Counted from the effect, which sits at kHeart, so the hint is 2.2 + 3.5 = 5.7 above the
  // figure's origin.
  canvas.localPosition.y = 3.5F;
  figure.tooltip = Hint(look, figure).AddTo(canvas);
  figure.interactuable = AddSequence(effect, "spirit-usable");
}

void AddEffects(LoadSpirit& figure, Side side) {
  Object& appearing = AddEffect(figure, "Appearing");
  AddBurst(appearing, "Burst", 2.4F);
  figure.start = AddSequence(appearing, "spirit-appear");
  figure.end = AddSequence(AddEffect(figure, "Leaving"), "spirit-leave");

  Object& waking = AddEffect(figure, "Waking");
  AddGathering(waking, "Gathering", 3, 0.6F).Add<PlaySound>(kSoundSpirit, true);
  figure.init = AddSequence(waking, "spirit-wake");

  // Terra's gifts travel: to the tree, unless they are aimed at a seat.
  Object& casting = AddEffect(figure, "Casting");
  AddBurst(casting, "Burst", 3.2F);
  if (side == kTerraSide) {
    // Aqua's figures get no attractor. The target hangs from the scene root instead of the figure,
    // so the place of the stand has no influence on it.
    figure.atractor = AddTrail(casting, "Trail", 0.9F);
    figure.atractor->target = App().SceneRoot().AddChild("Crown", kCrown);
  }
  figure.cast = AddSequence(casting, side == kTerraSide ? "spirit-send" : "spirit-cast");
  // Gathered last, once all four sequences have been made. The one that marks a usable figure is
  // not among them.
  figure.Fxs = {figure.start, figure.end, figure.init, figure.cast};
}

/// The figure fades as its portrait slides in, so that the close view doesn't just cut it out.
void AddSliding(Object& view, Object& figure, Side side) {
  constexpr float kSeconds = 0.35F;
  // One value moves both looks, so they can't get out of step. At 0 the figure is opaque and the
  // view is invisible, a hint's width of 190 off to its side; at 0.5 both are half transparent and
  // 95 remain. The view takes the pointer only above 0.9, so a portrait that is still sliding
  // doesn't catch clicks.
  const auto slide = [&view, &figure, side](float shown) {
    figure.opacity = 1 - shown;
    view.localPosition.x = static_cast<float>(side) * kHintSize.x * (1 - shown);
    view.opacity = shown;
    view.takesPointer = shown > 0.9F;
  };
  // Sets the resting pose at once, without waiting for the animator.
  slide(0);
  Animator& animator = view.Add<Animator>();
  animator.AddState("Away", 0, [slide](float) { slide(0); }).When("ZoomIn", true, "In");
  animator.AddState("In", kSeconds, [slide](float t) { slide(ease::Out(t)); }).When("ZoomOut", true, "Out");
  animator.AddState("Out", kSeconds, [slide](float t) { slide(1 - ease::Out(t)); })
      .When("ZoomIn", true, "In");
}

/// Shows some objects for as long as a button can be clicked.
class WhileInteractable : public Component {
 public:
  Link<Button> button;
  std::vector<Link<Object>> objects;

  // Asks the button in every frame, so code that changes `interactable` needn't know of these
  // objects. `button` must be linked before the first call.
  void LateUpdate() override { SetActive(objects, button->interactable); }
};

/// The figure's portrait at the edge of the window, for when the camera is too close to see the figure.
void AddZoomView(Object& canvas, LoadSpirit& figure, const SpiritLook& look, Side side) {
  const Vec2 corner = side == kTerraSide ? kBottomLeft : kBottomRight;
  Object& view = Widget(look.name + "Zoom")
                     .Size(kHintSize.x, 2 * kPortraitSize)
                     .At(corner, {-10.F * static_cast<float>(side), -138})
                     .Hidden()
                     .AddTo(canvas);
  AddSliding(view, figure.Self(), side);
  // Has to follow AddSliding, which gives the view its Animator.
  figure.onZommCanvas = view.Get<Animator>();

  auto& zoom = view.Add<ZoomSpirit>();
  zoom.Init(figure);
  // The zoom's own click goes first, then the figure's, which still does nothing if the figure
  // can't be used.
  const Action zoomOutAndUse = [&zoom, use = Use(figure)] {
    zoom.OnClick();
    use();
  };

  auto& usable = view.Add<WhileInteractable>();
  const Widget halo =
      Art(Picture::Load("art/spirits/halo.svg"), Vec2(1.6F * kPortraitSize))
          .With(Looping(1.4F, [](Object& self, float swell) { self.localScale = Vec3(1 + 0.14F * swell); }))
          .Into(usable.objects);
  const Widget portrait =
      look.Portrait(kPortraitSize).Named(look.name + "ZoomButton").With([&](Object& self) {
        // The picture must take the pointer, or the button on it would get no clicks.
        self.Get<Image>()->raycastTarget = true;
        // Both links mean the same button: WhileInteractable watches it, and AddFigure switches it
        // off at the end.
        usable.button = figure.ZoomButton = self.Add<Button>(zoomOutAndUse);
        self.Add<ButtonLook>();
      });
  Widget("Portrait")
      .Size(kPortraitSize, kPortraitSize)
      .At(kBottom, {0, -12})
      .Holding({halo, portrait})
      .AddTo(view);
  Widget("Above")
      .Size(kHintSize.x, kHintSize.y)
      .At(kTop, {0, 16})
      .Holding({Hint(look, figure).Into(usable.objects)})
      .AddTo(view);
}

Link<LoadSpirit> AddFigure(Object& stand, Object& zoomCanvas, const SpiritLook& look, Side side) {
  Object& self = stand.AddHiddenChild(look.name);
  auto& figure = self.Add<LoadSpirit>();
  figure.id = look.id;

  Object& body = self.AddChild(look.name + "Button");
  body.Add<Collider>().Box({3, 4.8F}, kHeart).sortingLayer = sorting::kSpirits;
  figure.button = body.Add<Button>(Use(figure));
  body.Add<ButtonLook>();
  figure.target = body.AddChild("Target");

  AddUsableGlow(figure, look);
  AddEffects(figure, side);
  AddZoomView(zoomCanvas, figure, look, side);
  // Must come after AddZoomView, which creates ZoomButton. With that button off, the halo and the
  // hint of the close view stay hidden as well.
  figure.button->interactable = figure.ZoomButton->interactable = false;
  return figure;
}

Object& AddStand(Object& parent, const std::string& name, Side side) {
  Object& stand = parent.AddChild(name, {0, kFeetHeight, 0});
  stand.Add<KeepToSide>(side, kFromSide, Framing::kBoard);
  stand.layer = kSpiritsLayer;
  // Chosen once, so the hub must know the world before the stands are built.
  const Picture stone = Picture::Load("worlds/" + Hub().GetWorld() + "/spirit-stone.svg");
  Object& rock = stand.AddChild("Stone");
  rock.localScale.x = static_cast<float>(-side);
  rock.Add<SpriteRenderer>(stone, sorting::kSpirits, -1);
  return stand;
}

}  // namespace

SpiritFigures BuildSpirits(Object& parent) {
  Object& terra = AddStand(parent, "Terra", kTerraSide);
  Object& aqua = AddStand(parent, "Aqua", kAquaSide);
  // All four close views share this canvas, which is ordered one below the interface.
  Object& canvas = AddScreenCanvas(parent, "SpiritZoomViews", kInterfaceCanvas - 1);
  // A braced list is evaluated from left to right, so this is the order of creation as well as the
  // index by which BuildSpiritPanels picks the figures.
  return {
      .terra = {AddFigure(terra, canvas, kFaun, kTerraSide), AddFigure(terra, canvas, kDryad, kTerraSide)},
      .aqua = {AddFigure(aqua, canvas, kNaiad, kAquaSide), AddFigure(aqua, canvas, kPegee, kAquaSide)}};
}

}  // namespace commonwood
