// The ribbons that cross the sky when a turn begins or ends. They let the pointer through.
#include "content/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "engine/ui/Text.h"
#include "menus/PlaySound.h"
#include "presentation/DinamicText.h"
#include "presentation/EnemyLeavePanel.h"
#include "presentation/EnemyTurnPanel.h"
#include "scenes/match/hud/HudParts.h"

namespace commonwood {
namespace {

using namespace kit;

constexpr Vec2 kRibbonSize{600, 130};

/// Unfurls, and fades just before the two seconds for which a banner stays are up.
void AddUnfurl(Object& banner) {
  // Keeps the ribbon from flashing at full size before the animator's first step.
  banner.opacity = 0;
  banner.Add<Animator>().AddState("Pass", 2, [&banner](float t) {
    // `t` covers two seconds, so unfurling is over after 0.4 s, and fading starts at 1.72 s and
    // takes the last 0.28 s. Both values leave the range from 0 to 1, `in` rising to 5 and `out`
    // starting below 0, so this counts on the curves holding their end values.
    const float in = t / 0.2F, out = ease::InOut((t - 0.86F) / 0.14F);
    banner.localScale = Vec3(0.6F + 0.4F * ease::OutBack(in));
    banner.localPosition.y = -18 * out;
    banner.opacity = ease::Out(in) * (1 - out);
  });
}

Widget Ribbon(std::string name, Color cloth, Widget content) {
  return Art(Picture::Load("art/hud/ribbon.svg").Coloured(cloth), kRibbonSize)
      .Named(std::move(name))
      .At(kTop, {0, 92})
      .Holding({std::move(content).At(kCentre, {0, -10})})
      .With(AddUnfurl)
      .Hidden();
}

/// Dyes the ribbon in the colour of the seat whose turn it is.
void InCurrentColor(Object& ribbon) {
  // Called in every frame, so it has to cope with there being no player controller; the ribbon
  // then keeps the colour it has.
  if (!Hub().playerController) return;
  const Color cloth = Hub().GenColor(Hub().playerController->GetCurrentPlayer().color);
  Picture& picture = ribbon.Get<Image>()->picture;
  picture = picture.Coloured(cloth);
  for (Text* text : ribbon.GetAllBelow<Text>()) text->color = InkOn(cloth);
}

template <class Banner>
Widget SeatRibbon(std::string name, std::string caption) {
  // `Banner` can be any component with an `avatar` link to an image. The last step finds the text
  // and the picture by the names "Name" and "Avatar", so a renamed object must be renamed there
  // too.
  Widget words =
      Column({Note(std::move(caption)).Size(220, 22), Verbatim().Named("Name").FontSize(30).Size(220, 42)});
  Widget medallion = Box(kPaper, kRound).Size(68, 68).Holding({Art({}, {62, 62}).Named("Avatar")});
  return Ribbon(std::move(name), kPaper, Row({std::move(medallion), std::move(words).Spacing(-4)}))
      .With([](Object& self) {
        self.Add<DinamicText>().text = self.Find("Name")->Get<Text>();
        self.Add<Banner>().avatar = self.Find("Avatar")->Get<Image>();
      });
}

}  // namespace

void BuildBanners(Object& canvas, InGameGuiController& gui) {
  // The two ribbons that open a turn follow the current seat's colour. The one for leaving stays
  // paper, as the seat that leaves needn't be the one whose turn it is.
  Layer("Banners",
        {
            Ribbon("YourTurn", kPaper, Heading("Your turn"_tr).FontSize(44).Size(360, 64))
                .With([](Object& self) { self.Add<PlaySound>(kSoundYourTurn, true); })
                .With(EachFrame(InCurrentColor))
                .Into(gui.yourTurn),
            Ribbon("YourTurnEnd", Color::Hex(0x3a6b55),
                   Heading("End of your turn"_tr).Ink(kPaper).Size(360, 64))
                .Into(gui.yourTurnEnd),
            SeatRibbon<EnemyTurnPanel>("EnemyTurn", "Now playing"_tr)
                .With(EachFrame(InCurrentColor))
                .Into(gui.enemyTurn),
            SeatRibbon<EnemyLeavePanel>("EnemyLeave", "Has left the match"_tr).Into(gui.enemyLeave),
        })
      .AddTo(canvas);
}

}  // namespace commonwood
