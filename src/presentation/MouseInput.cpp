/*
 * Each frame hit-tests the pointer, looks upwards from the object hit for a PlaceHolder, and sets
 * it on release.
 */
#include "presentation/MouseInput.h"

#include "board/tree/PlaceHolder.h"
#include "engine/input/InputState.h"
#include "engine/render/Composition.h"

namespace commonwood {

void MouseInput::Update() {
  const Object* hit = HitTest(Input().Pointer()).object;
  selected = hit ? hit->GetAbove<PlaceHolder>() : nullptr;
  if (selected && Input().PointerReleased()) selected->Set();
}

}  // namespace commonwood
