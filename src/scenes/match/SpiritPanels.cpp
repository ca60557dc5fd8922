/*
 * Builds the panels of the four spirits on one canvas and hands them to the interface. The faun's
 * and the pegee's are modal and hold the choice themselves, a rival or a card; the dryad's and the
 * naiad's are banners that only tell the player what to do. Each panel component takes over
 * effects from its figure, so the figures must be complete before BuildSpiritPanels runs.
 */
#include "scenes/match/SpiritPanels.h"

#include "board/cards/CardUI.h"
#include "board/spirits/SpiritBranch.h"
#include "board/spirits/SpiritItem.h"
#include "board/spirits/SpiritRiver.h"
#include "board/spirits/SpiritSource.h"
#include "presentation/EnemyGuiController.h"
#include "presentation/InGameGuiController.h"
#include "presentation/Layers.h"
#include "scenes/match/PlayerPanel.h"
#include "scenes/match/SpiritLook.h"

namespace commonwood {
namespace {

using namespace kit;

// Everyone but the player who uses the faun.
constexpr std::size_t kMostOpponents = kMaxSeats - 1;
constexpr int kSourceCards = 3;
constexpr Vec2 kCardSize{140, 196};

/// The spirit's portrait, beside a title and what to do.
Widget Header(const SpiritLook& look, std::string title, std::string instruction) {
  constexpr float kTextWidth = 380;
  return Row({look.Portrait(84),
              Column({Heading(std::move(title)).FontSize(26).Width(kTextWidth).TextAlign(Align::Start),
                      Label(std::move(instruction))
                          .FontSize(18)
                          .Ink(kSoftInk)
                          .Width(kTextWidth)
                          .TextAlign(Align::Start)})
                  .Spacing(2)})
      .Spacing(16);
}

/// For a spirit that needs no choice on the panel itself: it leaves the board free.
Widget Banner(std::string name, Widget header) {
  return Paper({std::move(header)})
      .Named(std::move(name))
      .Padding(20, 14)
      .At(kTop, {0, 64})
      .Appearing({0, -16})
      .Hidden();
}

/// Makes `object` the panel of a figure, which does the casting.
template <class Panel>
Panel& AddPanel(Object& object, const LoadSpirit& figure) {
  Panel& panel = object.Add<Panel>();
  // Read right away, so the figure's casting effect has to exist by now.
  panel.cast = figure.cast;
  return panel;
}

Object& BuildFaunPanel(Object& canvas, const LoadSpirit& faun) {
  Link<Object> row;
  Object& self =
      Modal("FaunPanel",
            Paper({Header(kFaun, "The faun's prank"_tr, "Choose who must place an extra branch."_tr),
                   Row({}).Into(row)}))
          .AddTo(canvas);
  auto& panel = AddPanel<SpiritBranch>(self, faun);
  // Of the figures, only those on Terra's side are given an attractor, and the faun is one of
  // them.
  panel.atractor = faun.atractor;
  for (std::size_t i = 0; i < kMostOpponents; ++i) {
    // The tile's number is both what Confirm receives and the index of its seat panel in
    // `enemies`, so the two must keep growing in step. The tile has the size that BuildPlayerPanel
    // asks of its holder.
    TileButton(fmt::format("Opponent{}", i), {}, [&panel, i] { panel.Confirm(i); })
        .Size(kPlayerPanelSize.x, kPlayerPanelSize.y)
        .With([&](Object& tile) {
          tile.rect->flow.reset();
          panel.enemies.emplace_back(BuildPlayerPanel(tile));
        })
        .AddTo(*row);
  }
  return self;
}

Object& BuildDryadPanel(Object& canvas, const LoadSpirit& dryad) {
  Object& self =
      Banner("DryadPanel", Header(kDryad, "The dryad's gift"_tr, "You may place one more piece."_tr))
          .AddTo(canvas);
  AddPanel<SpiritItem>(self, dryad);
  return self;
}

Object& BuildNaiadPanel(Object& canvas, const LoadSpirit& naiad) {
  Object& self =
      Banner("NaiadPanel", Header(kNaiad, "The naiad's gift"_tr, "Take one card from the river."_tr))
          .AddTo(canvas);
  AddPanel<SpiritRiver>(self, naiad);
  return self;
}

CardUI& AddSourceCard(Object& row, int number) {
  Object& self =
      TileButton(fmt::format("SourceCard{}", number), {}, {}).Size(kCardSize.x, kCardSize.y).AddTo(row);
  auto& card = self.Add<CardUI>();
  // Set only now, because the card that the button calls can't exist before the button's own
  // object does.
  self.Get<Button>()->onClick = [&card] { card.OnClick(); };
  // The layers start without a picture; the card keeps links to them.
  for (Link<Image>* layer : {&card.BG, &card.item, &card.spirit}) {
    Art({}, kCardSize).Stretch({-4, -4}).Into(*layer).AddTo(self);
  }
  return card;
}

Object& BuildPegeePanel(Object& canvas, const LoadSpirit& pegee) {
  Link<Object> row;
  Object& self =
      Modal("PegeePanel",
            Paper({Header(kPegee, "The pegee's gift"_tr, "Keep one card. The others are discarded."_tr),
                   Row({}).Spacing(22).Into(row)}))
          .AddTo(canvas);
  auto& panel = AddPanel<SpiritSource>(self, pegee);
  // `row` can be used here only because adding the modal to the canvas has filled it.
  for (int i = 0; i < kSourceCards; ++i) panel.cards.emplace_back(AddSourceCard(*row, i));
  return self;
}

}  // namespace

void BuildSpiritPanels(Object& parent, InGameGuiController& gui, const SpiritFigures& figures) {
  Object& canvas = AddScreenCanvas(parent, "SpiritPanels", kSpiritPanelCanvas);
  // The indexes rely on the order in which BuildSpirits lists the figures. Swapping two there
  // would give a panel another spirit's effects without any error, whereas a list that is too
  // short makes at() throw.
  gui.SpiritBranch = BuildFaunPanel(canvas, *figures.terra.at(0));
  gui.SpiritItem = BuildDryadPanel(canvas, *figures.terra.at(1));
  gui.SpiritRiver = BuildNaiadPanel(canvas, *figures.aqua.at(0));
  gui.SpiritSource = BuildPegeePanel(canvas, *figures.aqua.at(1));
}

}  // namespace commonwood
