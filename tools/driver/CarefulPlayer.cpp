/*
 * Plays the local seat by choosing among the clicks that are possible at the moment. Act makes one
 * gesture at most and then lets the game run for a glance; TakeTurn answers an open panel first
 * and otherwise goes by the state of the GUI. The click methods return whether something could be
 * clicked, so a chain of conditions falls through to the next choice until one succeeds. Draws
 * from `whim` pick the targets and now and then a detour, such as going back. Of the turn itself,
 * only `taps` and `failedPlays` are remembered between gestures.
 */
#include "driver/CarefulPlayer.h"

#include "board/PlayerController.h"
#include "board/cards/OrderCards.h"
#include "board/cards/river.h"
#include "board/tree/PlaceHolder.h"
#include "board/tree/TreeController.h"
#include "engine/render/Composition.h"
#include "match/MainController.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"

namespace driver {

using namespace commonwood;
using State = InGameGuiController::State;

namespace {

constexpr float kGlance = 0.3F;
constexpr int kMostTaps = 15;
constexpr int kCardsToDraw = 2;

Game& Table() { return *Hub().gameController; }
InGameGuiController& Gui() { return *Hub().GamegUIController; }
Player& Seat() { return Hub().playerController->GetPlayer(); }

/// Placing this item would bring the seat nearer to an empty reserve.
bool Helps(cardItem item) {
  // These two count as helpful whatever the reserve holds. Any other item needs a piece in one of
  // the two counters and a place for its kind: counters of 0 and 1 with three places will do, with
  // no place they won't.
  if (item == cardItem::joker || item == cardItem::flute) return true;
  const TipoPieza kind = ItemToPiece(item);
  PlayerReserve& reserve = Seat().reserve;
  return reserve.Counter(kind, false) + reserve.Counter(kind, true) > 0 &&
         Table().GetPlaceHolderCount(kind) > 0;
}

/// The cards of a row that may be tapped and pass the test.
template <class Row, class Test>
std::vector<Object*> Tappable(const Row& row, Test test) {
  std::vector<Object*> found;
  for (const auto& card : row.cards) {
    if (card->interactuable && test(*card)) found.push_back(&card->Self());
  }
  return found;
}

bool IsSelected(const PlayingCard& card) { return card.isSelected; }
bool IsUnselected(const PlayingCard& card) { return !card.isSelected; }
bool IsWanted(const PlayingCard& card) { return !card.isSelected && Helps(card.GetItem()); }

}  // namespace

void CarefulPlayer::Act() {
  if (Hub().gameController && Hub().GamegUIController) {
    if (Time().Paused()) {
      Click("ResumeButton");
    } else if (Hub().IsLocal()) {
      TakeTurn();
    } else {
      // Another seat's turn: plays given up are forgotten, so the next turn of its own may try
      // again.
      failedPlays = 0;
      if (Sometimes(0.01F)) ClickOneNamed({"SkipButton", "ExitZoomButton"});
    }
  }
  driver.Run(kGlance);
}

void CarefulPlayer::TakeTurn() {
  if (AnswerPanel()) return;
  const int held = Table().hand->GetCardsCount();
  const bool undecided =
      Gui().state == State::Draw || Gui().state == State::Grow || Gui().state == State::PlayItem;
  if (undecided && Sometimes(0.02F) && Click("BackButton")) return;

  switch (Gui().state) {
    case State::Draw: return SelectThenConfirm(*Table().river_, kCardsToDraw, "DrawButton");
    // Two cards short of kHandLimit, it selects two here. In Discard the difference is turned
    // round: two cards over the limit, two are given up.
    case State::Final: return SelectThenConfirm(*Table().river_, kHandLimit - held, "DrawButton");
    case State::Spirit: return SelectThenConfirm(*Table().river_, 1, "DrawButton");
    case State::Discard: return SelectThenConfirm(*Table().hand, held - kHandLimit, "DiscardButton");
    case State::Grow: return void(ClickSlot());
    case State::PlayItem: return BuildPlay();
    case State::Place: return Place();
    default: return ChooseAction();
  }
}

// True whenever one of these panels is open, even if no click on it succeeded, so that TakeTurn
// doesn't go on to the table behind it.
bool CarefulPlayer::AnswerPanel() {
  const InGameGuiController& gui = Gui();
  const auto shown = [](const Link<Object>& panel) { return panel && panel->IsShown(); };
  if (std::ranges::any_of(gui.errorPanels, shown)) {
    Click("ErrorContinue");
  } else if (shown(gui.Recordatorio)) {
    ClickOneNamed({"ReminderFinish", "ReminderBack"});
  } else if (shown(gui.jokerDecision)) {
    NameJoker();
  } else if (shown(gui.SpiritBranch)) {
    ClickOneNamed({"Opponent0", "Opponent1", "Opponent2"});
  } else if (shown(gui.SpiritSource)) {
    ClickOneNamed({"SourceCard0", "SourceCard1", "SourceCard2"});
  } else {
    return false;
  }
  return true;
}

void CarefulPlayer::ChooseAction() {
  if (!Gui().optionsPanel->IsShown()) return;
  // Choosing an action begins a new play, which gets its full number of taps.
  taps = 0;
  const int held = Seat().GetCardNumber();
  const bool worthPlaying =
      CountCards(FacesOf(Seat().hand), [](const CardFace& card) { return Helps(card.item); }) > 0;
  // Each option is tried only if the one before wasn't clicked. With five cards, one of them
  // helpful, Grow has a chance of 0.1, then Play one of 0.15 * 6 = 0.9, and Draw takes the rest.
  // After two plays given up, Play is left out until another seat has had its turn, so a hand that
  // can't be played doesn't hold up the match.
  if (Sometimes(held <= 2 ? 0.6F : 0.1F) && Click("GrowOption")) return;
  if (failedPlays < 2 && Sometimes(worthPlaying ? 0.15F * static_cast<float>(held + 1) : 0.2F) &&
      Click("PlayOption")) {
    return;
  }
  Click("DrawOption");
}

void CarefulPlayer::NameJoker() {
  const std::pair<cardItem, std::string_view> choices[] = {{cardItem::flower, "JokerFlower"},
                                                           {cardItem::bud, "JokerBud"},
                                                           {cardItem::leaf, "JokerLeaf"},
                                                           {cardItem::branch, "JokerBranch"}};
  std::vector<Object*> helpful, others;
  for (const auto& [item, name] : choices) (Helps(item) ? helpful : others).push_back(driver.Find(name));
  if (ClickOneOf(helpful) || ClickOneOf(others)) return;
  // Going back without naming the joker counts as a play given up, which ChooseAction takes into
  // account.
  if (Click("JokerBack")) ++failedPlays;
}

void CarefulPlayer::BuildPlay() {
  const OrderCards& hand = *Table().hand;
  // The first 15 calls of a play may tap cards. From the 16th on, it confirms what is selected or
  // goes back, so a selection that never becomes a valid play comes to an end.
  if (++taps > kMostTaps) {
    if (!ConfirmPlay() && Click("BackButton")) ++failedPlays;
    return;
  }
  if (Sometimes(0.08F) && ClickOneOf(Tappable(hand, IsSelected))) return;
  if (Sometimes(0.1F) && ConfirmPlay()) return;
  // A play starts from a helpful card if one can be tapped; after that, any unselected card will
  // do, as it may be needed to complete the play.
  if (hand.selecteds.empty() && ClickOneOf(Tappable(hand, IsWanted))) return;
  if (ClickOneOf(Tappable(hand, IsUnselected)) || ConfirmPlay()) return;
  // Nothing is left to add and the play can't be confirmed, so a card is taken back at times to
  // make room for another combination.
  if (Sometimes(0.3F)) ClickOneOf(Tappable(hand, IsSelected));
}

// With the button, or by dragging a card onto the tree.
bool CarefulPlayer::ConfirmPlay() {
  // The button's presence tells that the selection can be placed, and so it is asked for before
  // dragging as well.
  if (!Gui().toPlaceButton->IsShown()) return false;
  // The card selected last is dropped at half the width and 45% of the height: (640, 324) on a
  // screen of 1280 by 720. If it has no clickable point, the button is used.
  if (const auto& selected = Table().hand->selecteds; !selected.empty() && Sometimes(0.3F)) {
    if (const auto card = Driver::ClickablePoint(selected.back()->Self())) {
      driver.Drag(*card, ScreenSize() * Vec2(0.5F, 0.45F));
      return true;
    }
  }
  return Click("ToPlaceButton");
}

void CarefulPlayer::Place() {
  if (Table().IsSpiritActive() && Sometimes(0.4F) && UseSpirit()) return;
  if (Sometimes(0.08F) && Click("TakeBack")) return;
  if (Sometimes(0.1F) && ClickOneNamed({"ChooseLeft", "ChooseRight"})) return;
  // Nothing is left to place, so only finishing remains; looking for a slot would be in vain.
  if (Table().toGrow <= 0) return void(Click("FinishButton"));
  // With no slot to click, it turns to the other choice instead of waiting.
  if (!ClickSlot()) ClickOneNamed({"ChooseLeft", "ChooseRight"});
}

// A portrait stands in for a figure that is out of sight.
bool CarefulPlayer::UseSpirit() {
  return ClickOneNamed({"FaunButton", "DryadButton", "NaiadButton", "PegeeButton"}) ||
         ClickOneNamed({"FaunZoomButton", "DryadZoomButton", "NaiadZoomButton", "PegeeZoomButton"});
}

bool CarefulPlayer::ClickSlot() {
  std::vector<Object*> slots;
  for (const PlaceHolder* slot : Table().tree->Self().GetAllBelow<PlaceHolder>()) {
    if (slot->IsLive() && !slot->alter) slots.push_back(&slot->Self());
  }
  return ClickOneOf(std::move(slots));
}

template <class Row>
void CarefulPlayer::SelectThenConfirm(const Row& row, int count, std::string_view button) {
  // Makes one step per call. For a count of 2 with nothing selected, two calls tap a card each and
  // the third clicks the button. A surplus is taken back one card at a time.
  if (row.GetSelectedCount() == count) {
    Click(button);
  } else if (row.GetSelectedCount() > count) {
    ClickOneOf(Tappable(row, IsSelected));
  } else if (Gui().state == State::Discard || !ClickOneOf(Tappable(row, IsWanted))) {
    // Discarding comes straight here, with no preference for helpful cards; elsewhere this is the
    // fallback when no helpful card can be tapped.
    ClickOneOf(Tappable(row, IsUnselected));
  }
}

// A null target counts as one that can't be clicked, so what driver.Find returns may be passed on
// untested.
bool CarefulPlayer::Click(Object* target) {
  const std::optional<Vec2> point = target ? Driver::ClickablePoint(*target) : std::nullopt;
  if (!point) return false;
  driver.ClickAt(*point);
  // Told only of clicks that were made, and not of the drag in ConfirmPlay.
  Clicked(*point);
  return true;
}

bool CarefulPlayer::ClickOneOf(std::vector<Object*> targets) {
  while (!targets.empty()) {
    // The chosen target goes to the back, where pop_back can drop it if the click fails. Each is
    // thus tried once at most, in random order, and an empty list gives false.
    std::swap(targets[whim.IndexIn(targets)], targets.back());
    if (Click(targets.back())) return true;
    targets.pop_back();
  }
  return false;
}

bool CarefulPlayer::ClickOneNamed(std::initializer_list<std::string_view> names) {
  std::vector<Object*> targets;
  for (const std::string_view name : names) targets.push_back(driver.Find(name));
  return ClickOneOf(std::move(targets));
}

}  // namespace driver
