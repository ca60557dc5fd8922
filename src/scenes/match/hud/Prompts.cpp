// The line that says what the game waits for, and the dock's advice on the step at hand.
#include "board/Player.h"
#include "engine/animation/Curve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "localization/localizeUIText.h"
#include "match/MainController.h"
#include "presentation/DinamicText.h"
#include "presentation/LabelLocator.h"
#include "presentation/SeatLook.h"
#include "presentation/TurnPrompt.h"
#include "scenes/match/hud/HudParts.h"

namespace commonwood {
namespace {

using namespace kit;

/// What fits between the corners of the narrowest window.
constexpr float kLongestLine = 640;

// Compares the current prompt with the last one shown in each frame and rewrites the texts only on
// a change; the pill's colour and size keep moving in between. gui.PlaceItemsPanel has to be
// linked before the first frame.
class PromptView : public Component {
 public:
  explicit PromptView(const InGameGuiController& gui) : gui(gui) {}

  Link<Panel> pill;
  Link<Image> avatar, icon;
  Link<Text> line, tip, count;
  Link<Object> advice;

  /// After the routines, which change what there is to say, and before the texts are translated.
  void Animate() override {
    // The tutorial does its own talking.
    const bool silent = static_cast<bool>(Hub().tutorialController);
    pill->Self().SetActive(!silent);
    if (silent) return;

    if (TurnPrompt prompt = CurrentPrompt(gui); prompt != shown) Show(std::move(prompt));
    // The advice and the chooser share the dock, so the advice gives way while the chooser is
    // live.
    advice->SetActive(!shown.tip.empty() && !gui.PlaceItemsPanel->label->IsLive());

    // Unscaled time keeps the fade and the nudge going when game time is slowed or stopped.
    urgency = Lerp(urgency, shown.awaitsPlayer ? 1.F : 0.F, Approach(14, Time().unscaledDelta));
    // A nudge fades from 1 to 0 in 0.35 seconds; at 0.07 seconds per frame that is five steps of
    // 0.2.
    nudge = std::max(0.F, nudge - Time().unscaledDelta / 0.35F);
    pill->color = Lerp(kDeepGreen, kAccent, urgency);
    pill->Self().localScale = Vec3(1 + 0.05F * ease::Pulse(nudge));
    line->color = urgency > 0.5F ? kInk : kPaper;
  }

 private:
  void Show(TurnPrompt prompt) {
    // This must be compared before shown is overwritten. A new count with the same line changes
    // the advice but does not nudge the pill.
    if (prompt.line != shown.line) nudge = 1;
    shown = std::move(prompt);

    line->text = shown.line;
    avatar->Self().SetActive(shown.seat != nullptr);
    if (shown.seat) {
      line->Self().Get<localizeUIText>()->name = shown.seat->GetNombre();
      avatar->picture = AvatarOf(*shown.seat);
    }
    // Without a tip, the old tip, icon and count can stay as they are, because Animate hides the
    // advice.
    if (shown.tip.empty()) return;
    tip->text = shown.tip;
    icon->picture = Picture::Load(fmt::format("art/icons/{}.svg", shown.icon));
    count->Self().SetActive(shown.needed > 0);
    count->text = fmt::format("{} / {}", shown.picked, shown.needed);
    // 4 picked of 3 needed turns the count to the alert colour; 3 of 3 stays green.
    count->color = shown.picked > shown.needed ? kAlert : kDeepGreen;
  }

  const InGameGuiController& gui;
  TurnPrompt shown;
  float urgency = 0, nudge = 0;
};

}  // namespace

void BuildPrompts(Object& canvas, Object& dock, const InGameGuiController& gui) {
  // The view comes first, because the widgets below write themselves into its links.
  auto& view = canvas.Add<PromptView>(gui);
  const auto oneLine = [](Text& text) {
    text.wrap = false;
    text.Self().rect->size.x = kLongestLine;
  };
  Pill({Art({}, {30, 30}).Hidden().Into(view.avatar),
        Label({}).FontSize(19).Tune<Text>(oneLine).Into(view.line)})
      .Named("Prompt")
      .Padding(16, 0)
      .Spacing(9)
      .Height(38)
      .At(kTop, {0, 7})
      .Into(view.pill)
      .AddTo(canvas);

  DockSheet({
                Row({Icon("cards", 34, kDeepGreen).Into(view.icon), Verbatim().FontSize(28).Into(view.count)})
                    .Height(42),
                Note({}).FontSize(15).Size(180, 86).Into(view.tip),
            })
      .Named("Advice")
      .Appearing()
      .Hidden()
      .Into(view.advice)
      .AddTo(dock);
}

}  // namespace commonwood
