#include "scenes/match/Cards.h"

#include "content/SpriteChanger.h"
#include "engine/animation/Animator.h"
#include "menus/PlaySound.h"
#include "presentation/KeepToSide.h"
#include "presentation/Layers.h"
#include "presentation/SimpleCurveAnimatorPosition.h"
#include "presentation/SimpleCurveAnimatorScale.h"
#include "scenes/match/MatchEffects.h"
#include "scenes/match/hud/HudParts.h"

namespace commonwood {
namespace {

constexpr float kHandScale = 1.42F, kRiverScale = 1.03F;
/// A hand card is a little smaller than its place in the fan, which leaves room for the frames.
constexpr float kHandCardScale = 0.88F;
constexpr float kFlightSeconds = 0.45F;
constexpr float kRiverGap = 2.3F;
constexpr int kRiverCards = 4;
constexpr float kRiverFromSide = 4.9F;
/// Between the hand and what stands beside it, in world units.
constexpr float kHandClearance = 0.3F;

/// Spreads the hand over the room between the dock and the river, whatever the window's width, so that the
/// more cards it holds the more of each it still shows. The fan moves along when a card comes or goes; its
/// cards' pivot is only ever used by a new layout, which takes it afresh.
class HandRoom : public Component {
 public:
  explicit HandRoom(OrderCards& hand) : hand(hand) {}

  void Update() override {
    const Rect overview = Overview();
    const float dock = kPlayerPanelSize.x + 2 * kHudMargin - 2 + kDockSize.x;
    const float from = overview.min.x + dock / kCanvasUnitsPerWorldUnit + kHandClearance;
    const float riverReach = ((kRiverCards - 1) * kRiverGap / 2 + PlayingCard::kSize.x / 2) * kRiverScale;
    const float to = overview.max.x - kRiverFromSide - riverReach - kHandClearance;
    // The outer cards are turned, by up to half the fan's angle, and so reach further than half their width.
    const float turn = glm::radians(hand->maxAngle / 2);
    const Vec2 half = PlayingCard::kSize / 2.F * kHandCardScale;
    const float cardReach = half.x * std::cos(turn) + half.y * std::sin(turn);
    const float spread = std::max(0.F, (to - from) / kHandScale - 2 * cardReach);
    if (spread != hand->maxDistance) {
      hand->maxDistance = spread;
      hand->FitCards();
    }
    // Under the tree, unless the fan needs the room to the right.
    const float reach =
        (static_cast<float>(hand->GetCardsCount() - 1) * hand->distance / 2 + cardReach) * kHandScale;
    Self().localPosition.x =
        from + reach < to - reach ? std::clamp(0.F, from + reach, to - reach) : (from + to) / 2;
  }

