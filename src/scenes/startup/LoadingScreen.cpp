/*
 * Builds a backdrop over the whole screen with a row of hopping pieces above a line of text, on a
 * canvas of its own, and returns it hidden for the caller to switch on.
 */
#include "scenes/startup/LoadingScreen.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "presentation/Layers.h"
#include "scenes/kit/Kit.h"

namespace commonwood {
namespace {

using namespace kit;

constexpr std::array kPieces = {"branch", "leaf", "bud", "flower", "fruit"};

/// A piece that hops when the wave along the row reaches it.
Widget HoppingPiece(std::size_t place) {
  const Picture icon =
      Picture::Load(fmt::format("art/pieces/icon-{}.svg", kPieces.at(place))).Coloured(kAlert);
  return Box(kPaper, kRound).Size(76, 76).Holding({Art(icon, {54, 54})}).With([place](Object& disc) {
    const auto hop = [&disc, place](float t) {
      // Each piece starts 0.22 behind the one before. The first hops while t goes from 0 to about
      // 0.45, the fifth from 0.4 to about 0.85, so the wave ends before the loop restarts.
      // Negative y is up.
      disc.localPosition.y = -20 * ease::Pulse(t * 2.2F - static_cast<float>(place) * 0.22F);
    };
    disc.Add<Animator>().AddState("Hopping", 1.6F, hop).Looping();
  });
}

}  // namespace

Object& BuildLoadingScreen(Object& parent) {
  Widgets pieces;
  for (std::size_t place = 0; place < kPieces.size(); ++place) pieces.push_back(HoppingPiece(place));

  return Box(Color::Hex(0x3c6b52), 0)
      .Named("Loading")
      .Stretch()
      .Tune<Panel>([](Panel& backdrop) {
        backdrop.bottomColor = kDeepGreen;
        // Makes the backdrop catch clicks that would otherwise reach what it covers.
        backdrop.raycastTarget = true;
      })
      .Holding(
          {Column({Row(std::move(pieces)).Spacing(18), Heading("The tree is taking root…"_tr).Ink(kPaper)})
               .Spacing(30)})
      .Hidden()
      .AddTo(AddScreenCanvas(parent, "LoadingScreen", kLoadingCanvas));
}

}  // namespace commonwood
