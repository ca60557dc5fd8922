/*
 * Keeps a fan of card backs and lays the whole of it out again after each card added or removed.
 */
#include "board/cards/EnemyHand.h"

#include "board/cards/FanLayout.h"
#include "engine/input/InputState.h"

namespace commonwood {
namespace {

constexpr float kWidestGap = 20;
constexpr float kDepthStep = -0.001F;

}  // namespace

void EnemyHand::AddCard() {
  cards.emplace_back(Instantiate(prefab, Self()));
  FitCards();
}

void EnemyHand::RemoveCard() {
  if (cards.empty()) return;
  // The object is destroyed first, because erasing the entry drops the link to it.
  cards.front()->Destroy();
  cards.erase(cards.begin());
  FitCards();
}

void EnemyHand::FitCards() {
  const int count = GetCardsCount();
  distance = CardSpacing(count, maxDistance, kWidestGap);
  for (int i = 0; const Link<Object>& card : cards) {
    // TurnInFan resets the card and swings it about the pivot. The lines below then replace x and
    // z, so of the swing only the height and the turn remain.
    TurnInFan(*card, pivot->Position(), FanAngle(i, count, maxAngle));
    card->localPosition.x = FanOffset(i, count, distance);
    card->localPosition.z = kDepthStep * static_cast<float>(i++);
  }
}

void EnemyHand::Update() {
  if (Input().KeyReleased(Key::A)) AddCard();
  if (Input().KeyReleased(Key::Q)) RemoveCard();
}

}  // namespace commonwood
