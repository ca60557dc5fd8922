#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Prelude.h"
#include "board/Player.h"
#include "rules/BotChoices.h"
#include "rules/Deck.h"
#include "rules/Earnings.h"
#include "rules/PlayState.h"
#include "rules/Playability.h"

namespace commonwood {

class Card;
class CardGR;
class InGameGuiController;
class InputController;
class LoadSpirit;
class OrderCards;
class Piece;
class PlaceHolder;
class river;
class RiverTarget;
class TreeController;

/// The rules of a match, at work on its cards, tree and figures. It shows nothing itself: it steps the
/// interface from phase to phase. Each section below is defined in a file of its own.
///
/// Starting a selection stops all its routines, so only one is ever under way. The play being built is
/// the PlayState: `item`, `pair`, `prev` and `flute`.
class Game : public Component, public PlayState {
 public:
  Link<OrderCards> hand;
  Link<river> river_;
  Link<TreeController> tree;
  std::vector<Link<LoadSpirit>> SpiritsTerra;  ///< The faun, then the dryad.
  std::vector<Link<LoadSpirit>> SpiritsAqua;   ///< The naiad, then the pegee.

  /// A selection waits for the player.
  bool inSelection = false;

  // Piles, dealing and the river.

  CardIds deck, discard;
  /// The cards that the next refill of the river brings, drawn from the deck already.
  std::deque<std::string> refill;
  bool ready = true;  ///< False while the river refills.

  void Awake() override;
  void Init();
  /// Takes a card from the deck, which the discard pile replaces when it runs out.
  std::string DrawCard();
  void LoadCards();
  Routine LoadRiver();
  /// Draws now the cards that the next refill of the river is to bring, and names them in order. A turn that
  /// has ended is kept as it will be once the river has refilled.
  CardIds DecideRefill();
  /// Shows the card in the hand; the caller gives it to the seat.
  void AddToHand(const std::string& s);
  void AddtoRiver(const std::string& s);
  void RemoveFromRiver(const std::string& s);

  // Drawing and discarding.

  void DrawCardAction(int count);
  Routine DrawCardActionCoroutine(int count);
  void ConfirmDraw();
  /// One drawn card reaches the hand.
  void AddCard();
  /// The drawn cards that have yet to reach the hand, in the order in which they will.
  CardIds CardsOnTheirWay() const;
  /// The cards that the hand must lose once so many more have reached it.
  int HandExcess(int coming = 0) const;
  void DiscardCardAction();
  Routine DiscardCardActionCoroutine(int count);
  void ConfirmDiscard();
  /// The game chooses for a player whose time is up.
  void DrawCardUpToSix();
  void DiscardUpToSix();
  void EnableRiver();
  void EnableHand();
  void DisableHand();
  void DesselectRiverCards();
  void DesselectHandCards();
  /// The selected hand cards go to the discard pile.
  void SpendSelectedCards();

  // What may be played.

  static TipoPieza ItemToPiece(cardItem what) { return commonwood::ItemToPiece(what); }
  static cardItem PieceToItem(TipoPieza kind) { return commonwood::PieceToItem(kind); }
  /// Free spots for the current seat: for flowers, those a fruit may take and one for the common flower.
  int GetPlaceHolderCount(TipoPieza tipo) const;
  int GetPlaceHolderCount() const { return GetPlaceHolderCount(ItemToPiece(item)); }
  /// Free slots, whatever their colour.
  int GetPlaceHolders(TipoPieza tipo) const;
  static bool CanPlay(const Player& p, TipoPieza tipo);
  /// Whether the current seat holds a playable card.
  bool CanPlay(const Player& /*p*/) const { return CountPosiblesCards() > 0; }
  int CountPosiblesCards() const;
  static bool HasFlaute(const Player& p);
  /// The local hand's selection as it stands, ready to be asked about pairs and pieces.
  Playability CurrentPlay() const;
  /// Exactly the cards that may be tapped next become interactable.
  void EnablePosiblesCards();
  /// The pieces the selection promises as it would be played now, whether or not its item is settled.
  int PlaceCount() const;
  /// The item that confirming the selection now would play: while a pair may still form, its first card's.
  cardItem PlayedItem() const;
  /// What the selection would bring if it were played as `as`, as far as the tree and reserve take it.
  int PiecesAs(cardItem as) const;

  // Selecting the cards of a play.

  void PlayAction();
  Routine PlayActionItemCoroutine();
  Routine PlayTutorialActionItemCoroutine();
  void EnableHandPlayItem();
  std::vector<Link<CardGR>> GetHandGRSelecteds() const;

  // The same in two steps: item cards first, spirit cards second.

  bool joker = false;

  void ConfirmItems();
  void PlaySpiritAction(cardItem chosen);
  Routine PlaySpiritCoroutine(cardItem chosen);
  Routine PlaySpiritTutorialCoroutine(cardItem chosen);
  Routine PlayFluteCoroutine();
  /// Whether a pair lacks its second card, and of which spirit.
  bool NeedSpiritsInHand(cardSpirit& s) const;
  void AddToRiverSelected(const std::string& s);
  Routine FollowJokers();
  Routine FollowItem();
  Routine FollowToGrow();

  // Resolving a play.

