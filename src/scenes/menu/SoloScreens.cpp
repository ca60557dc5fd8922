/*
 * Builds the two sheets that lead into a solo match: the choice of a world and the choice of
 * opponents. Each function adds a screen, puts its controller on that screen and then lays out a
 * sheet whose buttons call the controller through a captured pointer. Into links captions and
 * toggles to the controller, while the sample cards and dots read the current state every frame.
 */
#include "content/RegionLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "match/MainController.h"
#include "menus/WorldSelector.h"
#include "menus/setup/SelectMatch.h"
#include "rules/Deck.h"
#include "scenes/menu/Screens.h"

namespace commonwood::kit {

namespace {

/// A card of the world that the carousel shows, `place` steps from the middle of a fan.
Widget SampleCard(int kind, float place) {
  // Places -1, 0 and 1 give x of -88, 0 and 88 and y of 6, -6 and 6. As y grows downwards, the
  // middle card stands 12 higher than its neighbours, which lean away from it by 11 each.
  return Art({}, {120, 168})
      .At(kCentre, {place * 88, std::abs(place) * 12 - 6})
      .With(EachFrame([=](Object& card) {
        card.localRotation = TurnZ(place * 11);
        // Asked again each frame, so the picture follows the loader when its cards change. If the
        // card isn't there, the last picture stays.
        if (const CardData* data = Hub().loaders->cardLoader.GetCard(CardId(kind))) {
          card.Get<Image>()->picture = data->complete;
        }
      }));
}

Widget Dots(const WorldSelector& carousel) {
  Widgets dots;
  // One dot for each region known at this moment. Regions that are added later get none, so they
  // have to be in place before the sheet is built.
  for (std::size_t world = 0; world < Hub().regionLoader->regions.size(); ++world) {
    dots.push_back(Box(kPaperShade, kRound).Size(12, 12).With(EachFrame([&carousel, world](Object& dot) {
      dot.Get<Panel>()->color = carousel.Position() == world ? kLeafGreen : kSoftInk.WithAlpha(0.25F);
    })));
  }
  return Row(std::move(dots)).Spacing(8);
}

Widget Opponents(int count, std::string caption) {
  Widgets faces;
  // Seats count from 1 and the same number picks the colour, so two opponents show seats 1 and 2.
  // Seat 0 is left out.
  for (int seat = 1; seat <= count; ++seat) faces.push_back(Avatar(seat, static_cast<PlayerColor>(seat), 72));
  return Choice(fmt::format("Opponents{}", count),
                {Row({Row(std::move(faces)).Spacing(-14).Width(200).Aligned(Align::Start, Align::Centre),
                      Label(std::move(caption)).Size(210, 56).TextAlign(Align::Start)})})
      .Size(460, 88);
}

}  // namespace

void AddWorldSelection(const MenuStage& stage) {
  Object& screen = stage.AddScreen(MenuGuiController::kWorldSelection, "WorldSelection");
  auto* carousel = &screen.Add<WorldSelector>();
  carousel->allowed = {WorldSelector::WorldType::world1, WorldSelector::WorldType::world2};
  // The middle card is held last, after both neighbours, so that it lies on top of the fan.
  SideSheet("Choose a world"_tr, [carousel] { carousel->Back(); },
            {
                Row({
                    IconButton(
                        "left", [carousel] { carousel->Prev(); }, kPaperShade)
                        .Named("PreviousWorld"),
                    Widget("Cards").Size(336, 210).Holding(
                        {SampleCard(5, -1), SampleCard(14, 1), SampleCard(8, 0)}),
                    IconButton(
                        "right", [carousel] { carousel->Next(); }, kPaperShade)
                        .Named("NextWorld"),
                }),
                Column({
                           Heading({}).Size(440, 44).Ink(kLeafGreen).Into(carousel->nombre),
                           Label({}).Size(440, 30).Ink(kSoftInk).Into(carousel->tree),
                       })
                    .Spacing(0),
                Dots(*carousel).Grow(),
                PrimaryButton("Continue"_tr, [carousel] { carousel->Continue(); }),
            })

      .AddTo(screen);
}

void AddSoloSetup(const MenuStage& stage) {
  Object& screen = stage.AddScreen(MenuGuiController::kSoloSetup, "SoloSetup");
  auto* setup = &screen.Add<SelectMatch>();
  // The choices reach setup->toggles in the order of their counts, so index 0 stands for one
  // opponent. Changing the order of the rows would change what each index means.
  SideSheet("Play against bots"_tr, [setup] { setup->ToMainManu(); },
            {
                Label("Who will share the tree with you?"_tr).Size(460, 30).Ink(kSoftInk),
                Column({
                           Opponents(1, "One opponent"_tr).Into(setup->toggles),
                           Opponents(2, "Two opponents"_tr).Into(setup->toggles),
                           Opponents(3, "Three opponents"_tr).Into(setup->toggles),
                       })
                    .Spacing(8)
                    .Grow(),
                PrimaryButton(
                    "Start"_tr, [setup] { setup->StartGame(); }, "play"),
            })

      .AddTo(screen);
}

}  // namespace commonwood::kit
