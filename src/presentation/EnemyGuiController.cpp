/*
 * Binds a seat's panel to a player and then keeps it current by polling. SetPlayerRef starts a
 * routine for each shown value, which sleeps until the value differs from what it last wrote. Turn
 * changes come in through SetCurrent and end in Mark, which updates the token and may start
 * StayOpen. StayOpen, Hide and Show all work on the same animator bool, kOpen.
 */
#include "presentation/EnemyGuiController.h"

#include "board/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/MainController.h"
#include "presentation/FXLauncher.h"
#include "presentation/PieceVariant.h"
#include "presentation/SeatLook.h"
#include "rules/CardFace.h"

namespace commonwood {
namespace {

// Takes its arguments by value because they have to live in the coroutine's frame across the
// waits. The first pass writes at once, without waiting for a change.
Routine Watch(Link<Text> text, std::function<int()> value) {
  while (true) {
    const int shown = value();
    text->text = std::to_string(shown);
    co_await While([&] { return value() == shown; });
  }
}

}  // namespace

void EnemyGuiController::SetPlayerRef(PlayerPtr pRef) {
  Self().Parent()->SetActive(true);
  Self().SetActive(true);
  // Ends the hooks of an earlier binding, which would otherwise go on writing to the same texts.
  // The new hooks start only after playerRef is set, since they read it straight away.
  StopAllRoutines();
  playerRef = std::move(pRef);
  Log("Linkeado con {}", playerRef->nombre);

  const Color color = Hub().GenColor(playerRef->color);
  if (branchColor) branchColor->color = color;
  for (const auto& piece : ownPieces) piece->picture = piece->picture.Coloured(color);
  avatar->picture = AvatarOf(*playerRef);

  StartRoutine(NameHook());
  StartRoutine(BranchesHook());
  StartRoutine(CommonBranchesHook());
  StartRoutine(LeafsHook());
  StartRoutine(BudsHook());
  StartRoutine(FruitsHook());
  StartRoutine(FlowerHook());
  StartRoutine(TrunkHook());
  if (hand) StartRoutine(HandHook());
}

Routine EnemyGuiController::NameHook() {
  while (true) {
    P_Name->text = ShownName(*playerRef);
    co_await While([this] { return P_Name->text == ShownName(*playerRef); });
  }
}

Routine EnemyGuiController::ReserveHook(Link<Text> text, int PlayerReserve::*counter) {
  return Watch(std::move(text), [this, counter] { return playerRef->reserve.*counter; });
}

Routine EnemyGuiController::HandHook() {
  return Watch(hand, [this] { return playerRef->GetCardNumber(); });
}

// Unlike the other counters this one stops watching at zero: going from 1 to 0 writes "0", hides
// the token and ends the routine. Only another SetPlayerRef starts it again.
Routine EnemyGuiController::TrunkHook() {
  while (true) {
    const int shown = playerRef->reserve.trunk;
    trunk->text = std::to_string(shown);
    if (trunkToken) trunkToken->SetActive(shown != 0);
    if (shown == 0) co_return;
    co_await While([&] { return playerRef->reserve.trunk == shown; });
  }
}

// With parent true the surrounding object is hidden too; with false it is switched on and only the
// panel goes.
void EnemyGuiController::Disable(bool parent) {
  Log("Me quitan");
  Self().Parent()->SetActive(!parent);
  Self().SetActive(false);
}

bool EnemyGuiController::IsOwnPanel() const { return Shows(Hub().playerController->GetPlayerId()); }

void EnemyGuiController::SetCurrent(const std::string& currentPlayer) {
  if (Shows(currentPlayer)) Log("habilito2 {} vs {}", currentPlayer, playerRef->id);
  Mark(Shows(currentPlayer));
}

void EnemyGuiController::SetCurrent(bool v) {
  if (v) Log("habilito");
  Mark(v && playerRef);
}

// The own panel's token isn't switched on or off here, only made to blink, while another seat's
// token is shown just for its turn. The earlier StayOpen is stopped first, so that two never set
// the bool against each other.
void EnemyGuiController::Mark(bool current) {
  c.Stop();
  if (!IsOwnPanel()) {
    Token->Self().SetActive(current);
  } else if (auto* blinker = Token->Self().Get<Animator>()) {
    blinker->SetBool(kBlink, current);
  }
  // Also started when another seat's turn ends: its token is hidden by then, so StayOpen skips the
  // loop and goes straight to copying the reference's state.
  if (reference && IsLive()) c = StartRoutine(StayOpen());
}

Routine EnemyGuiController::StayOpen() {
  auto* animator = Self().Get<Animator>();
  if (!animator) co_return;
  while (Token->Self().IsActive()) {
    // Set again every frame, so that a click can't leave the panel folded while the token shows.
    animator->SetBool(kOpen, true);
    co_await NextFrame();
  }
  const Object& twin = reference->Self();
  if (const auto* lead = twin.Get<Animator>(); lead && twin.IsActive())
    animator->SetBool(kOpen, lead->GetBool(kOpen));
}

void EnemyGuiController::Hide() {
  if (auto* animator = Self().Get<Animator>()) {
    last = animator->GetBool(kOpen);
    animator->SetBool(kOpen, false);
  }
}

void EnemyGuiController::Show() {
  if (auto* animator = Self().Get<Animator>()) animator->SetBool(kOpen, last);
}

// An item's index in kPlaceableItems is also its index in positions, so the two must keep the same
// order.
Object* EnemyGuiController::GetItemPosition(cardItem item) const {
  const auto* found = std::ranges::find(kPlaceableItems, item);
  return found == std::end(kPlaceableItems) ? nullptr : positions.at(found - kPlaceableItems).Get();
}

Object* EnemyGuiController::GetAvatarPosition() const { return &avatar->Self(); }

// A piece without a variant plays the trunk effect instead, and only on the other seats' panels.
void EnemyGuiController::PlayAnimation(TipoPieza tipo, PlayerColor color) {
  if (const auto variant = VariantOf(tipo, color == PlayerColor::none)) {
    animators.at(*variant)->SetTrigger(InitAnim);
  } else if (!IsOwnPanel()) {
    PlayOrComplete(FXTrunk);
  }
}

void EnemyGuiController::StopAnimation(TipoPieza tipo, PlayerColor color) {
  if (const auto variant = VariantOf(tipo, color == PlayerColor::none))
    animators.at(*variant)->SetTrigger(StopAnim);
}

void EnemyGuiController::PlayDrawFX() { PlayOrComplete(FX); }

}  // namespace commonwood