 private:
  Link<OrderCards> hand;
};

SpriteRenderer& AddLayer(Object& graphic, const std::string& name, const std::string& art = {}) {
  const Picture picture = art.empty() ? Picture() : Picture::Load("art/cards/" + art + ".svg");
  return graphic.AddChild(name).Add<SpriteRenderer>(picture, sorting::kCards);
}

template <class Graphic>
Graphic& AddGraphic(Object& self) {
  self.name = "CardGraphic";
  self.layer = kCardsLayer;
  Graphic& graphic = self.Add<Graphic>();
  graphic.speed = 8;
  graphic.Selectable = Color::Hex(0xffdf4a);
  graphic.Draw = Color::Hex(0x3ee86a);
  graphic.Discard = Color::Hex(0xff4438);
  graphic.Items = Color::Hex(0x2f86ff);
  graphic.Spirits = Color::Hex(0x3fe0e8);
  graphic.TutorialShader = Picture::Load("art/cards/frame-tutorial.svg");
  AddLayer(self, "Shadow", "shadow");
  graphic.Frame = AddLayer(self, "Frame", "frame").Self();
  return graphic;
}

CardGR& HandGraphic(Object& self) {
  CardGR& graphic = AddGraphic<CardGR>(self);
  graphic.scaleFactor = 1.08F;
  graphic.positionIncrement = 0.95F;
  graphic.Frame2 = AddLayer(self, "Rim", "rim");
  graphic.Card = AddLayer(self, "Face");

  // A played card flies to the tree and shrinks away.
  auto& flight = self.Add<SimpleCurveAnimatorPosition>();
  auto& shrinking = self.Add<SimpleCurveAnimatorScale>();
  flight.time = shrinking.time = kFlightSeconds;
  flight.curve = ease::Out;
  shrinking.curve = ease::In;
  return graphic;
}

RiverGR& RiverGraphic(Object& self) {
  RiverGR& graphic = AddGraphic<RiverGR>(self);
  graphic.scaleFactor = 1;
  graphic.positionIncrement = 0.6F;
  graphic.BG = AddLayer(self, "Background");
  graphic.BG->Self().Add<SpriteChanger>(SpriteChanger::BundleType::cardsTextures,
                                        SpriteChanger::AssetType::material,
                                        SpriteChanger::TargetType::meshRenderer, "fondo_none");
  graphic.spirit = AddLayer(self, "Spirit");
  graphic.item = AddLayer(self, "Item");

  Object& blink = AddLayer(self, "Blink", "blink").Self();
  blink.SetActive(false);
  blink.Add<Animator>()
      .AddState("Blink", 0.4F, [&blink](float t) { blink.opacity = 0.7F * ease::Pulse(t); })
      .Looping();
  graphic.blink = blink;
  return graphic;
}

template <class CardType>
CardType& AddCard(Object& self, const std::string& name) {
  self.name = name;
  CardType& card = self.Add<CardType>();
  card.canvas = self.Add<Collider>().Box(PlayingCard::kSize);
  card.canvas->sortingLayer = sorting::kCards;
  return card;
}

Card& HandCard(Object& self) {
  Card& card = AddCard<Card>(self, "HandCard");
  self.localScale = Vec3(kHandCardScale, kHandCardScale, 1);
  card.prefab = HandGraphic;
  card.SoundGood = self.Add<PlaySound>(kSoundCard);
  card.SoundBad = self.Add<PlaySound>(kSoundRefusal);
  return card;
}

RiverTarget& RiverCard(Object& self) {
  RiverTarget& card = AddCard<RiverTarget>(self, "RiverCard");
  card.prefab = RiverGraphic;
  card.timeToBlink = 0.1F;
  card.timeBlinking = 0.3F;
  card.freq = 0.3F;
  card.max = 0.1F;
  AddVanishEffect(card);
  return card;
}

/// A row whose middle lies `height` above the bottom edge of the window.
template <class Row>
Row& AddRow(Object& parent, const std::string& name, Camera& camera, float scale, float height) {
  Object& self = parent.AddChild(name, {0, kOverviewBottom + height, 0});
  self.layer = kCardsLayer;
  self.localScale = Vec3(scale, scale, 1);
  Row& row = self.Add<Row>();
  row.cardsCamera = camera;
  row.pivot = self.AddChild("Pivot", {0, -14, 0});
  row.origin = self.AddChild("Origin", {0, -3.5F, 0});
  return row;
}

}  // namespace

OrderCards& BuildHand(Object& parent, Camera& cardCamera) {
  auto& hand = AddRow<OrderCards>(parent, "Hand", cardCamera, kHandScale, 2.05F);
  hand.prefab = HandCard;
  hand.maxAngle = 17;
  hand.Self().Add<HandRoom>(hand);
  return hand;
}

river& BuildRiver(Object& parent, Camera& cardCamera) {
  auto& row = AddRow<river>(parent, "River", cardCamera, kRiverScale, 1.75F);
  row.prefab = RiverCard;
  row.distance = kRiverGap;
  row.maxDistance = kRiverCards * row.distance;
  row.origin->localPosition.x = -3;
  row.origin->localRotation = TurnZ(25);
  row.Self().Add<KeepToSide>(kRightSide, kRiverFromSide);
  return row;
}

}  // namespace commonwood
