#pragma once

#include <string>
#include <vector>

#include "Prelude.h"
#include "board/Vocabulary.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/Layers.h"

namespace commonwood {

class FXLauncher;
class PlaceHolder;

/// One piece of the tree, with the slots on which others grow.
class Piece : public Component {
 public:
  std::vector<Link<PlaceHolder>> placeHolder;
  /// Stand in for the slots while the choice between flower and fruit is open; they can't be clicked.
  std::vector<Link<PlaceHolder>> alterPlaceHolder;
  TipoPieza tipo = TipoPieza::branch;
  SortingLayer defaultLayer = sorting::kTree;
  SortingLayer overLayer = sorting::kTreeOver;
  std::vector<Link<Piece>> childs;
  Link<Piece> parent;
  /// A branch has four: on itself, to the left, to the right and at its tip.
  std::vector<Link<Object>> highlight;
  /// Hidden once the next trunk piece stands on this one.
  std::vector<Link<Object>> toDisable;
  PlayerColor color = PlayerColor::none;
  Link<Collider> collider;
  /// On an object of its own, which is hidden until the piece is revealed.
  Link<SpriteRenderer> sprite;
  /// How many branches lie directly below it.
  int level = 0;
  /// Holds the take-back button, until the piece is stored.
  Link<Object> canvas;
  Link<FXLauncher> Fx, FxAlter, skipFx;
  Link<SpriteRenderer> zoomHighLight;
  Link<Object> zoomIcon;
  /// The digits of the slots that lead to it from the root trunk.
  std::string id;
  int order = 0;
  bool interactuable = true;
  /// Only what came out of the reserve goes back into it.
  bool fromReserve = true;
  Link<PlaceHolder> over;

  /// The template's last step. Awake would be too late: a piece may be built, and built on, while hidden.
  void AdoptSlots();
  void SetParent(Piece& newParent, int pos);
  void Init(const Picture& s, PlayerColor c);
  /// Joins the slot's piece, takes on the colour that it will carry there, and uses the slot up.
  void Graft(PlaceHolder& slot, PlayerColor chosen);

  // Slots.

  int IndexOf(const PlaceHolder& slot) const;
  /// `piece` has been placed at `p`.
  void RemovePlaceHolder(PlaceHolder& p, Piece& piece);
  /// `piece`, which sat at slot `pos`, is being taken back.
  void EnablePlaceHolder(int pos, Piece& piece);
  /// The slots of that kind on which the current seat may place.
  std::vector<Link<PlaceHolder>> GetPlaceHolders(TipoPieza kind, bool fruit) const;
  /// The kind of every unused slot.
  std::vector<TipoPieza> GetPlaceHolders() const;
  /// Whether the current seat's fruit may grow here.
  bool BearsCurrentSeatsFruit() const;
  void EnablePlaceHolders(TipoPieza kind, bool zoom);
  void EnablePlaceHoldersRecursive(TipoPieza lastTipo);
  void EnableTrunks();
  void DisableAll();
  void Disable();
  void Disable(const PlaceHolder& ph);

  // Taking back, and revealing.

  void Store();
  /// Takes the piece back, with everything on it.
  void Clicked();
  void DoFx(bool skip);

  // The look under a finger, and the zoom marks.

  void EnableCollider(bool v);
  SortingLayer GetLayer() const { return sprite->sortingLayer; }
  void Over();
  void SetOverFromParent(const Piece& from);
  void SetOverFromChild(const Piece& child);
  void SetOverFromChild(SortingLayer layer, PlaceHolder& p);
  void HighLight();
  void SetAlphas(bool v);
  void EnableZoomHighLight(bool activate, bool last);
  void DisableHighlighTrunk();
  void ZoomHighlightOver(bool v);
  void ZoomClick();

  void PointerEntered();
  void PointerLeft();
  void PointerClicked();
  Routine WaitingTouch();

 private:
  /// A branch or a flower has the colour its placer chose, anything else that of the piece it grows on.
  PlayerColor CarriedColor(PlayerColor chosen) const;
  std::vector<Link<PlaceHolder>> AllSlots() const;
  int SlotDigit() const { return id.back() - '0'; }
  void CloseSlotsAround(PlaceHolder& taken);
  bool CanBeTakenBack() const;
  bool IsLifted() const { return GetLayer() == overLayer; }
  void MoveTo(SortingLayer layer);
  void ShowSlotsLikeSelf();
  void DimSlots(bool v);
  void LetGo();
};

}  // namespace commonwood
