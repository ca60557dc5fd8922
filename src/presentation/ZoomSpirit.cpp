/*
 * Lets a figure's button show its tooltip and zoom out on a click, but only while the figure can
 * be interacted with.
 */
#include "presentation/ZoomSpirit.h"

#include "board/spirits/LoadSpirit.h"
#include "match/MainController.h"
#include "presentation/InputController.h"

namespace commonwood {

void ZoomSpirit::Init(LoadSpirit& figure) { loadSpirit = figure; }

void ZoomSpirit::Update() {
  // Closes a tooltip left open when the figure stops being usable, since Tooltip(false) is ignored
  // from then on.
  if (tooltip && tooltip->IsActive() && !IsUsable()) tooltip->SetActive(false);
}

void ZoomSpirit::Tooltip(bool v) {
  if (tooltip && IsUsable()) tooltip->SetActive(v);
}

void ZoomSpirit::OnClick() {
  if (IsUsable()) StartRoutine(ZoomOut());
}

Routine ZoomSpirit::ZoomOut() {
  co_await EndOfFrame();
  const Link<InputController> input = Hub().inputController;
  if (input) input->DoZoom(false);
  co_await While([&] { return input && input->InZoom(); });
}

bool ZoomSpirit::IsUsable() const { return loadSpirit && loadSpirit->IsInteractuable(); }

}  // namespace commonwood
