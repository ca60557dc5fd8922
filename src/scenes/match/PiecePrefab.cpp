/*
 * Builds a piece of the tree from its template: body, pointer area, slots for further pieces, and
 * effects. BuildPiece adds Piece and PieceLook first, and the helpers then fill in their links.
 * The order of its calls matters, since later helpers read the type, sprite, collider and heart
 * that earlier steps have set. Trunks get height, a crown and zoom marks, while the other pieces
 * get a take-back button and reveal effects. The slots come last and are adopted at the end.
 */
#include "scenes/match/PiecePrefab.h"

#include "board/tree/ButtonSprite.h"
#include "board/tree/Piece.h"
#include "board/tree/PieceLook.h"
#include "board/tree/PlaceHolder.h"
#include "board/tree/Sprout.h"
#include "board/tree/SwayingSprite.h"
#include "content/Region.h"
#include "match/MainController.h"
#include "menus/PlaySound.h"
#include "presentation/ZoomTreeInteraction.h"
#include "presentation/effects/LocateToPosition.h"
#include "presentation/effects/PiceToEnemyHook.h"
#include "presentation/effects/PieceFXAux.h"
#include "scenes/Effects.h"

namespace commonwood {
namespace {

/// From back to front. Branches take the orders from 0 up to their level, so they run in behind the trunk.
enum Order : int {
  // Unnumbered entries count on from the one before: the trunk is 100, leaf 101, bud 102, flower
  // 103, and mark and button are 201 and 202. A branch's level has to stay below 99 to keep it
  // behind ghosts and trunk.
  kCrownOrder = -20,
  kFoliageOrder = -3,
  kGlowOrder = -2,
  kGhostOrder = 99,
  kTrunkOrder,
  kLeafOrder,
  kBudOrder,
  kFlowerOrder,
  kHighlightOrder = 200,
  kMarkOrder,
  kButtonOrder,
};

constexpr float kButtonRadius = 0.56F;

Picture Art(std::string_view name) { return Picture::Load(fmt::format("art/pieces/{}.svg", name)); }

// The sprite type can be replaced by one that sways or answers a button. Only x and y are scaled;
// z stays at 1.
template <class Sprite = SpriteRenderer>
Sprite& AddSprite(Object& parent, std::string name, Picture picture, int order, Vec2 scale = Vec2(1)) {
  Object& object = parent.AddChild(std::move(name));
  object.localScale = {scale, 1};
  return object.Add<Sprite>(std::move(picture), sorting::kTree, order);
}

// Switches off the component's whole object, not just the component, and returns that object for
// linking.
Object& Hidden(Component& component) {
  component.Self().SetActive(false);
  return component.Self();
}

/// Slots and take-back buttons all rank alike, so that the nearest centre takes a click.
Button& AddRoundButton(Object& object, Action onClick) {
  Collider& area = object.Add<Collider>().Circle(kButtonRadius);
  area.sortingLayer = sorting::kTree;
  area.order = kButtonOrder;
  return object.Add<Button>(std::move(onClick));
}

/// Adopting a slot lowers its sprites by the order of the piece, hence `lift`.
PlaceHolder& AddSlot(Object& parent, TipoPieza tipo, int lift) {
  Object& object = parent.AddHiddenChild("Slot");
  auto& slot = object.Add<PlaceHolder>();
  slot.tipo = tipo;

  // Branch slots come by the hundred and get small marks; the trunk has one.
  const float size = IsTrunk(tipo) ? 1.5F : tipo == TipoPieza::branch ? 0.78F : 1.05F;
  const Picture picture = Art(fmt::format("slot-{}", IsTrunk(tipo) ? "trunk" : ToString(tipo)));
  auto& mark = AddSprite<ButtonSprite>(object, "Mark", picture, lift + kMarkOrder, Vec2(size));
  mark.throb = 0.08F;
  // Marks and ghosts of slots carry this flag; the take-back face does not.
  mark.isSlot = true;
  // A flower's slot has to keep to one sprite, which is repainted for a fruit.
  if (tipo != TipoPieza::flower) {
    slot.highlight = {
        Hidden(AddSprite(object, "Highlight", Art("highlight"), lift + kHighlightOrder, Vec2(1.8F)))};
  }
  return slot;
}

void AddSlots(const PieceTemplate& design, Piece& piece, PieceLook& look,
              const std::function<void(PlaceHolder&)>& onSlot) {
  // The piece's own order is added now and taken off again on adoption. For a leaf, 101 + 201 puts
  // the mark at 302, and adoption brings it back to 201.
  const int lift = piece.sprite->order;
  for (const SlotTemplate& entry : design.slots) {
    PlaceHolder& slot = AddSlot(piece.Self().AddChild("Socket"), entry.tipo, lift);
    // The callback is copied into the button, because the caller's may be gone by the time of a
    // click. The slot is held by reference, which works as the button sits on the slot's own
    // object.
    slot.btn = AddRoundButton(slot.Self(), [onSlot, &slot] { onSlot(slot); });
    // Widens the trunk's click area from 0.56 to 1, to go with its larger mark.
    if (IsTrunk(entry.tipo)) slot.Self().Get<Collider>()->Circle(1);
    piece.placeHolder.emplace_back(slot);

    // Each slot gets an entry, empty unless it is a branch, so that ghosts and placeHolder share
    // their indices.
    look.ghosts.emplace_back();
    if (entry.tipo == TipoPieza::branch) {
      auto& ghost = AddSprite<ButtonSprite>(slot.Self(), "Ghost", Art("slot-limb"), lift + kGhostOrder);
      ghost.swell = 0;
      ghost.previewScale = 1;
      ghost.restOpacity = 0.6F;
      ghost.isSlot = true;
      look.ghosts.back() = ghost;
    }
    // Has to follow the ghost, so that both the mark and the ghost are linked to the button.
    for (ButtonSprite* face : slot.Self().GetAllBelow<ButtonSprite>()) face->button = slot.btn;
  }
  // Alternatives sit on the piece itself, without a socket, button or ghost, and are kept in a
  // list of their own.
  for (const SlotTemplate& entry : design.alternatives) {
    PlaceHolder& slot = AddSlot(piece.Self(), entry.tipo, lift);
    slot.alter = true;
    slot.Self().opacity = 0.6F;
    piece.alterPlaceHolder.emplace_back(slot);
  }
}

// Starts with the picture for no player. A branch starts at order 0; leaves, buds and flowers
// sway, the leaf by 7 degrees and the others by 3.
SpriteRenderer& AddBody(Object& self, TipoPieza tipo) {
  const Picture picture = Hub().loaders->colorLoader.GetData(PlayerColor::none, tipo);
  if (IsTrunk(tipo)) return AddSprite(self, "Body", picture, kTrunkOrder);
  if (tipo == TipoPieza::branch) return AddSprite(self, "Body", picture, 0);

  const bool leaf = tipo == TipoPieza::leaf;
  const int order = leaf ? kLeafOrder : tipo == TipoPieza::bud ? kBudOrder : kFlowerOrder;
  auto& body = AddSprite<SwayingSprite>(self, "Body", picture, order);
  body.degrees = leaf ? 7 : 3;
  return body;
}

Collider& AddGrip(Piece& piece) {
  Object& grip = piece.Self().AddChild("Grip");
  auto& pointer = grip.Add<PointerTrigger>();
  pointer.onEnter = [&piece] { piece.PointerEntered(); };
  pointer.onExit = [&piece] { piece.PointerLeft(); };
  pointer.onClick = [&piece] { piece.PointerClicked(); };
  grip.Add<ZoomTreeInteraction>().parent = piece;
  // The size for small pieces; DressTrunk replaces it with a box as tall as the trunk.
  Collider& area = grip.Add<Collider>().Box({0.9F, 0.9F});
  area.sortingLayer = sorting::kTree;
  return area;
}

Object& AddFoliage(Object& self, const Picture& picture, int order, float degrees) {
  Object& foliage = self.AddChild("Foliage");
  auto& sprite = foliage.Add<SwayingSprite>(picture, sorting::kTree, order);
  sprite.degrees = degrees;
  return foliage;
}

void DressTrunk(const PieceTemplate& design, Piece& piece, PieceLook& look, float foot) {
  Object& self = piece.Self();
  // The highest slot marks the trunk's upper end, so the template needs at least one slot. With
  // that slot at 7 and a foot of 3, the height is 4 and the collider spans 0 to 4.
  const SlotTemplate& top = *std::ranges::max_element(design.slots, {}, &SlotTemplate::y);
  const float height = top.y - foot;
  piece.collider->Box({1.6F, height}, {0, height / 2});

  // Each storey of the crown lies behind the one below.
  look.foliage = AddFoliage(self, design.foliage, kCrownOrder - static_cast<int>(foot), 0.25F);
  if (design.tip) {
    // A child of the body, so it stretches along when the body sprouts.
    Object& tip = AddSprite(piece.sprite->Self(), "Tip", design.tip, kTrunkOrder).Self();
    tip.localPosition.y = height;
    piece.toDisable = {tip};
  }

  piece.zoomHighLight = AddSprite(self, "ZoomHighlight", Art("highlight"), kGlowOrder, Vec2(5));
  Hidden(*piece.zoomHighLight).localPosition.y = height;
  piece.zoomIcon = Hidden(AddSprite(self, "ZoomIcon", Art("zoom"), kMarkOrder));
  piece.zoomIcon->localPosition.y = height * 0.7F;
}

void DressBranch(const PieceTemplate& design, Piece& piece, PieceLook& look) {
  look.foliage = AddFoliage(piece.Self(), design.foliage, kFoliageOrder, 2.5F);
  look.foliage->SetActive(false);
  // Made before the marks below, which hang on it.
  look.tip = piece.Self().AddChild("Tip");

  const auto arrow = [&](float degrees) -> Object& {
    Object& mark = Hidden(AddSprite(*look.tip, "Highlight", Art("highlight-side"), kHighlightOrder));
    mark.localRotation = TurnZ(degrees);
    return mark;
  };
  // The first mark lies on the grip, so the collider must be linked already. The other three sit
  // at the tip: one turned 35 degrees to each side and one straight.
  piece.highlight = {
      Hidden(AddSprite(piece.collider->Self(), "Highlight", Art("highlight"), kHighlightOrder, {2.2F, 1})),
      arrow(35), arrow(-35), Hidden(AddSprite(*look.tip, "Highlight", Art("highlight"), kHighlightOrder))};
}

void AddTakeBack(Piece& piece, PieceLook& look) {
  piece.canvas = piece.Self().AddChild("Canvas");
  // The crown shows it, once it has found a spot for it, and only on the local seat's pieces.
  look.takeBack = piece.canvas->AddHiddenChild("TakeBack");
  auto& face = AddSprite<ButtonSprite>(*look.takeBack, "Face", Art("take-back"), kButtonOrder, Vec2(0.85F));
  face.swell = 0.2F;
  face.button = AddRoundButton(*look.takeBack, [&piece] { piece.Clicked(); });
}

/// An effect in the middle of the piece, which ends in a burst.
Object& AddEffect(Piece& piece, float radius) {
  // Needs the PieceLook and its heart, which BuildPiece sets before it asks for effects.
  Object& effect = piece.Self().Get<PieceLook>()->heart->AddChild("Reveal");
  AddBurst(effect, "Burst", radius).Add<PlaySound>(kSoundPlace, true);
  return effect;
}

/// A comet flies in from the placer's panel.
FXLauncher& AddReveal(Piece& piece, float radius) {
  Object& effect = AddEffect(piece, radius);
  ParticleAttractor& comet = AddTrail(effect, "Comet", 0.75F);
  comet.Self().Add<LocateToPosition>();
  comet.Self().Add<PiceToEnemyHook>().p = piece;
  // Gets the piece, the goal and the attractor, so that it can lead the comet into the middle of
  // the effect.
  auto& aim = comet.Self().Add<PieceFXAux>();
  aim.p = piece;
  aim.CenterTarget = effect;
  aim.atractor = comet;
  return AddSequence(effect, "reveal");
}

void AddRevealEffects(Piece& piece) {
  piece.Fx = AddReveal(piece, 1.2F);
  // Only a flower has a second, larger reveal, so FxAlter stays unset on other pieces.
  if (piece.tipo == TipoPieza::flower) piece.FxAlter = AddReveal(piece, 1.9F);
  // Has the burst but no comet.
  piece.skipFx = AddSequence(AddEffect(piece, 0.9F), "reveal-short");
}

void AddGrowth(Piece& piece, PieceLook& look, const Piece& below) {
  auto& body = piece.sprite->Self().Add<Sprout>();
  // Links the growth to that of the piece below, so that a chain can sprout from the bottom up. A
  // piece with none below gets no Sprout here.
  body.after = below.sprite->Self().Get<Sprout>();
  if (IsTrunk(piece.tipo)) {
    // It starts about as tall as the tip that it replaces.
    body.from = {1, 0.4F, 1};
    body.seconds = 1.1F;
  }
  if (look.foliage) {
    auto& foliage = look.foliage->Add<Sprout>();
    foliage.after = body;
    // Read after the trunk's time is set: 1.6 times 1.1 makes 1.76 seconds. Leaves, buds and
    // flowers have no foliage and skip this.
    foliage.seconds = 1.6F * body.seconds;
  }
}

}  // namespace

Piece& BuildPiece(const PieceTemplate& design, Object& self,
                  const std::function<void(PlaceHolder&)>& onSlot) {
  // Looked up before self gets its own Piece, so the result can only be another one. Self must
  // already hang in its place on the tree.
  const Piece* below = self.GetAbove<Piece>();
  self.name = ToString(design.tipo);
  auto& piece = self.Add<Piece>();
  auto& look = self.Add<PieceLook>();
  look.piece = piece;
  piece.tipo = design.tipo;
  piece.sprite = AddBody(self, design.tipo);
  piece.collider = AddGrip(piece);

  if (IsTrunk(design.tipo)) {
    const PieceTemplate* lower = below ? Hub().loaders->prefabLoader.GetPrefab(below->tipo) : nullptr;
    // The foot is the height of the slot for this type in the template below; that template must
    // have one. Without a lower piece or template it is 0.
    DressTrunk(design, piece, look, lower ? FirstWith(lower->slots, &SlotTemplate::tipo, design.tipo)->y : 0);
  } else {
    if (design.tipo == TipoPieza::branch) DressBranch(design, piece, look);
    AddTakeBack(piece, look);
    look.heart = self.AddChild("Heart");
    AddRevealEffects(piece);
  }
  if (below) AddGrowth(piece, look, *below);

  // Comes after AddBody, whose sprite order the slots are lifted by, and before the adoption that
  // lowers them again.
  AddSlots(design, piece, look, onSlot);
  piece.AdoptSlots();
  return piece;
}

}  // namespace commonwood
