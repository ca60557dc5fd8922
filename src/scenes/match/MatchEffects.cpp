/*
 * Builds the particle effects of a match and links their launchers into the controllers that play
 * them. An effect is a small tree of objects, some of them hidden at first, closed by AddSequence,
 * whose launcher is what the caller keeps. Helper components such as LocateToPosition and the
 * attractors supply the places that are known only during play. BuildEffects makes the shared
 * effects, AddPanelEffects those of one seat, and AddVanishEffect the one that hangs on a river
 * card.
 */
#include "scenes/match/MatchEffects.h"

#include "board/cards/RiverTarget.h"
#include "board/tree/PlaceHolder.h"
#include "board/tree/TreeController.h"
#include "match/MainController.h"
#include "menus/PlaySound.h"
#include "presentation/EnemyGuiController.h"
#include "presentation/FXController.h"
#include "presentation/InGameGuiController.h"
#include "presentation/effects/CardFXAux.h"
#include "presentation/effects/CardFxLoader.h"
#include "presentation/effects/HandFX.h"
#include "presentation/effects/LocateToCenter.h"
#include "presentation/effects/LocateToPosition.h"
#include "presentation/effects/PlayCardsFX.h"
#include "presentation/effects/PositionsTargetPlayCard.h"
#include "rules/Game.h"
#include "scenes/Effects.h"
#include "scenes/match/Spirits.h"

