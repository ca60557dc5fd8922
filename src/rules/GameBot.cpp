/*
 * Plays a whole turn for a seat run by the program. DoTurn starts one of three routines,
 * PlayCards, PlayGrow or PlayDraw, and each of them ends by passing the turn on with NextPlayer.
 * They are coroutines that mix rule changes with timed waits, so the order of their steps is also
 * the order in which the table changes. While pieces are placed, item, botPiecesLeft and
 * botPieceIsCommon carry the state between the helpers: ChooseBotSlot decides, BotPlaces sets the
 * piece and QuitItem pays for it.
 */
#include "board/PlayerController.h"
#include "board/cards/RiverTarget.h"
#include "board/cards/river.h"
#include "board/spirits/LoadSpirit.h"
#include "board/tree/PlaceHolder.h"
#include "board/tree/TreeController.h"
#include "match/MainController.h"
#include "presentation/EnemyGuiController.h"
#include "presentation/FXController.h"
#include "presentation/InGameGuiController.h"
#include "rules/Game.h"

namespace commonwood {
namespace {

constexpr float kThinkingTime = 5;
constexpr float kSkippedPiecePause = 1.5F;
constexpr int kCardsToDraw = 2;
constexpr int kMostCardsToGrow = 3;
constexpr float kChanceToDrawInstead = 0.6F;

}  // namespace

void Game::DoTurn(Player& p) {
  const PlayerPtr& seat = Hub().playerController->GetSeat(p.id);
  if (CountPosiblesCards() > 0) {
    Log("Juego cartas");
    StartRoutine(PlayCards(seat));
  } else if (p.reserve.trunk > 0 && p.GetCardNumber() <= kMostCardsToGrow &&
             Chance().Float() > kChanceToDrawInstead) {
    Log("Crezco");
    StartRoutine(PlayGrow(seat));
  } else {
    Log("Robo");
    StartRoutine(PlayDraw(seat));
  }
}

// Playing cards.

Routine Game::PlayCards(PlayerPtr p) {
  Log("{} Jugando cartas", p->nombre);
  co_await Seconds(kThinkingTime);

  BotPlay play =
      ChooseBotPlay(FacesOf(p->hand), CanPlayItem(*p) ? tree->GetCurrentPiezas() : std::vector<TipoPieza>());
  LogWarning("BOT: item {}", ToString(play.item));
  LogWarning("BOT: selecteds {}", play.itemCards.size());
  // A joker has to stand for a definite item before anything is earned or placed. It stays a joker
  // when no kind can be placed.
  if (play.item == cardItem::joker) play.item = RandomPlaceableItem(*p);
  item = play.item;

  // Taken once, before a figure is used. BotDismisses moves on to the next figure, so a fresh look
  // after the faun could find a dryad that this play did not call on.
  const Figures figures = CurrentFigures();
  const Earnings earnings = play.Earn(RiverFaces(), figures);
  LogWarning("{} juega {} {}", p->nombre, earnings.pieces, ToString(item));
  for (const CardFace& card : play.itemCards) {
    Log("usa {}{}{}", ToString(card.item), card.spirit == figures.terra ? " habilita tierra" : "",
        card.spirit == figures.aqua ? " habilita agua" : "");
    Discard(*p, card.id);
  }
  for (const CardFace& card : play.pairCards) {
    Log("usa como parejas/flauta  {}", ToString(card.item));
    Discard(*p, card.id);
  }

  const int spots = GetPlaceHolderCount();
  Gui().ShowEnemyPlaying(true);
  // Pieces beyond the free spots are lost: 4 earned with 3 spots leaves 3. BotUsesDryad may add to
  // this, so it is set first.
  botPiecesLeft = std::min(earnings.pieces, spots);
  if (earnings.terra && figures.terra == cardSpirit::fauno) co_await BotUsesFaun(p);
  if (earnings.terra && figures.terra == cardSpirit::dryade) co_await BotUsesDryad(spots);
  co_await Seconds(1);
  co_await BotPlaces(p);
  if (earnings.aqua) co_await BotUsesAqua(p);
  co_await Seconds(2);
  Hub().skip = false;
  Hub().NextPlayer();
}

// A joker needs no more than some kind on offer, whereas a plain card must match an offered kind
// and pass CanPlay, which for flowers looks at the reserve.
bool Game::CanPlayItem(const Player& p) const {
  const std::vector<TipoPieza> kinds = tree->GetCurrentPiezas();
  return std::ranges::any_of(FacesOf(p.hand), [&](const CardFace& card) {
    const bool fits = std::ranges::count(kinds, card.kind) > 0;
    Log("tipo: {} joker: {} es Fruto: {} tengo para fruto: {}", fits, card.IsJoker(),
        card.kind == TipoPieza::flower, p.reserve.Blossoms() > 0);
    return card.IsJoker() ? !kinds.empty() : fits && CanPlay(p, card.kind);
  });
}

cardItem Game::RandomPlaceableItem(const Player& p) const {
  std::vector<TipoPieza> kinds = tree->GetCurrentPiezas();
  std::erase_if(kinds, [&](TipoPieza kind) { return !CanPlay(p, kind); });
  return kinds.empty() ? cardItem::joker : PieceToItem(Chance().Pick(kinds));
}

CardIds Game::GetSpiritCards(const Player& p, cardItem target) {
  CardIds ids;
  for (const CardFace& card : SpiritCards(FacesOf(p.hand), target)) ids.push_back(card.id);
  return ids;
}

Routine Game::BotPlaces(PlayerPtr p) {
  for (; botPiecesLeft > 0; --botPiecesLeft) {
    // The choice also sets botPieceIsCommon, which the colour below and QuitItem after the pause
    // both read. QuitItem has updated the reserve by the time the next pass chooses. A null slot
    // ends the placing, and the pieces still owed are dropped.
    PlaceHolder* slot = ChooseBotSlot(*p);
    if (!slot) break;
    tree->SetPiece(*slot, botPieceIsCommon ? PlayerColor::none : p->color, false);
    tree->DoFx(Hub().skip);
    StorePieces();
    co_await Seconds(Hub().skip ? kSkippedPiecePause : timeBetweenPiecesBot);
    QuitItem();
  }
  botPiecesLeft = 0;
}

// Common branches go first; the common flower goes only where, or when, no fruit can.
PlaceHolder* Game::ChooseBotSlot(const Player& p) {
  const TipoPieza kind = ItemToPiece(item);
  botPieceIsCommon = kind == TipoPieza::branch && p.reserve.commonBranches > 0;
  if (kind == TipoPieza::flower) {
    const bool hasFruit = p.reserve.fruits > 0;
    // With 1 fruit left but no slot open to fruits, this turns true and the search below runs
    // without the fruit restriction.
    botPieceIsCommon = !hasFruit || tree->GetPlaceHolders(kind, true).empty();
    Log("{}", !hasFruit          ? "colocando flor"
              : botPieceIsCommon ? "no hay sitio para frutos"
                                 : "hay sitio para frutos");
  }
  const auto slots = tree->GetPlaceHolders(kind, kind == TipoPieza::flower && !botPieceIsCommon);
  return slots.empty() ? nullptr : &*Chance().Pick(slots);
}

void Game::QuitItem() {
  CurrentSeat().reserve.Take(ItemToPiece(item), botPieceIsCommon);
  Hub().fxController->PlayerSetPieceSecond(CurrentSeat(), item, [this] { PlaceItem(); });
}

void Game::PlaceItem() { tree->DoFx(Hub().skip); }

// The figures.

Routine Game::BotDismisses(LoadSpirit* figure) {
  // Compared by address, so the figure must still be the current one when this is called; any
  // other pointer is treated as the aqua figure.
  if (figure == &CurrentTerra()) {
    NextTerra();
  } else {
    NextAqua();
  }
  co_await While([&] { return figure->Self().IsActive(); });
  co_await Seconds(1);
}

Routine Game::BotUsesDryad(int spots) {
  Log("Usa la driada y pone uno más ");
  // With as many pieces as spots, one more would have no place, so the figure is not used and
  // stays current. With 2 pieces and 3 spots the count becomes 3.
  if (botPiecesLeft >= spots) co_return;
  ++botPiecesLeft;
  co_await CurrentTerra().CastForOtherSeat();
  co_await BotDismisses(&CurrentTerra());
}

Routine Game::BotUsesFaun(PlayerPtr p) {
  std::vector<PlayerPtr> others = Hub().playerController->GetPlayers();
  std::erase(others, p);
  const PlayerPtr receiver = Chance().Pick(others);
  Log("Usa el fauno y se lo da a {}", receiver->nombre);
  co_await CurrentTerra().CastForOtherSeat(receiver->id);
  receiver->AddBranch();
  co_await BotDismisses(&CurrentTerra());
}

Routine Game::BotUsesAqua(PlayerPtr p) {
  co_await Seconds(1);
  co_await CurrentAqua().CastForOtherSeat();
  // Must be read before BotDismisses, which moves on to the next aqua figure.
  if (CurrentFigures().aqua == cardSpirit::naiade) {
    Log("Usa a naiade y roba del rio {}", ToString(GetFromRiver(1).at(0)->GetItem()));
    co_await BotTakesFromRiver(p, 1);
  } else {
    Log("Usa a naiade y roba del mazo ");
    p->AddCard(DrawCard());
  }
  co_await BotDismisses(&CurrentAqua());
}

// Growing and drawing.

Routine Game::PlayGrow(PlayerPtr p) {
  co_await Seconds(kThinkingTime);
  Gui().ShowEnemyPlaying(true);
  const Link<PlaceHolder> slot = tree->GetTrunkPrefab().at(0);
  Log("{}", slot->Self().name);
  Hub().fxController->PlayGrowFx([this, slot] { tree->SetPiece(*slot); }, true);
  co_await Seconds(timeToDrawCardsInGrow);

  // This returns once the river cards are in the hand, so the loop below takes from the deck just
  // what is still lacking. With a limit of 6 and 2 cards held, a river giving 3 leaves 1 for the
  // deck.
  co_await BotTakesFromRiver(p, kHandLimit - p->GetCardNumber());
  while (p->GetCardNumber() < kHandLimit) {
    co_await Seconds(0.2F);
    p->AddCard(DrawCard());
  }
  co_await Seconds(1);
  river_->ClearSelecteds();
  p->RemoveTrunk();
  co_await Seconds(2);
  Gui().ShowEnemyPlaying(false);
  co_await Seconds(1);
  Hub().NextPlayer();
}

Routine Game::PlayDraw(PlayerPtr p) {
  river_->ClearSelecteds();
  co_await Seconds(kThinkingTime);
  Gui().ShowEnemyPlaying(true);
  Gui().GetPlayer(p->id).PlayDrawFX();
  co_await Seconds(timeToStartDrawCards);
  co_await BotTakesFromRiver(p, kCardsToDraw);
  co_await Seconds(1);

  if (const int excess = p->GetCardNumber() - kHandLimit; excess > 0) {
    co_await Seconds(1);
    for (const std::string& id : GetCardsFromHand(excess, p->hand)) Discard(*p, id);
  }
  co_await Seconds(2);
  Gui().ShowEnemyPlaying(false);
  Hub().NextPlayer();
}

// However slowly the cards vanish, they have all reached the hand when this ends.
Routine Game::BotTakesFromRiver(PlayerPtr p, int count) {
  const std::vector<Link<RiverTarget>> taken = GetFromRiver(count);
  // Worked out before an effect starts: a card added at once would otherwise be counted twice, and
  // the wait at the end would not finish.
  const size_t handSize = p->hand.size() + taken.size();
  for (int i = 0; const Link<RiverTarget>& card : taken) {
    river_->RemoveCard(*card);
    card->PlayFX(i++, [p, id = card->GetID()] { p->AddCard(id); });
  }
  co_await Seconds(timeToFinishDrawCards);
  co_await Until([&] { return p->hand.size() >= handSize; });
}

std::vector<Link<RiverTarget>> Game::GetFromRiver(int num) const {
  std::vector<Link<RiverTarget>> best;
  for (const size_t position : HighestCards(IdsOf(river_->cards), num))
    best.push_back(river_->cards[position]);
  return best;
}

CardIds Game::GetCardsFromHand(int num, const CardIds& cards) {
  CardIds worst;
  for (const size_t position : LowestCards(cards, num)) worst.push_back(cards[position]);
  return worst;
}

}  // namespace commonwood
