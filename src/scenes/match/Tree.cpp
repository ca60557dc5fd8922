/*
 * Sets up the tree as one object that carries the controller, the placer and the crown, then gives
 * it a trunk as its first piece. Later pieces are built through a callback that passes the same
 * click handler to each.
 */
#include "scenes/match/Tree.h"

#include "board/tree/Crown.h"
#include "board/tree/Piece.h"
#include "board/tree/PlaceHolder.h"
#include "board/tree/Placer.h"
#include "board/tree/TreeController.h"
#include "menus/PlaySound.h"
#include "scenes/Effects.h"
#include "scenes/Landscape.h"
#include "scenes/match/PiecePrefab.h"

namespace commonwood {

TreeController& BuildTree(Object& parent) {
  Object& self = parent.AddChild("Tree");
  AddTreeShadow(self);
  auto& tree = self.Add<TreeController>();
  auto& placer = self.Add<Placer>();
  tree.placer = self.Add<Crown>().placer = placer;

  // One flourish serves every piece that the player places.
  Object& flourish = AddBurst(self, "Placed", 0.9F);
  flourish.Add<PlaySound>(kSoundPlace, true);
  const auto onSlot = [&flourish](PlaceHolder& slot) {
    slot.Clicked();
    // `used` is read only after Clicked has had its chance to change it; a slot left unused gets
    // no flourish.
    if (!slot.used) return;
    // Switching the burst off and on restarts it, even if the last one is still playing.
    flourish.SetActive(false);
    flourish.SetPosition(slot.Self().Position());
    flourish.SetActive(true);
  };

  placer.buildPiece = [onSlot](const PieceTemplate& design, Object& object) -> Piece& {
    return BuildPiece(design, object, onSlot);
  };
  // Comes after buildPiece is set, so the trunk finds the callback in place.
  placer.pieces = {Instantiate(placer.GetPrefab(TipoPieza::trunk), self)};
  return tree;
}

}  // namespace commonwood
