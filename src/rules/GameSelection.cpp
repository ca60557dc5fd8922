/*
 * Decides which hand cards can be played together and follows the player's choice of them.
 * PlayActionItemCoroutine resets the play state, then handles one change of the selection per
 * pass: Select or Deselect judges the card, Follow applies the result to the button and the river,
 * and EnablePosiblesCards refreshes what can be tapped. Those judgements rest on CurrentRoom,
 * which measures the tree's free spots and the seat's reserve. The tutorial has a simpler routine
 * that waits for the whole offered set.
 */
#include "board/cards/Card.h"
#include "board/cards/CardGR.h"
#include "board/cards/OrderCards.h"
#include "board/cards/river.h"
#include "board/tree/TreeController.h"
#include "match/MainController.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"
#include "tutorial/TutorialController.h"

namespace commonwood {
namespace {

using Cards = std::vector<Link<Card>>;

// Works on a copy, so the caller's list is untouched. Swapping the arguments gives the added cards
// instead of the removed ones.
Cards Without(Cards cards, const Cards& others) {
  std::erase_if(cards, [&](const Link<Card>& card) { return std::ranges::count(others, card) > 0; });
  return cards;
}

}  // namespace

int Game::GetPlaceHolders(TipoPieza tipo) const {
  return static_cast<int>(tree->GetPlaceHolders(tipo, false).size());
}

int Game::GetPlaceHolderCount(TipoPieza tipo) const {
  const int anyColour = GetPlaceHolders(tipo);
  const PlayerReserve& reserve = CurrentSeat().reserve;
  if (tipo != TipoPieza::flower || reserve.fruits <= 0) return anyColour;
  const int forFruits = static_cast<int>(tree->GetPlaceHolders(tipo, true).size());
  // Common flowers add at most one spot, however many are in reserve, and only where a spot is
  // closed to fruits. With 5 spots, 2 of them open to fruits, and 3 common flowers, the result is
  // 3; with no common flower it is 2.
  return forFruits + (forFruits < anyColour && reserve.flower > 0 ? 1 : 0);
}

Room Game::CurrentRoom() const {
  return {.branch = GetPlaceHolderCount(TipoPieza::branch),
          .leaf = GetPlaceHolderCount(TipoPieza::leaf),
          .bud = GetPlaceHolderCount(TipoPieza::bud),
          .flower = GetPlaceHolderCount(TipoPieza::flower),
          .blossoms = CurrentSeat().reserve.Blossoms(),
          .kinds = tree->GetCurrentPiezas()};
}

bool Game::CanPlay(const Player& p, TipoPieza tipo) {
  return tipo == TipoPieza::flower ? p.reserve.Blossoms() > 0 : !IsTrunk(tipo);
}

int Game::CountPosiblesCards() const {
  const Player& seat = CurrentSeat();
  const std::vector<TipoPieza> kinds = tree->GetCurrentPiezas();
  for (const TipoPieza kind : kinds) {
    if (CanPlay(seat, kind)) LogWarning("Puede: {}", ToString(kind));
  }
  LogWarning("{} tiene:", seat.nombre);
  return TestEnableCount(FacesOf(seat.hand), kinds);
}

bool Game::HasFlaute(const Player& p) { return std::ranges::any_of(FacesOf(p.hand), &CardFace::IsFlute); }

Playability Game::CurrentPlay() const {
  // Copies just the PlayState part of the game, so PlaceCount can try out an item on the result
  // without changing the game itself.
  return {.state = *this,
          .selected = SelectedFaces(),
          .unselected = FacesOf(IdsOf(Without(hand->cards, hand->selecteds))),
          .riverCards = river_->GetSelectedCount(),
          .room = CurrentRoom()};
}

int Game::PlaceCount() const {
  Playability play = CurrentPlay();
  play.state.item = PlayedItem();
  return play.state.ItemChosen() ? play.PlaceCount() : 0;
}

cardItem Game::PlayedItem() const {
  if (ItemChosen()) return item;
  // Flutes name no item. Among the other selected cards the last one decides; with flutes alone,
  // the unset item is returned.
  cardItem played = item;
  for (const CardFace& card : SelectedFaces()) {
    if (!card.IsFlute()) played = card.item;
  }
  return played;
}

int Game::PiecesAs(cardItem as) const {
  const int river = CountCards(RiverFaces(), [as](const CardFace& card) { return card.CountsFor(as); });
  // The empty figures leave the spirits out, so this is what the selection and the river would
  // place as that item, cut to the current room.
  return Allow(river + Earn(SelectedFaces(), as, {}).pieces, as, CurrentRoom(), false).toPlace;
}

void Game::EnablePosiblesCards() {
  const Playability play = CurrentPlay();
  hand->DisableItems();
  for (const Link<Card>& card : hand->selecteds) {
    if (play.CanDeselect(FaceOf(card->GetID()))) card->SetInteractuable(true, false);
  }
  for (const Link<Card>& card : Without(hand->cards, hand->selecteds)) {
    if (play.TestEnable(FaceOf(card->GetID()))) card->SetInteractuable(true, false);
  }
}

void Game::PlayAction() {
  StopAllRoutines();
  StartRoutine(Hub().tutorialController ? PlayTutorialActionItemCoroutine() : PlayActionItemCoroutine());
}

Routine Game::PlayActionItemCoroutine() {
  co_await EndOfFrame();
  // The cast picks out the PlayState base, so the last play is reset and the rest of Game stays as
  // it is.
  static_cast<PlayState&>(*this) = {};
  inSelection = true;
  Gui().ActiveToPlaceButton(false);

  for (Cards seen; inSelection;) {
    EnablePosiblesCards();
    Gui().SetRemainings(PlaceCount(), true);
    co_await While([&] { return inSelection && std::ranges::is_permutation(hand->selecteds, seen); });
    if (!inSelection) break;

    // One card at a time, even if several fingers tapped in one frame.
    SelectionStep step;
    if (const Cards removed = Without(seen, hand->selecteds); removed.empty()) {
      // If seen holds A and the player has selected A, B and C, B is handled now; the next pass
      // still finds a difference and takes C without waiting.
      seen.push_back(Without(hand->selecteds, seen).at(0));
      const CardFace card = FaceOf(seen.back()->GetID());
      const Playability play = CurrentPlay();
      step = Select(card, play.HasPair(card), play.room.Offers(card.kind));
    } else if (removed.size() == 1) {
      std::erase(seen, removed.front());
      // The card has already been erased from seen, so Deselect judges by the cards that remain.
      step = Deselect(FaceOf(removed.front()->GetID()), FacesOf(IdsOf(seen)));
      if (!ItemChosen()) {
        step.log += " y limpiamos el rio";
        river_->RemoveSelectedsGR();
      }
    } else {
      Log("deseleccionamos Ha habido un errro");
      LogWarning("Something goes wrong in desselection");
      Gui().ActiveToPlaceButton(false);
      break;
    }
    co_await Follow(step);
  }
}

Routine Game::Follow(SelectionStep step) {
  Log("{}", step.log);
  if (step.confirmable) Gui().ActiveToPlaceButton(*step.confirmable);
  if (step.preview) MarkRiver(*step.preview);
  if (step.askItem) {
    // Until the item is named, only the choices know what the cards earn.
    Gui().SetRemainings(0, true);
    Gui().ShowJokerDecision();
    // The routine stays here until item is set elsewhere, so changes of the selection are not
    // handled in the meantime.
    co_await Until([this] { return ItemChosen(); });
  }
  if (ItemChosen()) MarkRiver(item);
}

void Game::MarkRiver(cardItem counting) {
  river_->RemoveSelectedsGR();
  river_->SelectItems(counting);
}

Routine Game::PlayTutorialActionItemCoroutine() {
  co_await EndOfFrame();
  inSelection = true;
  EnableHandPlayItem();
  // Counted once, after the cards are enabled, so the wait below lasts until as many cards are
  // selected as were offered.
  const auto offered =
      std::ranges::count_if(hand->cards, [](const Link<Card>& card) { return card->interactuable; });
  co_await While([&] { return hand->GetSelectedCount() < offered; });

  LockSelectedCards();
  if (!hand->selecteds.empty()) river_->SelectItems(hand->selecteds.back()->GetItem());
  inSelection = false;
  Hub().tutorialController->PlayedItems();
}

// They keep their frames, and can no longer be put back.
void Game::LockSelectedCards() {
  for (const Link<Card>& card : hand->selecteds) card->interactuable = false;
}

void Game::EnableHandPlayItem() { hand->EnablePlayItems(tree->GetCurrentPiezas()); }

std::vector<Link<CardGR>> Game::GetHandGRSelecteds() const {
  std::vector<Link<CardGR>> graphics;
  for (const Link<Card>& card : hand->selecteds) graphics.push_back(card->gr);
  return graphics;
}

}  // namespace commonwood