namespace commonwood {

namespace {

constexpr Vec3 kCrown{0, 6.5F, 0}, kTreeTop{0, 11, 0}, kHand{0, -2, 0};
/// Above a figure's feet.
constexpr Vec3 kHeart{0, 2, 0};
// Shared by the stream and the gathering at its end, so that a change keeps the two in step.
constexpr float kWakingSeconds = 2.6F;
constexpr float kRiverCardWidth = 1.9F;

/// When shown, moves to where the trunk goes on.
class AtTrunkTop : public Component {
 public:
  void OnEnable() override {
    // Asked anew at each showing, since the trunk may have grown since the last one. Without a
    // free trunk slot the effect falls back to kTreeTop.
    const auto slots = Hub().gameController->tree->GetTrunkPrefab();
    Self().SetPosition(slots.empty() ? kTreeTop : slots.front()->Self().Position());
  }
};

/// When shown, has the panel of the seat that grows send its trunk piece on its way.
class TrunkFromPanel : public Component {
 public:
  void OnEnable() override {
    // Reads lastPlayer at the moment of showing, so the seat has to be set before the effect
    // starts.
    Hub().GamegUIController->GetPlayer(Hub().lastPlayer).PlayAnimation(TipoPieza::trunk, PlayerColor::none);
  }
};

// Switches an object on and returns it, so that a build call can be wrapped in place. A part
// treated this way appears together with its parent instead of waiting for a step of its own.
Object& Shown(Object& object) {
  object.SetActive(true);
  return object;
}

/// A stream of sparks from the played cards into a figure.
Object& AddWaking(Object& release, std::string name, const LoadSpirit& figure) {
  Object& waking = release.AddHiddenChild(std::move(name));
  // The anchor is a child of the figure, not of the effect, so the sparks still find the figure if
  // it moves.
  Object& heart = figure.Self().AddChild("Heart", kHeart);
  ParticleAttractor& stream = AddTrail(waking, "Stream", kWakingSeconds);
  auto& aim = Shown(stream.Self()).Add<PositionsTargetPlayCard>();
  aim.Source = {stream};
  aim.Targets = {heart};
  Shown(AddGathering(waking, "Welcome", 2.5F, kWakingSeconds)).Add<LocateToPosition>().target = heart;
  AddParticles(waking, "glow", {.rate = 3, .duration = 1.4F, .size = {3}, .growth = 0.6F, .fadeIn = 0.3F});
  return waking;
}

/// The played item leaves the player's panel for the tree.
Object& AddItemCall(Object& release, Object& crown) {
  Object& item = release.AddHiddenChild("Item");
  item.Add<LocateToPosition>();
  Shown(AddBurst(item, "ItemBurst", 0.9F));
  ParticleAttractor& trail = AddTrail(item, "ItemTrail", 0.9F);
  Shown(trail.Self());
  // The crown anchor is the far end of the flight; the near end comes from the LocateToPosition on
  // the item above it.
  trail.target = crown;
  return item;
}

// Gathers the cards first, then releases them. Release starts hidden and holds three hidden
// outcomes, Terra, Aqua and Item, which PlayCardsFX gets as links so that it can choose among
// them.
FXLauncher& AddCardPlay(Object& effects, const SpiritFigures& figures) {
  Object& play = effects.AddChild("PlayCards");
  play.Add<LocateToCenter>();
  AddGathering(play, "Cards", 3.5F, 0.5F).Add<HandFX>();

  Object& release = play.AddHiddenChild("Release");
  Shown(AddBurst(release, "Burst", 3.6F));
  auto& outcome = release.Add<PlayCardsFX>();
  // Takes the first figure of the list, here and for aqua below, so neither list may be empty.
  outcome.terra = AddWaking(release, "Terra", *figures.terra.front());
  outcome.aqua = AddWaking(release, "Aqua", *figures.aqua.front());
  // The anchor hangs under the effects rather than under the play, which LocateToCenter moves; it
  // therefore keeps its place at kCrown.
  outcome.item = AddItemCall(release, effects.AddChild("Crown", kCrown));
  outcome.spiritSounds = release.Add<PlaySound>(kSoundSpirit);
  return AddSequence(play, "play-cards");
}

/// Light climbs from the roots to the top of the trunk, and bursts there as the new piece rises.
FXLauncher& AddGrowth(Object& effects, std::string name) {
  Object& grow = effects.AddChild(std::move(name));
  Object& top = grow.AddHiddenChild("Top");
  // Places Top when it is shown, and the sap below is drawn to Top. Top must therefore be shown
  // before the sap needs its goal.
  top.Add<AtTrunkTop>();
  Shown(AddGathering(top, "Gathering", 3.5F, 1.1F));
  AddBurst(top, "Burst", 4.5F);

  Object& sap = grow.AddHiddenChild("Sap");
  sap.Add<PlaySound>(kSoundGrow, true);
  // Sits on the same object as the ring, glow and sparks added next, and gives them the top of the
  // trunk as their goal.
  sap.Add<ParticleAttractor>().target = top;
  AddParticles(sap, "ring", {.burst = 1, .lifetime = {1}, .size = {6}, .growth = 0.3F, .fadeIn = 0.3F});
  AddParticles(sap, "glow",
               {.rate = 22,
                .duration = 0.7F,
                .area = {1, 0},
                .lifetime = {0.7F},
                .size = {2.2F, 3},
                .growth = 0.7F,
                .color = kWhite.WithAlpha(0.55F)});
  // At a rate of 70 over 0.7 seconds this comes to about 49 sparks, against about 15 glows above.
  AddParticles(sap, "spark",
               {.rate = 70,
                .duration = 0.7F,
                .area = {5, 0.5F},
                .lifetime = {0.6F, 0.8F},
                .flutter = 0.8F,
                .size = {0.4F, 0.9F},
                .spin = {-200, 200},
                .fadeOut = 0.15F});

  // Hidden within Top, so showing Top does not yet release the petals.
  Object& shower = top.AddHiddenChild("Shower");
  AddParticles(shower, "petal",
               {.burst = 44,
                .lifetime = {1.3F, 2},
                .speed = {5, 15},
                .direction = {0, 180},
                .gravity = {0, -5},
                .drag = 2.2F,
                .flutter = 0.4F,
                .size = {0.35F, 0.6F},
                .angle = {0, 360},
                .spin = {-200, 200}});
  return AddSequence(grow, "grow");
}

FXLauncher& AddRiverDraw(Object& effects, Object& hand) {
  Object& draw = effects.AddChild("DrawFromRiver");
  AddBurst(draw, "Splash", 1.6F).Add<PlaySound>(kSoundDraw, true);
  ParticleAttractor& wake = AddTrail(draw, "Wake", 0.7F);
  // The aim gets both the attractor and the hand, so that it can direct the wake; no fixed target
  // is set on the attractor here.
  auto& aim = wake.Self().Add<CardFXAux>();
  aim.atractor = wake;
  aim.CenterTarget = hand;
  return AddSequence(draw, "draw-from-river");
}

/// A small burst wherever the launcher is put, or on `anchor`.
FXLauncher& AddHighlight(Object& effects, Link<Object> anchor = nullptr) {
  Object& highlight = effects.AddChild("Highlight");
  // Without an anchor the target stays empty and the burst belongs where its launcher is put.
  AddBurst(highlight, "Burst", 1.1F).Add<LocateToPosition>().target = std::move(anchor);
  return AddSequence(highlight, "highlight");
}

/// A few motes only: the piece has had its comet already, when it appeared.
void AddPieceTravel(Object& effects, FXController& controller) {
  Object& travel = effects.AddChild("PieceTravel");
  Object& motes = travel.AddHiddenChild("Trail");
  AddParticles(motes, "spark",
               {.rate = 30,
                .duration = 0.2F,
                .lifetime = {0.45F},
                .speed = {3, 6},
                .size = {0.3F, 0.5F},
                .fadeOut = 0.2F});
  // The controller gets the attractor as well as the launcher, because the goal differs from piece
  // to piece.
  controller.atractorPiece = motes.Add<ParticleAttractor>();
  controller.pieceTravel = AddSequence(travel, "travel");
}

}  // namespace

FXController& BuildEffects(Object& parent, const SpiritFigures& figures) {
  Object& effects = parent.AddChild("Effects");
  auto& controller = effects.Add<FXController>();
  controller.playCardFx = AddCardPlay(effects, figures);
  controller.playGrowFx = AddGrowth(effects, "Grow");
  // A second copy of the growth, so that the trunk piece from the panel can be added to it without
  // touching the first one.
  controller.playGrowFxBot = AddGrowth(effects, "GrowBot");
  // Finds the child by the name that AddGrowth gives it; renaming it there breaks this line.
  // Showing the sap then also sends the panel's trunk piece off.
  controller.playGrowFxBot->Self().Find("Sap")->Add<TrunkFromPanel>();
  controller.playerHL = AddHighlight(effects);
  AddPieceTravel(effects, controller);
  Object& hand = effects.AddChild("HandAnchor", kHand);
  // One launcher for each place in the river, in the order of the places, so the index of a place
  // is the index of its effect. They share one hand anchor.
  for (int position = 0; position < kRiverSize; ++position) {
    controller.drawFromRiverFx.emplace_back(AddRiverDraw(effects, hand));
  }
  return controller;
}

void AddPanelEffects(Object& parent, EnemyGuiController& panel) {
  // HandPosition and the avatar's position are read here and now, so the panel has to be built
  // already.
  panel.FX = AddHighlight(parent, panel.HandPosition);

  Object& trunk = parent.AddChild("TrunkTravel", kCrown);
  ParticleAttractor& trail = AddTrail(trunk, "Trail", 0.65F);
  // The trail starts at the seat's avatar and is drawn to the trunk object, which stands at
  // kCrown.
  trail.Self().Add<LocateToPosition>().target = panel.GetAvatarPosition();
  trail.target = trunk;
  panel.FXTrunk = AddSequence(trunk, "travel");
}

void AddVanishEffect(RiverTarget& card) {
  Object& vanish = card.Self().AddChild("Vanish");
  AddBurst(vanish, "Splash", 1.5F);
  ParticleAttractor& flight = AddTrail(vanish, "Flight", 1.25F);
  Object& ghost = flight.Self().AddChild("Ghost");
  // A single particle as wide as a river card, which shoots upwards at 8.5 and is slowed by the
  // drag. Its picture is not set here: the loader below gets both the particles and the card.
  auto& picture = ghost.Add<ParticleSystem>(Emission{.burst = 1,
                                                     .lifetime = {0.9F},
                                                     .speed = {8.5F},
                                                     .direction = {90},
                                                     .drag = 1.7F,
                                                     .size = {kRiverCardWidth},
                                                     .growth = 0.75F,
                                                     .spin = {-30, 30},
                                                     .fadeIn = 0,
                                                     .fadeOut = 0.12F});
  PutInFront(picture);
  auto& loader = ghost.Add<CardFxLoader>();
  loader.particles = picture;
  loader.river = card;
  loader.atractor = flight;
  card.Fx = AddSequence(vanish, "river-vanish");
}

}  // namespace commonwood
