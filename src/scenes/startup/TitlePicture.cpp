/*
 * Puts a landscape and a tree under the given parent, then the title on a canvas of its own, where
 * it fades in while rising.
 */
#include "scenes/startup/TitlePicture.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "presentation/Layers.h"
#include "scenes/Landscape.h"
#include "scenes/kit/Kit.h"

namespace commonwood {

using namespace kit;

void BuildTitlePicture(Object& parent) {
  BuildLandscape(parent);
  AddGrownTree(parent, {0, 0}, 0.78F);

  Art(Picture::Load("art/menu/title.svg"), {620, 174})
      .At(kTop, {0, 16})
      .With([](Object& name) {
        // At t = 0 the title is invisible and 24 too low; at t = 1 it is opaque and in place. The
        // state doesn't loop.
        name.Add<Animator>().AddState("Rising", 0.9F, [&name](float t) {
          name.opacity = ease::Out(t);
          name.localPosition.y = 24 * (1 - ease::Out(t));
        });
      })
      .AddTo(AddScreenCanvas(parent, "Title", kInterfaceCanvas));
}

}  // namespace commonwood
