// The numbered events. Each moves the graph on when it is done, also when its data is wrong.

#include "board/PlayerController.h"
#include "board/cards/OrderCards.h"
#include "board/cards/river.h"
#include "board/spirits/LoadSpirit.h"
#include "board/tree/TreeController.h"
#include "match/MainController.h"
#include "platform/Strings.h"
#include "presentation/FXController.h"
#include "presentation/InGameGuiController.h"
#include "presentation/InputController.h"
#include "rules/Game.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialEvent.h"

namespace commonwood {
namespace {

using Phase = InGameGuiController::State;

/// After the first fruit, the chooser turns to the flower.
constexpr int kFirstFruitEvent = 26;
/// The dryad's piece is still to be placed, so the camera and the slots stay as she leaves them.
constexpr int kDryadEvent = 30;

Game& Rules() { return *Hub().gameController; }
InGameGuiController& Gui() { return *Hub().GamegUIController; }
InputController& Controls() { return *Hub().inputController; }
Player& LocalSeat() { return Hub().playerController->GetPlayer(); }

void WrongData(int n, std::string_view wanted) { LogError("SE DEBEN PONER EN DATA [{}] {}", n, wanted); }

// False for an empty list too, so callers may use front() after it. Each id is looked up by
// itself, without counting copies.
bool AreInHand(const CardIds& ids) {
  const auto held = [](const std::string& id) { return std::ranges::count(LocalSeat().hand, id) > 0; };
  return !ids.empty() && std::ranges::all_of(ids, held);
}

// The game and the seat both need the card: LetPlayerSelect works on the game's hand, AreInHand on
// the seat's.
void GiveCard(const std::string& id) {
  Rules().AddToHand(id);
  LocalSeat().AddCard(id);
}

void Frame(const std::vector<Link<RiverTarget>>& cards, CardState frame) {
  for (const Link<RiverTarget>& card : cards) {
    card->gr->state = frame;
    card->gr->UpdateFrame();
  }
}

/// The phase lasts only for the selection, whose frames it colours.
Routine LetPlayerSelect(CardIds ids, Phase phase) {
  // The target counts on from what is selected already, so a play can be gathered over several
  // events: with one card selected and two ids given, it is 3. It has to be taken before the cards
  // are enabled, or a click could be counted twice.
  OrderCards& hand = *Rules().hand;
  const auto target = hand.GetSelectedCount() + std::ssize(ids);
  Gui().state = phase;
  hand.EnableCards(ids);
  co_await Until([&] { return hand.GetSelectedCount() == target; });
  hand.DisableItems();
  Gui().state = Phase::None;
}

// No entry at all means the Terra figure. Nothing comes back for several entries or an unreadable
// one, which the caller must check.
LoadSpirit* FigureOf(const std::vector<std::string>& entries) {
  if (entries.size() > 1) return nullptr;
  const std::optional<bool> terra = entries.empty() ? true : NamesTerra(entries.front());
  if (!terra) return nullptr;
  return *terra ? &Rules().CurrentTerra() : &Rules().CurrentAqua();
}

}  // namespace

// Not a coroutine itself: it picks the event's routine and returns it for DoEvent to start. A
// number outside the table gives Missing and ends in the fallback, which logs it and moves on, so
// that the graph doesn't stop there.
Routine TutorialController::EventRoutine(int n) {
  using enum TutorialEvent;
  switch (EventOfNumber(n)) {
    case Initial: return DoEvent_Initial(n);
    case TerraAppears: return DoEvent_FaunoAppears(n);
    case AquaAppears: return DoEvent_PeegeeAppears(n);
    case HandAndRiverAppear: return DoEvent_HandAndRiverAppears(n);
    case SelectItemCards: return DoEvent_EnableAndWaitItemCard(n);
    case HighlightRiver: return DoEvent_HighlightRiver(n);
    case SelectPairs: return DoEvent_EnableAndWaitSpiritsCard(n);
    case PlayCards: return DoEvent_PlayCard();
    case PlacePiece: return DoEvent_PlacePiece(n);
    case WakeSpirits: return DoEvent_SpiritPowerActivation(n);
    case UseSpirit: return DoEvent_SpiritAction(n);
    case EnemyTurn: return DoEvent_EnemyTurn(n);
    case OfferRiver: return DoEvent_EnableRiver(n);
    case SelectRiverCard: return DoEvent_SelectRiverCard(n);
    case DrawRiverCards: return DoEvent_DrawRiverCard(n);
    case Grow: return DoEvent_Grow(n);
    case End: return DoEvent_End();
    case Missing: break;
  }
  return DoEvent(n);
}

Routine TutorialController::DoEvent(int n) {
  co_await NextFrame();
  LogWarning("***************************** FALTA: evento {}", n);
  NextNode();
}

// Laying the table.

Routine TutorialController::DoEvent_Initial(int n) {
  co_await EndOfFrame();
  LogWarning("evento Inicial");
  Rules().Init();
  // With any other number of entries the tree isn't laid, but the event still seats the players
  // and moves on.
  if (DataOf(n).size() == kFirstBranches) {
    GenerateInitialTree(n);
  } else {
    WrongData(n, "12 ramas iniciales");
  }

  co_await NextFrame();
  PlayerController& seats = *Hub().playerController;
  // The player is seated without cards, since event 3 deals them one by one; the opponent gets the
  // whole hand at once.
  seats.SetPlayer(std::make_shared<Player>(
      Player{.nombre = kPlayerId, .reserve = Data->playerReserve, .id = kPlayerId, .turno = 0}));

  co_await NextFrame();
  seats.AddBot(std::make_shared<Player>(Player{.hand = Data->enemyHand,
                                               .nombre = kEnemyId,
                                               .reserve = Data->enemyReserve,
                                               .id = kEnemyId,
                                               .color = PlayerColor::yellow,
                                               .avatar = 1,
                                               .turno = 1,
                                               .isBot = true}));

  co_await NextFrame();
  Gui().InitTutorial();
  // NextPlayer toggles between the two ids, so the match has to start from one of them.
  Hub().currentPlayer = kPlayerId;
  Hub().lastPlayer = kEnemyId;
  Gui().UpdateCurrentPlayer(kPlayerId);
  co_await MoveOnAfter(TimeOf(n));
}

Routine TutorialController::DoEvent_FaunoAppears(int n) {
  co_await EndOfFrame();
  LogWarning("evento aparición fauno");
  // at() and value() throw on a missing or unreadable entry. TutorialScriptReader has already
  // required exactly one, and that it is 0 or 1.
  Rules().EnableSpiritTerra(platform::ParseNumber<int>(DataOf(n).at(0)).value());
  co_await MoveOnAfter(TimeOf(n));
}

Routine TutorialController::DoEvent_PeegeeAppears(int n) {
  co_await EndOfFrame();
  LogWarning("evento aparición fauno");
  Rules().EnableSpiritAqua(platform::ParseNumber<int>(DataOf(n).at(0)).value());
  co_await MoveOnAfter(TimeOf(n));
}

Routine TutorialController::DoEvent_HandAndRiverAppears(int n) {
  // The four times are the pause after each hand card, the pause between hand and river, the pause
  // after each river card, and the wait before moving on. With times 0.5, 1, 0.25 and 2, two hand
  // cards and four river cards, that is 1 + 1 + 1 + 2 = 5 seconds.
  co_await EndOfFrame();
  LogWarning("evento ribera y mano");
  for (const std::string& id : Data->playerHand) {
    GiveCard(id);
    co_await Seconds(TimeOf(n, 0));
  }
  co_await Seconds(TimeOf(n, 1));
  for (const std::string& id : Data->riverCards) {
    Rules().AddtoRiver(id);
    co_await Seconds(TimeOf(n, 2));
  }
  co_await MoveOnAfter(TimeOf(n, 3));
}

// Playing cards.

Routine TutorialController::DoEvent_EnableAndWaitItemCard(int n) {
  co_await EndOfFrame();
  LogWarning("evento habilitar y esperar carta");
  const CardIds& cards = DataOf(n);
  for (const std::string& id : cards) Log("{}", id);
  Log("mano");
  for (const std::string& id : LocalSeat().hand) Log("{}", id);
  if (!AreInHand(cards)) {
    WrongData(n, "cartas que estén en el player ");
    co_return NextNode();
  }

  Game& game = Rules();
  const CardFace lead = FaceOf(cards.front());
  // The first card listed sets the item of the play. Once a joker has been resolved, a later
  // selection in the same play keeps the item it was resolved to.
  if (!first || game.item == cardItem::joker) game.item = lead.item;
  if (lead.IsFlute()) {
    game.terra = game.aqua = true;
  } else {
    // Each card is worth one piece, except when the lead is a flute, which wakes both spirits and
    // adds none.
    contador += static_cast<int>(cards.size());
  }
  co_await LetPlayerSelect(cards, Phase::PlayItem);

  // A joker selected first isn't shown as a count yet: it is resolved to the flower here. For
  // example, a joker leaves contador at 1, item at flower and first at true; one more card in the
  // next event keeps the flower, makes contador 2, and only then is the count shown.
  if (game.item != cardItem::joker || first) {
    Gui().SetRemainings(contador, true);
  } else {
    game.item = cardItem::flower;
    first = true;
  }
  co_await MoveOnAfter(TimeOf(n));
}

Routine TutorialController::DoEvent_HighlightRiver(int n) {
  co_await EndOfFrame();
  river& row = *Rules().river_;
  row.RemoveSelectedsGR();
  // The item was settled by the cards from the hand, so their selection must come before this
  // event. Each river card selected adds a piece: with contador at 2 and one such card it becomes
  // 3.
  row.SelectItems(Rules().item);
  Frame(row.GetSelecteds(), CardState::Item);
  contador += row.GetSelectedCount();
  Gui().SetRemainings(contador, true);
  co_await MoveOnAfter(TimeOf(n));
}

Routine TutorialController::DoEvent_EnableAndWaitSpiritsCard(int n) {
  co_await EndOfFrame();
  LogWarning("evento habilitar y esperar cartas de espiritu");
  const CardIds& cards = DataOf(n);
  if (!AreInHand(cards) || cards.size() % 2 != 0) {
    WrongData(n, "un número par de ids de cartas");
    co_return NextNode();
  }
  co_await LetPlayerSelect(cards, Phase::PlaySpirit);
  // Two cards make one piece, so four cards add 2. This is why an odd number is refused above.
  contador += static_cast<int>(cards.size() / 2);
  Gui().SetRemainings(contador, true);
  co_await MoveOnAfter(TimeOf(n));
}

Routine TutorialController::DoEvent_PlayCard() {
  co_await EndOfFrame();
  LogWarning("evento JugarCartas");
  // The play is closed, so the next selection may set the item anew.
  first = false;
  Rules().terra = true;
  // This event doesn't move the graph on itself: ToPlace does, when the effect calls back.
  Hub().fxController->PlayCardFX([this] { ToPlace(); });
  Controls().CancelInput();
}

Routine TutorialController::DoEvent_PlacePiece(int n) {
  co_await EndOfFrame();
  LogWarning("evento Poner Pieza");
  const auto showSlots = [] {
    Rules().ActivePlaceHolders();
    Controls().CancelInput();
  };
  if (DataOf(n).size() == 1) {
    QuitPiece(DataOf(n).front(), LocalSeat());
    AddPiece(DataOf(n).front(), false);
    showFx = false;
    showSlots();
  } else {
    WrongData(n, "un unico id de pieza a colocar");
  }
  // Counted down even when the entry was wrong, so that the count keeps step with the placing
  // events: from 4, events 8 to 11 bring it to 0.
  Gui().SetRemainings(--contador, true);
  if (n == kFirstFruitEvent) {
    Gui().SetColor(true);
    // The slots are opened again because the chooser has just changed, after the call above had
    // already shown them.
    showSlots();
  }
  co_await MoveOnAfter(TimeOf(n));
}

// The spirits.

Routine TutorialController::DoEvent_SpiritPowerActivation(int n) {
  co_await EndOfFrame();
  LogWarning("evento Habilitar Espíritu");
  Controls().DoZoom(false);
  Rules().DisablePlaceHolders();
  const std::vector<std::string>& entries = DataOf(n);
  // Two entries mean both figures, whatever they say; only a single entry is read to choose
  // between them.
  if (entries.size() == 2) {
    Rules().ActiveSpirit(true);
    Rules().ActiveSpirit(false);
  } else if (entries.size() == 1 && NamesTerra(entries.front()).has_value()) {
    Rules().ActiveSpirit(NamesTerra(entries.front()).value());
  } else {
    WrongData(n, "al menos el id del espíritu a habilitar");
  }
  co_await MoveOnAfter(TimeOf(n));
}

Routine TutorialController::DoEvent_SpiritAction(int n) {
  co_await EndOfFrame();
  LogWarning("evento Usar Espíritu");
  const Link<LoadSpirit> figure = FigureOf(DataOf(n));
  if (!figure) co_return co_await DoEvent(n);

  figure->ClickAction();
  // The figure turns inactive when its action is over, and until then the event must not touch the
  // camera or the slots.
  co_await While([&] { return figure->Self().IsActive(); });
  // A spirit hands the camera back to the player, who mustn't zoom the next figure out of sight.
  Controls().CancelInput();
  if (n < kDryadEvent) Controls().DoZoom(false);
  co_await Seconds(TimeOf(n));
  // Events 13 and 29 close the slots again. Event 30 leaves them open for event 31, which places
  // the piece.
  if (n < kDryadEvent) Rules().DisablePlaceHolders();
  NextNode();
}

// The opponent.

Routine TutorialController::DoEvent_EnemyTurn(int n) {
  Game& game = Rules();
  // Clears what the last play left behind. With first false, the next selection takes its item
  // from its own lead card, and its count starts from 0.
  game.item = cardItem::joker;
  first = false;
  contador = 0;
  Controls().DoZoom(false);
  NextPlayer();
  co_await NextFrame();
  LogWarning("turno del enemigo");
  co_await Seconds(1);

  Player& enemy = *Hub().playerController->GetEnemies().at(0);
  if (!enemy.hand.empty()) enemy.hand.erase(enemy.hand.begin());
  // A reference, not a copy: the loop below erases the entries as it goes, and so uses up the
  // event's data.
  std::vector<std::string>& entries = DataOf(n);
  if (entries.empty()) {
    WrongData(n, "al menos un id de pieza a colocar");
  } else {
    showFx = true;
    // All the pieces are put on the tree while showFx is set, and the loop then reveals them one
    // at a time. Each round also takes the front entry off the opponent's reserve and the list: of
    // A, B and C, A is counted first, then B. The loop needs DoFx to shorten toFx, and toFx must
    // not outlast the entries, or at(0) throws.
    for (const std::string& entry : entries) AddPiece(entry, false);
    enemyPanel->SetActive(true);
    for (; !game.tree->toFx.empty(); entries.erase(entries.begin())) {
      game.tree->DoFx(false);
      QuitPiece(entries.at(0), enemy);
      co_await Seconds(game.timeBetweenPiecesBot);
    }
  }

  enemyPanel->SetActive(false);
  co_await Seconds(TimeOf(n));
  showFx = false;
  // The second toggle gives the turn back to the player.
  NextPlayer();
  NextNode();
}

// Drawing and growing.

Routine TutorialController::DoEvent_EnableRiver(int n) {
  co_await EndOfFrame();
  LogWarning("evento habilitar ribera");
  Rules().river_->ClearSelecteds();
  Frame(Rules().river_->GetCards(), CardState::Selectable);
  co_await MoveOnAfter(TimeOf(n));
}

Routine TutorialController::DoEvent_SelectRiverCard(int n) {
  co_await EndOfFrame();
  LogWarning("evento seleccionar robo");
  river& row = *Rules().river_;
  // The loop adds to the selection and clears nothing, so events 16 and 17 together leave two
  // cards selected for event 18 to draw.
  for (const Link<RiverTarget>& card : row.GetCards()) {
    if (card->GetID() != DataOf(n).at(0)) continue;
    Frame({card}, CardState::Draw);
    card->gr->SetBig();
    row.SetSelected(*card);
  }
  co_await MoveOnAfter(TimeOf(n));
}

Routine TutorialController::DoEvent_DrawRiverCard(int n) {
  co_await EndOfFrame();
  LogWarning("evento seleccionar robo");
  // Checked before any card moves, because the three times are read at different points below.
  // DoEvent_Grow ends in this routine too, so its entry needs three as well.
  if (Data->eventDatas.at(n).times.size() != 3) {
    LogError(
        "SE DEBEN PONER EN TIME [{}] 3 tiempos "
        "(espera hasta reponer ribera, tiempo entre carta de la ribera, tiempo hasta pasar)",
        n);
    co_return NextNode();
  }

  Game& game = Rules();
  // The ids are copied out first, since the loop removes cards from the river that they were read
  // from.
  const CardIds taken = IdsOf(game.river_->GetSelecteds());
  for (const std::string& id : taken) {
    game.RemoveFromRiver(id);
    GiveCard(id);
  }
  Frame(game.river_->GetCards(), CardState::None);
  co_await Seconds(TimeOf(n, 0));

  // The river is refilled only with as many cards as were taken: two in event 18, the whole row in
  // event 20. Otherwise it stays short and the event still moves on.
  if (DataOf(n).size() == taken.size()) {
    for (const std::string& id : DataOf(n)) {
      game.AddtoRiver(id);
      co_await Seconds(TimeOf(n, 1));
    }
  } else {
    WrongData(n, fmt::format("{} ids de cartas para reponer la ribera", taken.size()));
  }
  co_await MoveOnAfter(TimeOf(n, 2));
}

Routine TutorialController::DoEvent_Grow(int n) {
  co_await EndOfFrame();
  LogWarning("evento crecer");
  Game& game = Rules();
  Hub().GrowAction();
  // Remembered so that the last wait can tell when the trunk piece has been placed: the level then
  // differs from this one. The wait before it lasts until the player has answered the request,
  // while toGrow is 1.
  const TipoPieza next = game.tree->GetTrunkLevel();
  GrowDiamond->SetActive(true);
  co_await While([&] { return game.toGrow == 1; });
  GrowDiamond->SetActive(false);
  co_await While([&] { return game.tree->GetTrunkLevel() == next; });
  // With the whole river selected, the drawing routine takes all of it and refills it from this
  // event's data. That routine also moves the graph on, so nothing here does.
  game.river_->SelectAll();
  co_await DoEvent_DrawRiverCard(n);
}

Routine TutorialController::DoEvent_End() {
  co_await EndOfFrame();
  LogWarning("evento Final");
  // The tutorial ends here, and the graph isn't moved on.
  Hub().BackToMainmenu(false);
}

}  // namespace commonwood