  bool terra = false, aqua = false;  ///< The confirmed play wakes that figure.
  int riverNum = 0;                  ///< River cards that counted for it.

  void ConfirmSpirit();
  /// The played cards have landed.
  void ToPlace();
  bool IsTerraActive() const { return terra; }
  bool IsAquaActive() const { return aqua; }
  /// After the naiad: a card taken from the river no longer earns its piece.
  void UpdateWithLastRiver();

  // The spirit figures.

  int posTerra = 0, posAqua = 0;

  void InitSpirits(bool random);
  void NextTerra();
  void NextAqua();
  int GetSpiritTerraID() const { return posTerra; }
  int GetSpiritAquaID() const { return posAqua; }
  LoadSpirit& GetSpiritTerra(int spiritTerra) const { return *SpiritsTerra.at(spiritTerra); }
  LoadSpirit& GetSpiritAqua(int spiritAqua) const { return *SpiritsAqua.at(spiritAqua); }
  LoadSpirit& CurrentTerra() const { return GetSpiritTerra(posTerra); }
  LoadSpirit& CurrentAqua() const { return GetSpiritAqua(posAqua); }
  Figures CurrentFigures() const;
  void EnableSpiritTerra(int pos);
  void EnableSpiritAqua(int pos);
  void ActiveSpirit(bool isTerra);
  /// How many figures glow to be clicked: woken this turn and not used yet, as a used one makes way for the
  /// next.
  int WaitingSpirits() const;
  bool IsSpiritActive() const;
  /// With `pasar`, the turn moves on to its next phase.
  void DisableSpirits(bool pasar);
  void DisableSpirit();
  void SetVisibleSpirits();
  void SpiritsZoom(bool v);

  // Placing pieces and growing the trunk.

  int toGrow = 0;       ///< Pieces still to place, as far as there are spots for them.
  int MaxSelected = 0;  ///< The same without that limit.
  bool trunk = false;   ///< The action is a grow.
  Link<PlaceHolder> toPlace;

  void SetPiece(PlaceHolder& piece);
  /// False when the reserve had no such piece left.
  bool RemovePieceToPlayer(const PlaceHolder& piece);
  void GrowAction();
  void PlaceTrunk();
  void AddToGrow(bool zoom);
  void RemovePiece(Piece& piece);
  void ActiveItemToPlace();
  void ActivePlaceHolders();
  void DisablePlaceHolders();
  void StorePieces();
  const std::vector<Link<Piece>>& GetPieces() const;
  void ShowTreeZoomHighlight(bool v);

  // Bots.

  float timeBetweenPiecesBot = 1.5F;
  float timeToFinishDrawCards = 5;
  float timeToStartDrawCards = 2;
  float timeToDrawCardsInGrow = 8.5F;
  int botPiecesLeft = 0;  ///< Of the play under way.

  void DoTurn(Player& p);
  Routine PlayCards(PlayerPtr p);
  Routine PlayGrow(PlayerPtr p);
  Routine PlayDraw(PlayerPtr p);
  bool CanPlayItem(const Player& p) const;
  static CardIds GetSpiritCards(const Player& p, cardItem target);
  std::vector<Link<RiverTarget>> GetFromRiver(int num) const;
  static CardIds GetCardsFromHand(int num, const CardIds& cards);
  /// The piece just placed leaves the bot's reserve and is seen to travel to the tree.
  void QuitItem();
  void PlaceItem();
  static CardIds SelectCards(const Player& /*p*/) { return {}; }

 private:
  /// A drawn river card on its way to the hand.
  struct FlyingCard {
    Vec3 from;
    std::string id;
  };

  static InGameGuiController& Gui();
  static InputController& Controls();
  static Player& LocalSeat();
  static Player& CurrentSeat();

  CardFaces SelectedFaces() const;
  CardFaces RiverFaces() const;
  void Discard(Player& seat, std::string id);
  void TakeIntoHand(const std::string& id, Vec3 from);
  void SelectWholeRiver(int count);
  /// For as long as the selection lasts, its button shows exactly while it is complete.
  Routine OfferButton(std::function<bool()> complete, void (InGameGuiController::*showButton)(bool));

  Room CurrentRoom() const;
  Routine Follow(SelectionStep step);
  void MarkRiver(cardItem counting);
  void LockSelectedCards();
  void HideSpirits();
  void EndPlacing();

  cardItem RandomPlaceableItem(const Player& p) const;
  Routine BotDismisses(LoadSpirit* figure);
  Routine BotUsesDryad(int spots);
  Routine BotUsesFaun(PlayerPtr p);
  Routine BotUsesAqua(PlayerPtr p);
  Routine BotPlaces(PlayerPtr p);
  PlaceHolder* ChooseBotSlot(const Player& p);
  Routine BotTakesFromRiver(PlayerPtr p, int count);

  std::deque<FlyingCard> selectedsRiverIDs;
  bool botPieceIsCommon = false;
};

/// A card's meaning in the current world.
CardFace FaceOf(const std::string& id);
CardFaces FacesOf(const CardIds& ids);

/// The ids of hand or river cards.
template <class View>
CardIds IdsOf(const std::vector<Link<View>>& cards) {
  CardIds ids;
  for (const Link<View>& card : cards) ids.push_back(card->GetID());
  return ids;
}

}  // namespace commonwood
