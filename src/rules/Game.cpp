/*
 * Moves the cards of a match between deck, river, hand and discard pile, and translates card ids
 * into the faces the rules read. Init fills the deck and sets up the tree and figures, after which
 * DrawCard supplies the cards. LoadCards refills the river through a routine, with `ready` false
 * until it ends.
 */
#include "rules/Game.h"

#include "board/PlayerController.h"
#include "board/cards/Card.h"
#include "board/cards/OrderCards.h"
#include "board/cards/RiverTarget.h"
#include "board/cards/river.h"
#include "board/tree/TreeController.h"
#include "content/Region.h"
#include "match/MainController.h"

namespace commonwood {
namespace {

constexpr float kRefillPause = 0.25F;

std::string TakeAtRandom(CardIds& pile) {
  const size_t position = Chance().IndexIn(pile);
  // The pile must hold a card: at() throws for a position outside it.
  std::string card = std::move(pile.at(position));
  pile.erase(pile.begin() + static_cast<std::ptrdiff_t>(position));
  return card;
}

}  // namespace

CardFace FaceOf(const std::string& id) {
  const CardData* card = Hub().loaders->cardLoader.GetCard(id);
  if (!card) throw std::out_of_range(fmt::format("The card table has no \"{}\"", id));
  return {id, card->item.id, card->spirit.id, card->item.tipo};
}

CardFaces FacesOf(const CardIds& ids) {
  CardFaces faces;
  std::ranges::transform(ids, std::back_inserter(faces), FaceOf);
  return faces;
}

InGameGuiController& Game::Gui() { return *Hub().GamegUIController; }
InputController& Game::Controls() { return *Hub().inputController; }
Player& Game::LocalSeat() { return Hub().playerController->GetPlayer(); }
Player& Game::CurrentSeat() { return Hub().playerController->GetCurrentPlayer(); }
CardFaces Game::SelectedFaces() const { return FacesOf(IdsOf(hand->GetSelecteds())); }
CardFaces Game::RiverFaces() const { return FacesOf(IdsOf(river_->GetCards())); }

void Game::Awake() {
  if (MainController::Instance) Hub().SetGame(*this);
}

void Game::Init() {
  deck.clear();
  discard.clear();
  // Drawing at random from the sorted cards until none is left shuffles them into the deck.
  for (CardIds sorted = FullDeck(); !sorted.empty();) deck.push_back(TakeAtRandom(sorted));

  // The tutorial's script lays out its own tree and figures.
  if (Hub().tutorialController) {
    HideSpirits();
  } else {
    tree->GenerateInitialTree();
    InitSpirits(true);
  }
  ready = true;
}

std::string Game::DrawCard() {
  LogError("Deck  count: {}", deck.size());
  std::string card = TakeAtRandom(deck);
  Log("2Deck  count: {}", deck.size());
  // No shuffle is needed: every draw picks a random position.
  if (deck.empty()) deck.swap(discard);
  // The piles were swapped as soon as the last card left, so the next call finds cards unless the
  // discard pile was empty too.
  return card;
}

void Game::LoadCards() {
  ready = false;
  for (const Link<RiverTarget>& card : river_->GetCards()) card->Release();
  StartRoutine(LoadRiver());
}

Routine Game::LoadRiver() {
  for (int count = river_->GetCardsCount(); count < kRiverSize; ++count) {
    co_await Seconds(kRefillPause);
    // Cards that DecideRefill has already drawn and named go first, in their order; only then is
    // the deck used.
    if (refill.empty()) {
      river_->AddCard(DrawCard());
    } else {
      river_->AddCard(refill.front());
      refill.pop_front();
    }
  }
  ready = true;
}

CardIds Game::DecideRefill() {
  // Cards already waiting count as dealt: with two in the river and one in `refill` a single card
  // is drawn, and a second call draws none.
  for (auto count = river_->GetCardsCount() + std::ssize(refill); count < kRiverSize; ++count) {
    refill.push_back(DrawCard());
  }
  return {refill.begin(), refill.end()};
}

void Game::AddToHand(const std::string& s) { hand->AddCard(s, Vec3(0)); }

void Game::AddtoRiver(const std::string& s) { river_->AddCard(s); }

void Game::RemoveFromRiver(const std::string& s) {
  if (const Link<RiverTarget> card = river_->GetCard(s)) {
    river_->RemoveCard(*card);
    card->Self().Destroy();
  }
}

void Game::Discard(Player& seat, std::string id) {
  seat.RemoveCard(id);
  // The id is moved only now because RemoveCard still needed it.
  discard.push_back(std::move(id));
}

}  // namespace commonwood
