/*
 * Turns a script's text for something on screen into a Subject, and finds the rectangle it covers
 * at the moment. Callout asks for that anew in every LateUpdate, so nothing is remembered here,
 * and an empty result hides the mark. Board kinds are found through the game; the rest are looked
 * up by name in the scene.
 */
#include "tutorial/Subject.h"

#include "board/cards/OrderCards.h"
#include "board/cards/river.h"
#include "board/spirits/LoadSpirit.h"
#include "board/tree/FindOnTree.h"
#include "board/tree/Piece.h"
#include "board/tree/PieceLook.h"
#include "board/tree/PlaceHolder.h"
#include "board/tree/TreeController.h"
#include "engine/input/Collider.h"
#include "engine/render/Composition.h"
#include "engine/ui/Button.h"
#include "match/MainController.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

using Area = std::optional<Rect>;

/// In the order of Subject::Kind.
constexpr std::string_view kKindNames[] = {"tree",   "trunk", "piece",  "slot",     "hand", "river",
                                           "spirit", "panel", "button", "opponent", "offer"};

/// In world units.
constexpr float kPieceRoom = 0.45F, kFoliageRoom = 1.3F;

// With no area yet, the result is `more` itself; starting from a zero rectangle would stretch it
// to the origin.
Rect Joined(const Area& area, const Rect& more) {
  return area ? Rect{glm::min(area->min, more.min), glm::max(area->max, more.max)} : more;
}

// The tip may lie to any side of the base, so the corners are sorted first: base (2, 0) and tip
// (1, 3) span (1, 0) to (2, 3). The room is in world units, so it is added before mapping to the
// screen.
Rect AreaOf(const Piece& piece, float room) {
  const auto& pose = piece.Self().Get<PieceLook>()->GetPose();
  const Rect span{glm::min(pose.base, pose.tip), glm::max(pose.base, pose.tip)};
  return ScreenMappingOf(Hub().gameController->tree->Self())(span.Grown(room));
}

Area AreaOfTree(const Game& game) {
  Area area;
  for (const Link<Piece>& piece : game.GetPieces())
    area = Joined(area, AreaOf(*piece, piece->parent ? kFoliageRoom : kPieceRoom));
  return area;
}

template <class Row>
Area AreaOfCards(const Row& row, const std::string& id) {
  Area area;
  for (const auto& card : row.cards) {
    // Without an id the whole row is meant, selected cards included. With one, a selected card is
    // passed over, so its mark goes once the player has picked it; several unselected cards of
    // that id share one area.
    const bool meant = id.empty() || (card->id == id && !card->isSelected);
    if (meant) area = Joined(area, ScreenRectOf(card->canvas->Self()));
  }
  return area;
}

Area AreaIfShown(Object* object) {
  return object && object->IsShown() ? Area(ScreenRectOf(*object)) : std::nullopt;
}

}  // namespace

std::optional<Subject> Subject::Read(std::string_view text) {
  // Only the first slash splits: "piece/301" gives "piece" and "301", while a later slash stays in
  // `which`.
  const std::string_view name = text.substr(0, text.find('/'));
  const auto* found = std::ranges::find(kKindNames, name);
  if (found == std::end(kKindNames)) return std::nullopt;
  // Without a slash, name.size() + 1 is past the end, where substr would throw; the minimum leaves
  // `which` empty instead.
  return Subject{static_cast<Kind>(found - kKindNames),
                 std::string(text.substr(std::min(name.size() + 1, text.size())))};
}

Area Subject::Locate() const {
  const Game& game = *Hub().gameController;
  switch (kind) {
    case Kind::tree: return AreaOfTree(game);
    // The trunk is checked first, so the prefab is not touched while there is none.
    case Kind::trunk: return AreaIfShown(game.trunk ? &game.tree->GetTrunkPrefab().at(0)->Self() : nullptr);
    case Kind::piece: {
      const Piece* piece = FindPiece(which);
      return piece ? Area(AreaOf(*piece, kPieceRoom)) : std::nullopt;
    }
    case Kind::slot: {
      // Shown or not: while fruit or flower is still to be chosen, a stand-in takes its place.
      const PlaceHolder* slot = FindSlot(which);
      return slot ? Area(ScreenRectOf(slot->Self())) : std::nullopt;
    }
    case Kind::hand: return AreaOfCards(*game.hand, which);
    case Kind::river: return AreaOfCards(*game.river_, which);
    case Kind::spirit:
      // Any name but "terra" means the aqua spirit.
      return AreaIfShown(&(which == "terra" ? game.CurrentTerra() : game.CurrentAqua()).button->Self());
    // These differ in name only: each leaves the switch and is found in the scene by `which`.
    case Kind::panel:
    case Kind::button:
    case Kind::opponent:
    case Kind::offer: break;
  }
  // A null or hidden object gives no area.
  return AreaIfShown(App().SceneRoot().Find(which));
}

}  // namespace commonwood
