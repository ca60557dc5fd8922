/*
 * Takes a spirit figure through arriving, glowing, being used and leaving, with effects whose
 * completion callbacks lead to the next step. `Interactable` grants permission in `canActivate`;
 * outside the tutorial, `Update` weighs it each frame against the record's own condition and
 * `inUse`, and switches the buttons to match. A click withdraws the permission and sets `inUse`,
 * which all figures share, so the others go dark too until a figure is next shown.
 */
#include "board/spirits/LoadSpirit.h"

#include "board/spirits/SpiritModel.h"
#include "content/Region.h"
#include "engine/animation/ParticleAttractor.h"
#include "engine/ui/Button.h"
#include "match/MainController.h"
#include "presentation/EnemyGuiController.h"
#include "presentation/FXLauncher.h"
#include "presentation/InGameGuiController.h"
#include "presentation/Layers.h"

namespace commonwood {
namespace {

constexpr std::string_view kFaunId = "Spirit_000";

/// Unlike a mere dismissal, this also keeps the effect from completing.
void Cancel(const Link<FXLauncher>& effect) {
  // Links that aren't set are skipped, so callers can pass optional effects.
  if (!effect) return;
  effect->StopAllRoutines();
  effect->DismissEffect();
}

// The camera counts as close when its mask leaves out the spirits' layer: with a layer of 0b100, a
// mask of 0b011 gives 0, hence true. Without a main camera the answer is false.
bool CameraIsClose() { return Camera::Main() && (Camera::Main()->cullingMask & kSpiritsLayer) == 0; }

}  // namespace

const SpiritData& LoadSpirit::Record() const { return *Hub().loaders->spiritLoader.GetData(id); }

void LoadSpirit::Awake() {
  model = AddSpiritModel(target->AddChild("Holder"), Record().prefab);
  for (const Link<FXLauncher>& effect : Fxs) {
    // The model exists only from here on, so the steps can't refer to it earlier. An effect that
    // animates it has to be listed in `Fxs`.
    for (FXLauncher::FXNode& step : effect->FXs) step.anim = model;
  }
}

void LoadSpirit::Visible(bool v) {
  canActivate = false;
  GoDark();
  // A figure that is called back while it leaves must not vanish after all.
  Cancel(end);
  if (v) {
    Show();
  } else if (Self().IsShown()) {
    PlayOrComplete(end, [this] { Disable(); });
  } else {
    // A figure that isn't shown has no departure to play.
    Disable();
  }
}

void LoadSpirit::Show() {
  inUse = false;
  // Must be read before `SetActive(true)`, after which it would be false every time.
  const bool arrives = !Self().IsActive();
  Self().SetActive(true);
  target->SetActive(true);
  onZommCanvas->Self().SetActive(true);
  ShowZoom(CameraIsClose());
  if (arrives) {
    PlayOrComplete(start);
  } else {
    // The "leave" state has no way out of its own, so a figure called back halfway needs this
    // trigger to return to "idle".
    model->SetTrigger(kSpiritStay);
  }
}

void LoadSpirit::Disable() {
  HideTooltip();
  target->SetActive(false);
  onZommCanvas->Self().SetActive(false);
  // Hiding the figure would cut these short with their particles still on.
  for (const Link<FXLauncher>& effect : {interactuable, start, init, cast, end}) Cancel(effect);
  Self().SetActive(false);
}

void LoadSpirit::Interactable(bool v) {
  // In the tutorial the record's own condition doesn't count.
  canActivate = v && (Hub().tutorialController || Record().CanActivate());
  LogWarning("{} {}", Self().name, canActivate ? "me activo" : "no me activo");
  if (canActivate) {
    Glow();
  } else {
    GoDark();
  }
}

void LoadSpirit::Update() {
  if (Hub().tutorialController) {
    GoDark();
    return;
  }
  if (!canActivate) return;

  // While the other figure is at work, a click would be ignored.
  const bool usable = !inUse && Record().CanActivate();
  // `button` doubles as the memory of the last state. Without this test `Glow` would cancel and
  // restart its effect on every frame.
  if (usable == IsInteractuable()) return;
  if (usable) {
    SetButtons(true);
    Glow();
  } else {
    GoDark();
  }
}

void LoadSpirit::Glow() {
  Cancel(interactuable);
  PlayOrComplete(interactuable, [this] { InteractuableEffect(); });
}

void LoadSpirit::GoDark() const {
  Cancel(interactuable);
  SetButtons(false);
}

void LoadSpirit::SetButtons(bool on) const {
  button->interactable = ZoomButton->interactable = on;
  // There is no model before `Awake` has run.
  if (model) model->SetBool(kSpiritUsable, on);
}

void LoadSpirit::InteractuableEffect() const { ZoomButton->interactable = true; }

bool LoadSpirit::IsInteractuable() const { return button->interactable; }

void LoadSpirit::ClickAction() {
  if (inUse) return;
  // Set before the effect starts, so that a second click, on this figure or another, is ignored.
  // The action itself waits until `init` completes.
  inUse = true;
  canActivate = false;
  HideTooltip();
  GoDark();
  Log("Init");
  PlayOrComplete(init, [this] { Record().DoAction(); });
}

void LoadSpirit::ShowZoom(bool v) const {
  onZommCanvas->SetBool("ZoomIn", v);
  onZommCanvas->SetBool("ZoomOut", !v);
}

void LoadSpirit::DoSpiritEnemy(const std::string& args) {
  if (id == kFaunId && atractor) {
    atractor->target = Hub().GamegUIController->GetPlayer(args).GetItemPosition(cardItem::branch);
  }
  // Lowers the count without having raised it, so the caller must have counted the effect first,
  // as `CastForOtherSeat` does.
  PlayOrComplete(init, [this] { PlayOrComplete(cast, [] { --Hub().fx; }); });
}

Routine LoadSpirit::CastForOtherSeat(std::string args) {
  // Holds the count from before the increment: with 2 effects pending it is 2, the count rises to
  // 3, and the wait ends once it is back at 2 or less.
  const int pending = Hub().fx++;
  DoSpiritEnemy(args);
  co_await Until([&] { return Hub().fx <= pending; });
}

void LoadSpirit::HideTooltip() const {
  if (tooltip) tooltip->SetActive(false);
}

}  // namespace commonwood
