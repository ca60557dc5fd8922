/*
 * Locate looks at the item being played and at the seat's reserve, then either shows the single
 * piece that fits or opens the chooser between a left and a right variant. The answer lives in
 * `Common` and `fruit`, which CommonColor combines, and the marks on the two buttons mirror it.
 * SetColor records the player's pick and lights the slots again.
 */
#include "presentation/LabelLocator.h"

#include "board/PlayerController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/MainController.h"
#include "rules/Game.h"
#include "tutorial/TutorialController.h"

namespace commonwood {

namespace {

void HighlightSlots() {
  if (!Hub().tutorialController) Hub().gameController->ActivePlaceHolders();
}

void Portray(Object& card, PieceVariant variant, PlayerColor color) {
  card.GetBelow<Image>()->picture = PieceIcon(variant).Coloured(Hub().GenColor(color));
  card.GetBelow<Text>()->text = PieceName(variant);
}

}  // namespace

void LabelLocator::OnDisable() {
  if (Self().IsDying()) return;
  SetActive({decision, label}, false);
  // With `fruit` cleared below, CommonColor reads true while the component is disabled.
  Common = true;
  // A hidden chooser offers nothing, so whoever sets `Common` now reads the same value back.
  fruit = inDecision = false;
}

void LabelLocator::Locate(bool reset) {
  const MainController& hub = Hub();
  const Player& seat = hub.playerController->GetPlayer();
  inDecision = fruit = false;
  // An earlier choice of the left variant counts only if the chooser was still open, so this must
  // be read before the next line closes it.
  Common = Common && decision->IsActive();
  decision->SetActive(false);
  SetActive(cards, false);

  // While a pair may still form, the item is open, but the pieces counted are those of the likely one.
  switch (hub.gameController ? hub.gameController->PlayedItem() : hub.tutorialController->item) {
    case cardItem::branch: LocateBranch(seat, reset); break;
    case cardItem::flower: LocateFlower(seat, reset); break;
    case cardItem::bud: ShowOnly(kBud, seat.color); break;
    case cardItem::leaf: ShowOnly(kLeaf, seat.color); break;
    case cardItem::joker:
    case cardItem::flute: break;
  }
  HighlightSlots();
}

void LabelLocator::LocateBranch(const Player& seat, bool reset) {
  if (seat.reserve.branches <= 0 || seat.reserve.commonBranches <= 0) {
    // No own branches means the common one: 0 own and 3 common give true, 2 own and 0 common give
    // false.
    Common = seat.reserve.branches <= 0;
    ShowOnly(Common ? kCommonBranch : kOwnBranch, seat.color);
    return;
  }
  if (reset) Common = true;
  MarkChoice(Common);
  Offer(kCommonBranch, kOwnBranch, seat.color);
}

void LabelLocator::LocateFlower(const Player& seat, bool reset) {
  if (seat.reserve.flower <= 0 || seat.reserve.fruits <= 0) {
    Common = seat.reserve.flower > 0;
    Log("{}", Common ? "Tengo flores" : "Tengo frutos");
    // The fruit sits on the left, so the left mark is the opposite of `Common` here, where `fruit`
    // is false and `Common` directly means the flower.
    MarkChoice(!Common);
    ShowOnly(Common ? kCommonFlower : kFruit, seat.color);
    return;
  }
  Log("Tengo flores y frutos");
  // Reverses how CommonColor reads `Common`: the left choice, true, is now the fruit and not a
  // common piece.
  fruit = true;
  if (reset) {
    InitForFlowerFruit();
  } else {
    // The left button's mark still holds the last pick, so the choice is restored from it.
    Common = LeftSelected->IsActive();
    MarkChoice(Common);
  }
  Offer(kFruit, kCommonFlower, seat.color);
}

void LabelLocator::ShowOnly(PieceVariant variant, PlayerColor color) {
  Portray(*cards.at(variant), variant, color);
  cards.at(variant)->SetActive(true);
  MoveMarker(*positions.at(variant));
}

void LabelLocator::Offer(PieceVariant left, PieceVariant right, PlayerColor color) {
  Portray(Left->Self(), left, color);
  Portray(Right->Self(), right, color);
  decision->SetActive(true);
  MoveMarker(*decisionPosition);
}

void LabelLocator::MoveMarker(Object& position) const {
  label->SetParent(position);
  label->SetActive(true);
}

void LabelLocator::MarkChoice(bool left) {
  LeftSelected->SetActive(left);
  RightSelected->SetActive(!left);
}

void LabelLocator::SetColor(bool v) {
  // True takes the right choice: own colour for a branch, but the common flower when `fruit` is
  // set, since true != false.
  Common = !v;
  inDecision = false;
  MarkChoice(Common);
  HighlightSlots();
}

void LabelLocator::InitForFlowerFruit() {
  Common = inDecision = true;
  // Neither side is marked until the player picks, although `Common` already stands for the left
  // one.
  SetActive({LeftSelected, RightSelected}, false);
}

}  // namespace commonwood
